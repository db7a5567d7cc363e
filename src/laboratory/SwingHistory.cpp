// SPDX-License-Identifier: GPL-3.0-or-later
#include "laboratory/SwingHistory.h"

#include "lesson/Lesson.h"

// A release clears the history and sets t to 0 there; each tick of the lesson may add one sample.
SwingHistory::SwingHistory(Lesson& lesson, QObject* parent) : QObject(parent), lesson_(lesson) {
    connect(&lesson_.setup(), &PendulumSetup::released, this, &SwingHistory::restart);
    connect(&lesson_, &Lesson::ticked, this, &SwingHistory::record);
    // A swing already going when the history is made counts from now.
    if (lesson_.setup().running()) {
        started_ = true;
        originMs_ = lesson_.simulatedMs();
    }
}

void SwingHistory::restart() {
    samples_.clear();
    started_ = true;
    originMs_ = lesson_.simulatedMs();
    emit restarted();
}

// Nothing is kept before a release has been seen, nor while the pendulum is not running; t is
// simulated seconds since the origin.
void SwingHistory::record() {
    const PendulumState& state = lesson_.setup().pendulum();
    if (!state.running || !started_)
        return;
    SwingSample sample;
    sample.t = double(lesson_.simulatedMs() - originMs_) / 1000.0;
    sample.angleDeg = state.angle * pendulum::kDegreesPerRadian;
    sample.velocity = state.angularVelocity;
    sample.energies = pendulum::energies(state, pendulum::massKg(lesson_.setup().massPosition()));
    sample.step = lesson_.paused();
    const SecondPendulum& second = lesson_.secondPendulum();
    // The second pendulum's fields stay empty unless it is enabled and running.
    if (second.enabled() && second.state().running) {
        sample.secondAngleDeg = second.state().angle * pendulum::kDegreesPerRadian;
        sample.secondVelocity = second.state().angularVelocity;
        sample.secondEnergies =
            pendulum::energies(second.state(), pendulum::massKg(second.massPosition()));
    }
    // A tick in pause adds nothing: only a step moves the time on.
    if (!samples_.empty() && samples_.back().t == sample.t)
        return;
    samples_.push_back(sample);
    // Samples more than kKeptSeconds older than the newest are dropped: at t = 130 s, every one
    // before 10 s. The newest itself bounds the loop.
    while (samples_.front().t < sample.t - kKeptSeconds)
        samples_.pop_front();
}
