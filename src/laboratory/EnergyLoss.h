// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The energy a swing loses to friction, for the energy lesson and its
// correction: the program's own swing (its steps of 10 ms) followed from the
// release, with the work of the fluid friction summed along it, so that
// ΔEm = W(friction) can be read on numbers the program computes.
namespace laboratory {

struct Swing {
    double gravity = 9.8;
    int lengthCm = 100;
    double massKg = 1;
    double releaseDeg = 20;
    double friction = 0;  // γ, per second
};

struct Outcome {
    double startEnergy = 0;  // Em at the release (J)
    double endEnergy = 0;    // Em after the time asked (J)
    // The work of the friction force over that time (J, negative): the sum of
    // its power −γ m L² ω² over the steps (trapezoids).
    double frictionWork = 0;
};

// After `seconds` of swing (rounded down to the step of 10 ms).
Outcome after(const Swing& swing, double seconds);

}  // namespace laboratory
