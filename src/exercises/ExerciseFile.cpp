// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ExerciseFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include "files/AtomicSave.h"
#include "files/RecordFile.h"
#include "files/RecordNumber.h"

namespace exercises {

namespace {

// Opens the file and reads records first and first + 1 through one reader, in that order.
// readStatementNames passes 1 for records 1 and 2, and readCorrectionNames passes 3 for records 3
// and 4. A file that cannot be opened, or either record that cannot be read, gives nothing rather
// than half a pair.
std::optional<TextAndSetup> readPair(const QString& path, int first) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    files::RecordReader reader(file);
    const std::optional<QString> text = reader.read(first);
    if (!text)
        return std::nullopt;
    const std::optional<QString> setupFile = reader.read(first + 1);
    if (!setupFile)
        return std::nullopt;
    return TextAndSetup{*text, *setupFile};
}

}  // namespace

QString aidsRecord(const ExerciseAids& aids) {
    return aidsOffWords(aids);
}

ExerciseAids aidsFromRecord(const QString& record) {
    return aidsFromWords(record);
}

// Record 6 is read straight from the file. When the file cannot be opened or the record cannot be
// read, a default-constructed ExerciseAids is returned.
ExerciseAids readAids(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    files::RecordReader reader(file);
    const std::optional<QString> record = reader.read(6);
    return record ? aidsFromRecord(*record) : ExerciseAids{};
}

// Surrounding whitespace is trimmed first, so a record padded with blanks still matches.
bool isReservedCorrection(const QString& record) {
    return record.trimmed() == QStringView(kReservedCorrection);
}

// Only the space character counts as blank: a tab makes the text non-blank, and an empty text is
// blank.
bool isBlank(const QString& text) {
    for (const QChar c : text) {
        if (c != u' ')
            return false;
    }
    return true;
}

std::optional<QByteArray> exerciseBytes(const ExerciseFile& exercise) {
    files::RecordWriter writer;
    // The pointers follow the record order, from the statement as record 1 to the title as record
    // 11, so reordering them changes the file layout.
    const QString* const texts[] = {
        &exercise.statement,           &exercise.setupFile,  &exercise.correction,
        &exercise.correctionSetupFile, &exercise.difficulty, &exercise.aidsOff,
        &exercise.topics[0],           &exercise.topics[1],  &exercise.topics[2],
        &exercise.topics[3],           &exercise.title};
    for (const QString* text : texts) {
        // A true result from append stops the whole write with nothing, so a partial record set is
        // never returned.
        if (writer.append(*text))
            return std::nullopt;
    }
    return writer.bytes();
}

bool writeExerciseFile(const QString& path, const ExerciseFile& exercise) {
    // The bytes are built before the save file is opened, so a record that cannot be stored fails
    // without touching the path.
    const std::optional<QByteArray> bytes = exerciseBytes(exercise);
    if (!bytes)
        return false;
    QSaveFile file(path);
    return commitAtomically(file, *bytes);
}

std::optional<TextAndSetup> readStatementNames(const QString& path) {
    return readPair(path, 1);
}

std::optional<TextAndSetup> readCorrectionNames(const QString& path) {
    return readPair(path, 3);
}

// Counts the thresholds 0, 1 and 2 that the value exceeds: 1.5 gives 2, exactly 1 gives 1, 3 or
// more gives 3, and zero, negatives or NaN give 0.
int litMarks(double difficulty) {
    int lit = 0;
    for (int k = 0; k < 3; ++k) {
        if (difficulty > k)
            ++lit;
    }
    return lit;
}

ExercisePreview readPreview(QIODevice& device) {
    ExercisePreview preview;
    files::RecordReader reader(device);
    const std::optional<QString> correction = reader.read(3);
    // Record 4 is read only once record 3 was, so corrected stays unset unless both are read.
    const std::optional<QString> correctionSetup =
        correction ? reader.read(4) : std::optional<QString>();
    if (!correctionSetup)
        return preview;
    preview.corrected = !isBlank(*correction) || !isBlank(*correctionSetup);

    const std::optional<QString> difficulty = reader.read(5);
    if (!difficulty)
        return preview;
    // A difficulty beyond the range of a number cannot be read, as any bad record.
    const std::optional<double> level = files::readNumber(*difficulty);
    if (!level)
        return preview;
    preview.litMarks = litMarks(*level);

    // Record 6 must be readable for the preview to go on, though its words are not used here.
    if (!reader.read(6))
        return preview;
    for (int record = 7; record <= 10; ++record) {
        const std::optional<QString> topic = reader.read(record);
        if (!topic)
            return preview;
        // Topic lines are appended with no separator, so "Pendule" and "Période" become
        // "PendulePériode".
        if (!isBlank(*topic))
            preview.topics += *topic;
    }
    const std::optional<QString> title = reader.read(11);
    if (!title)
        return preview;
    // Only blanks are taken off, as the title is shown.
    qsizetype start = 0;
    qsizetype end = title->size();
    // For "  Titre  " (size 9), start stops at 2 and end at 7, and mid(2, 5) gives "Titre".
    while (start < end && title->at(start) == u' ')
        ++start;
    while (end > start && title->at(end - 1) == u' ')
        --end;
    preview.title = title->mid(start, end - start);
    // complete is set only after records 3 to 11 have all been read.
    preview.complete = true;
    return preview;
}

ExercisePreview readPreviewFile(const QString& path) {
    // A file that cannot be opened gives the default preview: incomplete, with every field empty
    // or unset.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readPreview(file);
}

}  // namespace exercises
