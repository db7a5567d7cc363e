// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/LessonRecords.h"

#include <QUrl>
#include <optional>

#include "files/RecordFile.h"
#include "files/RecordNumber.h"
#include "setup/SetupWriter.h"

namespace setup {

namespace {

// Pairs a key with a pointer to a QString member of SavedSetup. Writer and reader walk the same
// table, so a key added here is written and read in the same way.
struct Field {
    const char* key;
    QString SavedSetup::*text;
};
constexpr Field kFields[] = {{"eleves", &SavedSetup::pupilNames},
                             {"classe", &SavedSetup::className},
                             {"exercice", &SavedSetup::exercisePath},
                             {"sans", &SavedSetup::aidsOff}};
constexpr char kCorrectionKey[] = "corrige";

// More records than any lesson fills: a count beyond it is a damaged file.
constexpr int kMaxRecords = 4096;

}  // namespace

// Pairs follow the table's order, empty texts are left out, and the correction flag is written
// only when it is set. Percent-encoded text is pure ASCII, so fromLatin1 loses nothing. With a
// limit of 126, 300 characters give parts of 126, 126 and 48 after the marker and the count "3";
// an empty set-up gives the marker and "0".
QStringList lessonRecords(const SavedSetup& saved) {
    QByteArrayList pairs;
    for (const Field& field : kFields) {
        const QString& text = saved.*field.text;
        if (!text.isEmpty())
            pairs << QByteArray(field.key) + '=' + QUrl::toPercentEncoding(text);
    }
    if (saved.exerciseHasCorrection)
        pairs << QByteArray(kCorrectionKey) + "=1";
    const QString joined = QString::fromLatin1(pairs.join('&'));
    QStringList parts;
    for (qsizetype at = 0; at < joined.size(); at += files::kMaxTextBytes)
        parts << joined.mid(at, files::kMaxTextBytes);
    return QStringList{QString::fromUtf16(kLessonMarker), files::numberText(parts.size())} + parts;
}

// Fills a copy, so an early return leaves saved as it was. The marker and the count must both be
// present.
bool readLessonRecords(files::RecordReader& reader, int first, SavedSetup& saved) {
    const auto record = [&](int n) -> std::optional<QString> {
        return reader.beyondEnd(n) ? std::nullopt : reader.read(n);
    };
    const std::optional<QString> marker = record(first);
    const std::optional<QString> countText = record(first + 1);
    if (!marker || *marker != QString::fromUtf16(kLessonMarker) || !countText)
        return false;
    const std::optional<double> count = files::readNumber(*countText);
    // The test is written negated so that a NaN count is refused as well. int() truncates, so a
    // count of 2.7 reads 2 parts.
    if (!count || !(*count >= 0 && *count <= kMaxRecords))
        return false;
    QString joined;
    for (int i = 0; i < int(*count); ++i) {
        const std::optional<QString> part = record(first + 2 + i);
        if (!part)
            return false;
        joined += *part;
    }
    SavedSetup read = saved;
    // Pairs without "=" are skipped, unknown keys match nothing, and a repeated key keeps its last
    // value. Fields absent from the file keep the values saved already held.
    for (const QString& pair : joined.split(u'&', Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString key = pair.left(equals);
        // toLatin1 turns the text back into its bytes, and fromPercentEncoding decodes them as
        // UTF-8.
        const QString value = QUrl::fromPercentEncoding(pair.mid(equals + 1).toLatin1());
        if (key == QLatin1String(kCorrectionKey))
            read.exerciseHasCorrection = value == QLatin1String("1");
        for (const Field& field : kFields)
            if (key == QLatin1String(field.key))
                read.*field.text = value;
    }
    saved = read;
    return true;
}

}  // namespace setup
