// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

struct PendulumState;

// Measures the period of the swinging pendulum from the simulation itself: the
// time between two passages through the vertical in the same direction (from
// left to right). It only reads the pendulum state after each timer tick, and
// finds the moment of the passage inside the tick from the angles and angular
// velocities at both ends of it (the cubic that matches them), which is far
// finer than the tick.
//
// A new release starts a new measurement, with the length and gravity of the
// swing; the pendulum at rest has no period and no count.
class PeriodMeter {
  public:
    // Called after every timer tick of intervalMs milliseconds, whether the
    // pendulum swings or not.
    void observe(const PendulumState& state, int intervalMs);
    // A release: the next swinging tick starts a new measurement, even when no
    // tick saw the pendulum at rest in between.
    void restart();

    // The last period measured, in seconds; none before two passages.
    std::optional<double> lastPeriod() const { return lastPeriod_; }
    // Whole periods counted since the release.
    int periodCount() const { return periodCount_; }
    // The rod length (metres) and gravity of the measured swing.
    double lengthM() const { return lengthM_; }
    float gravity() const { return gravity_; }

  private:
    void start(const PendulumState& state);

    bool swinging_ = false;
    double releaseAngle_ = 0;
    double lengthM_ = 0;
    float gravity_ = 0;
    double time_ = 0;  // seconds since the release
    double angle_ = 0;
    double velocity_ = 0;
    std::optional<double> lastPassage_;
    std::optional<double> lastPeriod_;
    int periodCount_ = 0;
};
