// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/SecondPendulum.h"

#include <cmath>

// lengthM is derived from lengthCm_ before the state is stopped, so a new pendulum already carries
// the same length that lengthCm() reports.
SecondPendulum::SecondPendulum() {
    state_.lengthM = pendulum::metres(lengthCm_);
    stopPendulum(state_);
}

void SecondPendulum::setEnabled(bool on) {
    // Every call stops the pendulum, whether it enables or disables it and even when the value
    // does not change.
    enabled_ = on;
    stop();
}

bool SecondPendulum::setLength(int lengthCm) {
    // The tall mast's limits are always used here, so lengths up to kTallMastMaxCm are accepted
    // whatever the first pendulum's mast is.
    if (!PendulumSetup::isLength(lengthCm, true))
        return false;
    lengthCm_ = lengthCm;
    state_.lengthM = pendulum::metres(lengthCm);
    stop();
    return true;
}

bool SecondPendulum::setMass(int position) {
    if (position < PendulumSetup::kMinMass || position > PendulumSetup::kMaxMass)
        return false;
    massPosition_ = position;
    stop();
    return true;
}

bool SecondPendulum::setReleaseAngleDeg(double degrees) {
    // Written as a negated "<=" so that a NaN angle, for which every comparison is false, is
    // refused as well.
    if (!(std::fabs(degrees) <= kMaxAngleDeg))
        return false;
    releaseAngleDeg_ = degrees;
    stop();
    return true;
}

void SecondPendulum::release(float gravity) {
    if (!enabled_)
        return;
    state_.gravity = gravity;
    state_.angle = releaseAngleDeg_ / pendulum::kDegreesPerRadian;
    state_.releaseAngle = state_.angle;
    // The meter restarts only when releasePendulum returns true; otherwise it keeps the reading
    // left by the last stop().
    if (releasePendulum(state_, random_))
        meter_.restart();
}

void SecondPendulum::stop() {
    stopPendulum(state_);
    meter_.restart();
}

void SecondPendulum::tick(int intervalMs) {
    // A stopped pendulum is neither stepped nor metered, so ticks that arrive while it is stopped
    // leave the meter untouched.
    if (!state_.running)
        return;
    stepPendulum(state_, intervalMs);
    meter_.observe(state_, intervalMs);
}
