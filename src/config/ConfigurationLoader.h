#pragma once

#include <QString>

class QIODevice;
class ValueTable;

// What a set-up file is applied to: the main window, or a stand-in without a
// window. Each change is the same operation the user's controls run.
class ConfigurationTarget {
  public:
    virtual ~ConfigurationTarget() = default;

    // Selects the "2 m" or the "4 m" mast (a length above the short mast's
    // maximum is cut down to it).
    virtual void selectMast(bool tall) = 0;
    // The following refuse (false, changing nothing) a value out of range.
    virtual bool selectPlace(int index) = 0;
    virtual bool selectMass(int position) = 0;
    virtual bool selectLength(int lengthCm) = 0;
    // The angle becomes the pendulum's angle and release angle, then the
    // pendulum is let go as when the user releases the sphere.
    virtual void release(double angle) = 0;
    virtual ValueTable& valueTable() = 0;
};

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
// file order: mast, place, mass, length, release angle, row count, cells,
// formulas, format.
LoadOutcome applyConfiguration(QIODevice& device, ConfigurationTarget& target);
// The same from a file; a missing or unreadable file is a read error.
LoadOutcome applyConfigurationFile(const QString& path, ConfigurationTarget& target);

}  // namespace config
