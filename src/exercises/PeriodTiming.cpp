// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/PeriodTiming.h"

#include <algorithm>
#include <cmath>

#include "pendulum/PendulumState.h"
#include "pendulum/ReleasedPendulum.h"

namespace exercises {

std::optional<int32_t> timeTenPeriodsMs(int16_t lengthCm, float gravity, double releaseAngle) {
    std::optional<PendulumState> released = releasedPendulum(lengthCm, gravity, releaseAngle);
    if (!released)
        return std::nullopt;
    PendulumState& state = *released;
    // The side of the release, so that the returns are the maxima of this angle.
    const double side = releaseAngle < 0 ? -1.0 : 1.0;
    constexpr int kStepMs = 10;
    constexpr int kLimitMs = 600000;
    double before = side * state.angle;
    double now = before;
    int returns = 0;
    for (int t = kStepMs; t <= kLimitMs; t += kStepMs) {
        stepPendulum(state, kStepMs);
        const double next = side * state.angle;
        if (t > kStepMs && now > before && now >= next && ++returns == 10) {
            // The turn lies at the top of the parabola through the three last
            // angles, within a step of the middle one.
            const double curvature = before - 2 * now + next;
            double offset = curvature != 0 ? 0.5 * (before - next) / curvature : 0;
            offset = std::clamp(offset, -1.0, 1.0);
            const double turnMs = (t - kStepMs) + offset * kStepMs;
            const double ticks = std::nearbyint(turnMs / pendulum::kTimerIntervalMs);
            return static_cast<int32_t>(ticks) * pendulum::kTimerIntervalMs;
        }
        before = now;
        now = next;
    }
    return std::nullopt;
}

}  // namespace exercises
