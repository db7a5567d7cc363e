// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/PeriodMeter.h"

#include <cmath>

#include "pendulum/PendulumState.h"
#include "pendulum/VerticalPassage.h"

void PeriodMeter::start(const PendulumState& state) {
    swinging_ = true;
    releaseAngle_ = state.releaseAngle;
    lengthM_ = state.lengthM;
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
    if (!swinging_ || state.releaseAngle != releaseAngle_ || state.lengthM != lengthM_ ||
        state.gravity != gravity_)
        start(state);
    const double h = intervalMs / 1000.0;
    // Over the top the angle is brought back by a whole turn: no passage below.
    const bool wrapped = std::abs(state.angle - angle_) > pendulum::kPi;
    if (!wrapped && angle_ < 0 && state.angle >= 0 && h > 0) {
        const double passage = time_ + pendulum::passageInTick(angle_, velocity_, state.angle,
                                                               state.angularVelocity, h);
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
