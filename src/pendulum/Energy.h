// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pendulum/PendulumState.h"

// The pendulum's energies in joules, the potential energy taken from the
// sphere's lowest point: Ec = 1/2 m L^2 omega^2, Ep = m g L (1 - cos theta).
struct Energies {
    double kinetic = 0;
    double potential = 0;
    double mechanical() const { return kinetic + potential; }
};

namespace pendulum {

// The sphere's mass in kilograms at a mass position of the set-up (1 to 5);
// 0 outside them.
double massKg(int massPosition);

Energies energies(const PendulumState& state, double massKg);

// The mechanical energy a pendulum released at rest from releaseAngle has.
double releaseEnergy(const PendulumState& state, double massKg);

}  // namespace pendulum
