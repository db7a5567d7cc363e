// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/PendulumState.h"

#include <cmath>

using namespace pendulum;

namespace {

// One step of dt of theta'' = -(g / L) sin(theta) - gamma theta' (classic RK4).
void dampedStep(PendulumState& s, double g, double L, double dt) {
    const double gamma = s.friction;
    const auto acceleration = [&](double angle, double omega) {
        return -std::sin(angle) * g / L - gamma * omega;
    };
    const double a0 = s.angle;
    const double w0 = s.angularVelocity;
    const double k1a = w0;
    const double k1w = acceleration(a0, w0);
    const double k2a = w0 + dt / 2 * k1w;
    const double k2w = acceleration(a0 + dt / 2 * k1a, k2a);
    const double k3a = w0 + dt / 2 * k2w;
    const double k3w = acceleration(a0 + dt / 2 * k2a, k3a);
    const double k4a = w0 + dt * k3w;
    const double k4w = acceleration(a0 + dt * k3a, k4a);
    s.angle = a0 + dt / 6 * (k1a + 2 * k2a + 2 * k3a + k4a);
    s.angularVelocity = w0 + dt / 6 * (k1w + 2 * k2w + 2 * k3w + k4w);
}

}  // namespace

void setFriction(PendulumState& s, double gamma) {
    const double friction = gamma > 0 ? gamma : 0;
    if (friction == 0 && s.friction > 0 && s.running) {
        // The energy-keeping steps take the speed from this constant: it must
        // be the energy left now, not the one of the release.
        const double L = s.lengthM;
        const double g = s.gravity;
        s.energyConstant =
            L * L * s.angularVelocity * s.angularVelocity / 2 - g * L * std::cos(s.angle);
    }
    s.friction = friction;
}

bool releasePendulum(PendulumState& s, std::mt19937& random) {
    if (s.angle == 0)
        return false;
    if (s.angle == kPi) {
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        const int r = static_cast<int>(std::floor(2 * uniform(random)));
        s.angle = r == 0 ? 3.142 : 3.141;
    }
    s.angularVelocity = 0;
    s.energyConstant = std::cos(s.angle) * (s.lengthM * -static_cast<double>(s.gravity));
    s.running = true;
    s.releaseAngle = s.angle;
    return true;
}

double windowReleaseAngle(double degrees, bool toTheRight) {
    const double radians = degrees / 180 * kPi;
    return toTheRight ? radians : kTwoPi - radians;
}

void stopPendulum(PendulumState& s) {
    s.angle = 0;
    s.angularVelocity = 0;
    s.running = false;
}

void stepPendulum(PendulumState& s, int intervalMs) {
    if (!s.running)
        return;
    const double L = s.lengthM;
    const double dt = kTimeStep;
    const double g = s.gravity;
    const double C = s.energyConstant;

    // Only angles past +pi are wrapped, once per tick.
    if (s.angle > kPi)
        s.angle -= kTwoPi;

    if (s.friction > 0) {
        for (int counter = 0; counter <= intervalMs - 10; counter += 10)
            dampedStep(s, g, L, dt);
        return;
    }

    for (int counter = 0; counter <= intervalMs - 10; counter += 10) {
        const double omega0 = s.angularVelocity;
        const double alpha = -std::sin(s.angle) * g / L;
        const double eulerOmega = omega0 + dt * alpha;
        s.angle = s.angle + dt * omega0 + dt * dt * (alpha * 0.5);
        // The speed comes from the conservation of energy at the new angle, only
        // its direction from the Euler step: the amplitude cannot drift.
        double w = 2 * (g * L * std::cos(s.angle) + C) / (L * L);
        if (w < 0)
            w = 0;
        s.angularVelocity = eulerOmega >= 0 ? std::sqrt(w) : -std::sqrt(w);
    }
}

PendulumState stateBetween(const PendulumState& from, const PendulumState& to, double fraction) {
    if (!(fraction > 0))
        return from;
    if (fraction >= 1)
        return to;
    double turn = to.angle - from.angle;
    // Over the top the angle jumps by a whole turn: the sphere does not.
    if (turn > kPi)
        turn -= kTwoPi;
    else if (turn < -kPi)
        turn += kTwoPi;
    PendulumState between = to;
    between.angle = from.angle + fraction * turn;
    return between;
}
