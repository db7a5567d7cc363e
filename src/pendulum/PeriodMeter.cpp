// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/PeriodMeter.h"

#include <cmath>

#include "pendulum/PendulumState.h"

namespace {

// The cubic through (0, a0) and (h, a1) with slopes v0 and v1, at time t.
double hermite(double a0, double v0, double a1, double v1, double h, double t) {
    const double s = t / h;
    const double s2 = s * s;
    const double s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a0 + (s3 - 2 * s2 + s) * h * v0 + (-2 * s3 + 3 * s2) * a1 +
           (s3 - s2) * h * v1;
}

// The time inside [0, h] at which the cubic crosses zero upwards, a0 < 0 <= a1.
double crossing(double a0, double v0, double a1, double v1, double h) {
    double low = 0;
    double high = h;
    for (int i = 0; i < 60; ++i) {
        const double mid = (low + high) / 2;
        if (hermite(a0, v0, a1, v1, h, mid) < 0)
            low = mid;
        else
            high = mid;
    }
    return (low + high) / 2;
}

}  // namespace

void PeriodMeter::start(const PendulumState& state) {
    swinging_ = true;
    releaseAngle_ = state.releaseAngle;
    lengthCm_ = state.lengthCm;
    gravity_ = state.gravity;
    // The pendulum was let go from its release angle with no speed.
    time_ = 0;
    angle_ = state.releaseAngle;
    velocity_ = 0;
    lastPassage_.reset();
    lastPeriod_.reset();
    periodCount_ = 0;
}

void PeriodMeter::restart() {
    swinging_ = false;
    lastPassage_.reset();
    lastPeriod_.reset();
    periodCount_ = 0;
}

void PeriodMeter::observe(const PendulumState& state, int intervalMs) {
    if (!state.running) {
        // At rest the meter shows nothing: the figures of a swing that is over
        // would be read as the pendulum's.
        restart();
        return;
    }
    // Every change of length, place or mast stops the pendulum, so a swing that
    // goes on with other values, or from another angle, was released again.
    if (!swinging_ || state.releaseAngle != releaseAngle_ || state.lengthCm != lengthCm_ ||
        state.gravity != gravity_)
        start(state);
    const double h = intervalMs / 1000.0;
    // Over the top the angle is brought back by a whole turn: no passage below.
    const bool wrapped = std::abs(state.angle - angle_) > pendulum::kPi;
    if (!wrapped && angle_ < 0 && state.angle >= 0 && h > 0) {
        const double passage =
            time_ + crossing(angle_, velocity_, state.angle, state.angularVelocity, h);
        if (lastPassage_) {
            lastPeriod_ = passage - *lastPassage_;
            ++periodCount_;
        }
        lastPassage_ = passage;
    }
    time_ += h;
    angle_ = state.angle;
    velocity_ = state.angularVelocity;
}
