// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "files/RecordFile.h"
#include "pendulum/PendulumSetup.h"

class ValueTable;

// Everything a set-up file (".P07") holds: the set-up's values and the table.
struct SavedSetup : SetupValues {
    static constexpr int kColumnCount = 5;

    int rowCount = 0;
    std::vector<QString> cells;  // row by row from the title row, five per row
    std::array<QString, kColumnCount> formulas;
    QString numberFormat;
    // The columns' own number formats, empty for a column written with
    // numberFormat. A file holds them in five records after the table's format,
    // only when one is set: readers that stop at the table's format ignore
    // them, and a file without them reads as one format for the whole table.
    std::array<QString, kColumnCount> columnFormats;
    // The lesson the set-up was saved in, each empty when the file holds none.
    // They follow the columns' formats, in records older readers never reach
    // (see LessonRecords.h); a file without them reads as before.
    QString pupilNames;  // "Léa Martin, Hugo Bernard"
    QString className;   // "1re G3"
    // The exercise open in the lesson: its file as the lesson named it (a
    // computer without that path looks its name up in the program's folder).
    QString exercisePath;
    // The aids that exercise turned off, in the exercise files' own words
    // (« mesure-periode, ligne-g »), and whether it has a correction.
    QString aidsOff;
    bool exerciseHasCorrection = false;

    bool hasColumnFormats() const;
    bool hasLesson() const;
    // Takes the row count, the cells, the formulas and the formats of a table.
    void takeTable(const ValueTable& table);
};

// The set-up and the table as they are now, as a file would hold them.
SavedSetup savedSetup(const PendulumSetup& setup, const ValueTable& table);

// The messages of a save that failed.
namespace setup {
inline constexpr char16_t kWriteErrorTitle[] = u"Enregistrement impossible";
inline constexpr char16_t kWriteErrorText[] = u"Ecriture impossible sur disque";
}  // namespace setup

namespace setup {
// Why a text cannot be kept in a set-up file, as a sentence naming the text (with
// what it is, `what`, like "titre de la colonne C1") and the character the file
// cannot hold, or its length; nothing when the text can be kept.
std::optional<QString> unstorableText(const QString& text, const QString& what);
// The first text of a set-up that its file cannot hold, as unstorableText()
// words it, so that the user hears about it before anything is written.
std::optional<QString> unstorableText(const SavedSetup& saved);
// What a column's title is called in those sentences.
QString titleDescription(int column);
}  // namespace setup

// The bytes of the file: record 1 "TAVORIN", 2 the mast, 3 to 6 the place, the
// mass, the length and the release angle, 7 the row count, then the cells, the
// formulas and the format. Nothing when a text cannot be stored in a record.
std::optional<QByteArray> setupBytes(const SavedSetup& saved);

// Saves a set-up to path; false (the old file untouched) when a text cannot be
// stored or the file cannot be written.
bool writeSetupFile(const QString& path, const SavedSetup& saved);
