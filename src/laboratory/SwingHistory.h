// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <deque>
#include <optional>

#include "pendulum/Energy.h"

class Lesson;

// One instant of the swing, as the laboratory's curves show it.
struct SwingSample {
    double t = 0;  // simulated seconds since the release
    double angleDeg = 0;
    double velocity = 0;
    Energies energies;
    std::optional<double> secondAngleDeg;
    std::optional<double> secondVelocity;
    std::optional<Energies> secondEnergies;
    bool step = false;  // one step in pause: a point of its own, always
};

// The current swing's history from its release, kept whether the laboratory
// is shown or not, so that its curves have no hole when the window is widened
// or the laboratory opened again, and t counts from the release. It keeps the
// last kKeptSeconds of simulated time, every tick of it: enough for the widest
// window of the curves and a quarter, and a few kilobytes a second.
class SwingHistory : public QObject {
    Q_OBJECT
  public:
    static constexpr double kKeptSeconds = 120;

    explicit SwingHistory(Lesson& lesson, QObject* parent = nullptr);

    const std::deque<SwingSample>& samples() const { return samples_; }
    // Whether a swing was released since the history began.
    bool started() const { return started_; }

  signals:
    // A release: the history starts again from no sample.
    void restarted();

  private:
    void restart();
    void record();

    Lesson& lesson_;
    qint64 originMs_ = 0;
    bool started_ = false;
    std::deque<SwingSample> samples_;
};
