// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "pendulum/Planet.h"

class QRandomGenerator;

// Planète X for a class: the teacher gives each bench its own code and keeps
// the table of the codes' g, which the pupils never see.
namespace teacher {

// An interval of g, ends included, in thousandths of a N/kg.
struct GravityRange {
    int minMilli = kPlanetXMinGravityMilli;
    int maxMilli = kPlanetXMaxGravityMilli;
    bool contains(int milli) const { return milli >= minMilli && milli <= maxMilli; }
};
inline constexpr GravityRange kEveryPlanet{kPlanetXMinGravityMilli, kPlanetXMaxGravityMilli};
// « Planètes proches de la Terre ».
inline constexpr GravityRange kNearEarth{5000, 15000};

// Codes printed as examples in the documentation, the code box and the
// corrections shipped with earlier versions: pupils may have read their g, so
// they are never drawn for a bench.
inline constexpr int kPublishedCodes[] = {427,  1302, 2026, 3519, 4870,
                                          5264, 6193, 7081, 8346, 9935};

// "g de 5 à 15 N/kg".
QString rangeText(GravityRange range);

struct PlanetRow {
    int code = 0;
    int gravityMilli = 0;
    friend bool operator==(const PlanetRow&, const PlanetRow&) = default;
};
PlanetRow planetRow(int code);

// g as the teacher's table writes it, three decimals and a decimal comma:
// "12,345".
QString gravityText(int gravityMilli);

// How many codes may be drawn within the range.
int drawableCodes(GravityRange range);

// Codes for `benches` benches, all different, drawn at random among the codes
// whose g lies within the range. `error` tells why there are none: a range
// that holds fewer codes than benches.
struct Drawing {
    std::vector<PlanetRow> rows;
    QString error;
};
Drawing drawCodes(int benches, GravityRange range, QRandomGenerator& random);

// `tavorin --planete-x CODE...`: one line "0427<tab>12,345" per code, or the
// error to print and a non-zero exit code.
struct CommandOutput {
    int exitCode = 0;
    QString output;
    QString error;
};
CommandOutput planetXCommand(const QStringList& codes);

}  // namespace teacher
