// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "pendulum/PendulumState.h"

// Dragging the sphere: the pointer only chooses the direction of the rod, whose
// length stays. In the picture, the sphere may not leave it sideways (200
// pixels from the mast); on the set-up, with the tall mast, the rod may not go
// beyond 1.7 rad from the vertical.
struct SphereDrag {
    // Where the sphere centre is asked to go, in single-precision picture pixels.
    float sphereX = 0;
    float sphereY = 0;
    // The hinge's row and the rod's length, in picture pixels.
    int16_t pivotY = 220;
    int lengthPixels = 150;
};

// The rod's angle (radians, from -pi/2 to 3 pi/2) with the sphere where the
// pointer asks; nothing when the sphere would leave the picture sideways.
std::optional<double> draggedAngle(const SphereDrag& drag);

// The rod turned by a drag to `angle`, or kept where it is when the drag asks
// none; the tall mast keeps its angle beyond 1.7 rad too. The angle is then
// brought within a half turn.
void turnRod(PendulumState& state, std::optional<double> angle, bool tallMast);
