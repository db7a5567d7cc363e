// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pendulum/PendulumState.h"

// Dragging the sphere: the pointer only chooses the direction of the rod, whose
// length stays. The sphere may not leave the picture sideways (200 pixels from
// the mast) nor, with the tall mast, go beyond 1.7 rad from the vertical.
struct SphereDrag {
    // Where the sphere centre is asked to go, in single-precision picture pixels.
    float sphereX = 0;
    float sphereY = 0;
    bool tallMast = false;
};

// Turns the asked position into the new angle of the state (keeping the previous
// angle when a limit refuses it) and places the sphere at the rounded position.
void dragSphere(PendulumState& state, const SphereDrag& drag);
