// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

#include "lesson/ExerciseState.h"

class QIODevice;

// Exercise files (".E10", and the getting-started file "TAVORIN.PEM"): record
// files like the saved set-ups, without a header. Each names, relative to its
// own folder, a statement and optionally a starting set-up, a correction text
// and a correction set-up, and carries what the chooser previews.
namespace exercises {

inline constexpr const auto& kExtension = kExerciseExtension;
inline constexpr char16_t kGettingStartedFile[] = u"TAVORIN.PEM";

// The records, in file order.
struct ExerciseFile {
    static constexpr int kTopicLines = 4;

    QString statement;                        // record 1
    QString setupFile;                        // record 2
    QString correction;                       // record 3
    QString correctionSetupFile;              // record 4
    QString difficulty;                       // record 5, a number text from 0 to 3
    QString aidsOff;                          // record 6: see aidsRecord()
    std::array<QString, kTopicLines> topics;  // records 7 to 10
    QString title;                            // record 11
};

// Empty or made only of blanks: such a record names no file.
bool isBlank(const QString& text);

// Record 3 of an exercise whose correction the teacher keeps: it names no
// file (no file name holds "<" or ">"), and « Voir la correction » tells the
// pupil that the teacher has it. The correction itself is not shipped beside
// the exercise but in the teacher's space.
inline constexpr char16_t kReservedCorrection[] = u"<professeur>";
bool isReservedCorrection(const QString& record);

// Record 6 names the aids the exercise turns off, by these words separated by
// commas or blanks: « mesure-periode », « series », « ligne-g »,
// « statistiques ». A blank record, or words it does not know, turn nothing
// off: older files, whose record 6 the program never read, keep every aid.
QString aidsRecord(const ExerciseAids& aids);
ExerciseAids aidsFromRecord(const QString& record);
// The aids of the exercise file at path; every aid when it cannot be read.
ExerciseAids readAids(const QString& path);

// The eleven records; nothing when a text cannot be stored in a record.
std::optional<QByteArray> exerciseBytes(const ExerciseFile& exercise);
// Writes the file through a temporary file; false, the old file untouched, on failure.
bool writeExerciseFile(const QString& path, const ExerciseFile& exercise);

// Two file names of an exercise, as stored (not trimmed): the statement and its
// set-up (records 1 and 2), or the correction and its set-up (records 3 and 4).
struct TextAndSetup {
    QString text;
    QString setupFile;
};
std::optional<TextAndSetup> readStatementNames(const QString& path);
std::optional<TextAndSetup> readCorrectionNames(const QString& path);

// What the chooser shows of a file. When a record cannot be read, `complete`
// is false and the fields hold what was read before it (a field not reached
// stays empty).
struct ExercisePreview {
    bool complete = false;
    std::optional<bool> corrected;  // record 3 or 4 names a file
    std::optional<int> litMarks;    // 0 to 3
    QString topics;                 // the non-blank topic lines, joined as they are
    QString title;                  // without blanks at either end
};
ExercisePreview readPreview(QIODevice& device);
ExercisePreview readPreviewFile(const QString& path);

// The marks a difficulty lights: mark k (0, 1, 2) is lit when the value exceeds k.
int litMarks(double difficulty);

}  // namespace exercises
