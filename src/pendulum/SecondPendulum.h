// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <random>

#include "pendulum/PendulumSetup.h"
#include "pendulum/PendulumState.h"
#include "pendulum/PeriodMeter.h"

// A second pendulum that swings beside the first, to compare two lengths or two
// masses: its own length, mass and release angle, the place's gravity and the
// first one's friction, the same integration and its own period meter. It is
// let go when the first one is, and stops with it.
class SecondPendulum {
  public:
    // The first pendulum's limits, on the tall mast.
    static constexpr int kMinLengthCm = PendulumSetup::kMinLengthCm;
    static constexpr int kMaxLengthCm = PendulumSetup::kTallMastMaxCm;
    static constexpr int kMaxAngleDeg = PendulumSetup::kMaxReleaseAngleDeg;

    SecondPendulum();

    bool enabled() const { return enabled_; }
    int lengthCm() const { return lengthCm_; }
    int massPosition() const { return massPosition_; }
    double releaseAngleDeg() const { return releaseAngleDeg_; }
    const PendulumState& state() const { return state_; }
    const PeriodMeter& periodMeter() const { return meter_; }

    // Each change stops it, as for the first pendulum; a value out of range is
    // refused (false, nothing changed).
    void setEnabled(bool on);
    bool setLength(int lengthCm);
    bool setMass(int position);
    bool setReleaseAngleDeg(double degrees);
    void setFriction(double gamma) { ::setFriction(state_, gamma); }

    // Let go from its own angle under this gravity (nothing when disabled or
    // at an angle of 0).
    void release(float gravity);
    void stop();
    // One tick of intervalMs of simulated time, then its meter reads it.
    void tick(int intervalMs);

  private:
    bool enabled_ = false;
    int lengthCm_ = 100;
    int massPosition_ = 2;
    double releaseAngleDeg_ = 10;
    PendulumState state_;
    PeriodMeter meter_;
    std::mt19937 random_{1};
};
