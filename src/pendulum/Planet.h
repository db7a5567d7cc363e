// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <optional>

// One entry of the place list; its index is the one stored in saved set-ups.
struct Planet {
    QString name;  // "Terre", as set-up texts name the place
    QString listText;
    float gravity;  // 0 for Planète X, whose g comes from its code
    QString photograph;
};

const std::array<Planet, 4>& planets();

// Planète X: a place whose g is never shown. The teacher gives each bench a
// four-digit code, and the code sets g: the same code always gives the same g,
// two codes never the same one, so that each bench measures its own planet and
// the teacher alone, with the exercise tool's table, knows the answers.
inline constexpr int kPlanetXIndex = 3;
inline constexpr int kMaxPlanetCode = 9999;
inline constexpr int kPlanetXMinGravityMilli = 2000;   // N/kg × 1000
inline constexpr int kPlanetXMaxGravityMilli = 25000;  // N/kg × 1000

bool isPlanetCode(int code);
// g in thousandths of a N/kg, from 2000 to 25000; distinct codes give values
// at least two thousandths apart. The values are part of the teachers' printed
// tables of codes: they must never change.
int planetXGravityMilli(int code);
float planetXGravity(int code);
// The g of a place: the table's, or the code's for Planète X.
float placeGravity(int index, int planetCode);
// Whether the place's g may be shown to the pupil.
bool gravityShown(int index);

// The code as the teacher writes it: four digits, "0427".
QString planetCodeText(int code);
// What the place list shows for a place: Planète X names its code while it is
// the place (« Planète X (code 0427) »), so that the pupil sees which planet
// the measurements are made on; never its g.
QString placeListText(int index, int currentPlace, int planetCode);
// The place's name (« Terre », « Planète X »), empty for an index no place has.
QString placeName(int index);
// A code typed by the user: four digits, blanks around them allowed.
std::optional<int> readPlanetCode(const QString& text);
