// SPDX-License-Identifier: GPL-3.0-or-later
#include "laboratory/EnergyLoss.h"

#include <random>

#include "pendulum/Energy.h"
#include "pendulum/PendulumState.h"

namespace laboratory {

Outcome after(const Swing& swing, double seconds) {
    PendulumState state;
    state.lengthM = pendulum::metres(swing.lengthCm);
    state.gravity = static_cast<float>(swing.gravity);
    state.angle = swing.releaseDeg / pendulum::kDegreesPerRadian;
    state.releaseAngle = state.angle;
    // A fixed seed makes each call with the same swing give the same outcome.
    std::mt19937 random(1);
    releasePendulum(state, random);
    setFriction(state, swing.friction);
    const double L = state.lengthM;
    const auto power = [&](const PendulumState& s) {
        // The friction's power, −γ m L² ω², evaluated on a given state.
        return -swing.friction * swing.massKg * L * L * s.angularVelocity * s.angularVelocity;
    };
    Outcome outcome;
    outcome.startEnergy = pendulum::energies(state, swing.massKg).mechanical();
    // 100 steps per second. The 1e-9 keeps a product such as 2.3 × 100 = 229.999… from rounding
    // down to 229.
    const int steps = static_cast<int>(seconds * 100 + 1e-9);
    for (int i = 0; i < steps; ++i) {
        const double before = power(state);
        stepPendulum(state, 10);
        // Trapezoid rule: the mean of the power before and after the step, times the step's
        // duration.
        outcome.frictionWork += (before + power(state)) / 2 * pendulum::kTimeStep;
    }
    outcome.endEnergy = pendulum::energies(state, swing.massKg).mechanical();
    return outcome;
}

}  // namespace laboratory
