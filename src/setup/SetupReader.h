// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "setup/SetupWriter.h"

class PendulumSetup;
class QIODevice;
class ValueTable;

namespace setup {

// Whatever goes wrong, a set-up file is applied whole or not at all.
enum class LoadOutcome {
    Applied,
    NotThisApplication,  // the header is not "TAVORIN"
    Incomplete,          // the file ends before its last record (cut by a copy)
    ReadError,           // a record or a value is bad, or the file cannot be read
    Missing,             // no file of that name
};

inline constexpr char16_t kForeignFileTitle[] = u"Fichier non valide";
inline constexpr char16_t kForeignFileText[] = u"Ce fichier ne correspond pas à cette application";
inline constexpr char16_t kReadErrorTitle[] = u"Erreur lors du chargement du fichier";
inline constexpr char16_t kReadErrorText[] = u"Lecture impossible sur disque";
inline constexpr char16_t kMissingFileTitle[] = u"Fichier absent";

// A set-up file read whole, before anything is applied.
struct ReadSetup {
    LoadOutcome outcome = LoadOutcome::ReadError;
    // Every value, when the outcome is Applied: the row count is the table's
    // current one when the file leaves it (a stored count of 1 or less).
    SavedSetup saved;
    // For an incomplete file: the whole records it holds and the records its
    // row count calls for (0 when it ends before its row count).
    int recordsFound = 0;
    int recordsExpected = 0;
};

// Reads every record of a set-up file from a device opened for reading, checks
// that each record the format holds is there and that the set-up takes every
// value (a place, mass or length out of range is a read error), and converts
// the numbers. currentRowCount is the table's row count, kept when the file
// does not give one.
ReadSetup readSetupFrom(QIODevice& device, int currentRowCount);
ReadSetup readSetupFile(const QString& path, int currentRowCount);

// Puts a set-up that was read whole into the set-up and the table, through their
// own operations as if the user had set the controls: mast, place, mass,
// length, release angle; then the table's row count, cells, formulas and format.
void putSavedSetup(const SavedSetup& saved, PendulumSetup& setup, ValueTable& table);

// Both steps: the set-up and the table change only when the whole file is good.
LoadOutcome loadSetupFrom(QIODevice& device, PendulumSetup& setup, ValueTable& table);
LoadOutcome loadSetupFile(const QString& path, PendulumSetup& setup, ValueTable& table);

// The message of an incomplete file, French typography.
QString incompleteFileText(int recordsFound, int recordsExpected);

}  // namespace setup
