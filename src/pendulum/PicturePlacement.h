// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "pendulum/PendulumState.h"

// Where the pendulum stands in the main picture. The picture is drawn to
// scale, one pixel for one centimetre; the hinge is on the mast, 200 pixels
// from the left, 2 m or 4 m above the ground line (kGroundY, 420).
namespace pendulum {

inline constexpr double kPixelsPerMetre = 100;
inline constexpr int16_t kPivotX = 200;
inline constexpr int16_t kPivotYShortMast = 220;
inline constexpr int16_t kPivotYTallMast = 20;

inline int16_t pivotY(bool tallMast) {
    return tallMast ? kPivotYTallMast : kPivotYShortMast;
}

// The rod's length in whole pixels: the set-up's whole centimetres.
inline int lengthPixels(double lengthM) {
    return static_cast<int>(std::nearbyint(lengthM * kPixelsPerMetre));
}

// The pendulum as the picture shows it: the rod's angle, the hinge and the
// sphere's centre in picture pixels.
struct PendulumPixels {
    double angle = 0;
    int16_t pivotX = kPivotX;
    int16_t pivotY = kPivotYShortMast;
    int16_t bobX = kPivotX;
    int16_t bobY = kPivotYShortMast + 150;
};

// The state hung from the hinge at (kPivotX, pivotY), the sphere's centre
// rounded to the nearest pixel (halves to even).
PendulumPixels pendulumPixels(const PendulumState& state, int16_t pivotY);

}  // namespace pendulum
