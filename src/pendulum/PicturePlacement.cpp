// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/PicturePlacement.h"

#include <cmath>

namespace pendulum {

PendulumPixels pendulumPixels(const PendulumState& state, int16_t pivotY) {
    const int length = lengthPixels(state.lengthM);
    PendulumPixels pixels;
    pixels.angle = state.angle;
    pixels.pivotY = pivotY;
    // For a 150 px rod at angle 0 the bob sits at (200, pivotY + 150). A positive angle moves it
    // right, and y grows downward.
    pixels.bobX = static_cast<int16_t>(std::nearbyint(kPivotX + length * std::sin(state.angle)));
    pixels.bobY = static_cast<int16_t>(std::nearbyint(pivotY + length * std::cos(state.angle)));
    return pixels;
}

}  // namespace pendulum
