// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/ExerciseState.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Pairs each word of an exercise file with the flag it turns off, through a pointer to member, so
// reading and writing share one table.
struct AidWord {
    const char16_t* word;
    bool ExerciseAids::*aid;
};
constexpr AidWord kAidWords[] = {{u"mesure-periode", &ExerciseAids::periodMeter},
                                 {u"series", &ExerciseAids::series},
                                 {u"ligne-g", &ExerciseAids::gravityLine},
                                 {u"statistiques", &ExerciseAids::statistics}};

}  // namespace

// Lists the word of each aid that is off, in the table's order, joined by ", "; with every aid on
// the text is empty.
QString aidsOffWords(const ExerciseAids& aids) {
    QStringList off;
    for (const AidWord& entry : kAidWords)
        if (!(aids.*entry.aid))
            off << QString::fromUtf16(entry.word);
    return off.join(QStringLiteral(", "));
}

// Starts with every aid on and clears one per recognised word, ignoring case; unknown or repeated
// words change nothing, so "Series, foo" turns off only series.
ExerciseAids aidsFromWords(const QString& words) {
    ExerciseAids aids;
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    for (const QString& word : words.split(separators, Qt::SkipEmptyParts))
        for (const AidWord& entry : kAidWords)
            if (word.compare(QString::fromUtf16(entry.word), Qt::CaseInsensitive) == 0)
                aids.*entry.aid = false;
    return aids;
}
