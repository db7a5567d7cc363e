// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/PeriodModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "pendulum/PendulumState.h"
#include "pendulum/ReleasedPendulum.h"

namespace pendulum {

double smallAnglePeriod(double lengthM, double gravity) {
    return 2 * std::numbers::pi * std::sqrt(lengthM / gravity);
}

double exactPeriodRatio(double amplitude) {
    double a = 1;
    double b = std::cos(std::abs(amplitude) / 2);
    // At the top (pi, where cos(pi/2) is a rounding residue) the period is infinite.
    if (b < 1e-12)
        return std::numeric_limits<double>::infinity();
    // The arithmetic-geometric mean doubles its correct digits at every round.
    for (int round = 0; round < 64 && std::abs(a - b) > 1e-15 * a; ++round) {
        const double next = (a + b) / 2;
        b = std::sqrt(a * b);
        a = next;
    }
    return 1 / a;
}

double firstCorrectionRatio(double amplitude) {
    return 1 + amplitude * amplitude / 16;
}

double simulatedPeriod(int16_t lengthCm, float gravity, double amplitude, int periods) {
    std::optional<PendulumState> released = releasedPendulum(lengthCm, gravity, amplitude);
    if (!released)
        return -1;
    PendulumState& state = *released;

    // Released on the right, the sphere passes the vertical going left (angle
    // turning negative) once per period; the passage time is interpolated
    // linearly inside the step.
    std::vector<double> passages;
    const double expected =
        smallAnglePeriod(state.lengthM, gravity) * std::min(exactPeriodRatio(amplitude), 1e3);
    const long maxSteps = static_cast<long>((periods + 2) * expected * 2 / kTimeStep) + 1000;
    double previous = state.angle;
    for (long step = 1; step <= maxSteps && static_cast<int>(passages.size()) <= periods; ++step) {
        stepPendulum(state, 10);
        if (previous > 0 && state.angle <= 0) {
            const double fraction = previous / (previous - state.angle);
            passages.push_back((step - 1 + fraction) * kTimeStep);
        }
        previous = state.angle;
    }
    if (static_cast<int>(passages.size()) <= periods)
        return -1;
    return (passages.back() - passages.front()) / periods;
}

}  // namespace pendulum
