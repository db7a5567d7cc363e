// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <optional>

#include "pendulum/PendulumSetup.h"

class QDataStream;

// The one serializer of a set-up's values: the mast, the place (with Planète
// X's code), the mass, the rod's length in whole centimetres and the release
// angle. The set-up file keeps them as texts in its records, the recovery copy
// in its data stream; both write them here, and read them back here through
// the one check of what the program takes.
namespace setup {

// Whether values read back from a store are a set-up the program takes: those
// PendulumSetup::accepts, with any finite release angle. The angle window
// releases to the left from a whole turn less the angle, a drag from within a
// half turn, and a set-up file from whatever number it holds: a store must
// take each of them back, or the work of a lesson released from the window
// would be lost.
bool isStoredSetup(const SetupValues& values);

// Records 2 to 6 of a set-up file: "OPT1" (2 m mast) or "OPT2", the place's
// index (Planète X's code after it as four decimals, so that the file never
// holds its g and an older program refuses the file), the mass, the length
// and the release angle, as record numbers.
QStringList setupRecords(const SetupValues& values);
// The values of those five records; nothing when one is no number or they are
// no stored set-up.
std::optional<SetupValues> readSetupRecords(const QStringList& records);

// Where the recovery copy keeps Planète X's code: beside the place, or apart
// (its first copies had none, and its own set-up holds the code after the
// table; the copy writes it there with the rest of its payload).
enum class PlanetCodePlace { BesideThePlace, Apart };

// The values in a data stream, in the records' order: the mast (bool), the
// place (qint32), the code (qint32, beside the place), the mass and the length
// (qint32) and the release angle (double).
void writeSetup(QDataStream& out, const SetupValues& values, PlanetCodePlace code);
// Reads what writeSetup wrote into values; the stream's status tells whether
// it could, isStoredSetup whether the program takes them.
void readSetup(QDataStream& in, SetupValues& values, PlanetCodePlace code);

}  // namespace setup
