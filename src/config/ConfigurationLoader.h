#pragma once

#include <QString>

class PendulumSetup;
class QIODevice;
class ValueTable;

namespace config {

enum class LoadOutcome {
    Applied,
    NotThisApplication,  // the header is not "TAVORIN": nothing was applied
    ReadError,           // a record or a value failed: what came before stays applied
};

inline constexpr char16_t kForeignFileTitle[] = u"Fichier non valide";
inline constexpr char16_t kForeignFileText[] = u"Ce fichier ne correspond pas à cette application";
inline constexpr char16_t kReadErrorTitle[] = u"Erreur lors du chargement du fichier";
inline constexpr char16_t kReadErrorText[] = u"Lecture impossible sur disque";

// Reads a set-up from a device opened for reading and applies each value in
// file order through the set-up's own operations, as if the user had set the
// controls: mast, place, mass, length, release angle; then the table's row
// count, cells, formulas and format. A value the set-up refuses (a place, mass
// or length out of range) is a read error; what came before stays applied.
LoadOutcome applyConfiguration(QIODevice& device, PendulumSetup& setup, ValueTable& table);
// The same from a file; a missing or unreadable file is a read error.
LoadOutcome applyConfigurationFile(const QString& path, PendulumSetup& setup, ValueTable& table);

}  // namespace config
