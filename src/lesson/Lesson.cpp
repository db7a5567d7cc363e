// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/Lesson.h"

#include "pendulum/PendulumState.h"
#include "rtf/RtfWriter.h"

Lesson::Lesson(QObject* parent) : QObject(parent) {
    clock_.setTimerType(Qt::PreciseTimer);
    clock_.setInterval(pendulum::kTimerIntervalMs);
    connect(&clock_, &QTimer::timeout, this, &Lesson::tick);

    // Every release starts a new measurement, before anyone reads the meter.
    connect(&setup_, &PendulumSetup::released, this, [this] { periodMeter_.restart(); });
    // The coarse signals: whatever changed, observers read the model again.
    connect(&setup_, &PendulumSetup::placeChanged, this, &Lesson::setupChanged);
    connect(&setup_, &PendulumSetup::massChanged, this, &Lesson::setupChanged);
    connect(&setup_, &PendulumSetup::lengthChanged, this, &Lesson::setupChanged);
    connect(&setup_, &PendulumSetup::mastChanged, this, &Lesson::setupChanged);
    connect(&setup_, &PendulumSetup::released, this, &Lesson::setupChanged);
    connect(&setup_, &PendulumSetup::stopped, this, &Lesson::setupChanged);
    connect(&table_, &ValueTable::changed, this, &Lesson::tableChanged);
}

Lesson::~Lesson() = default;

void Lesson::startClock() {
    clock_.start();
}

void Lesson::tick() {
    const int interval = clock_.interval();
    if (stopwatch::tick(stopwatch_, interval))
        emit stopwatchTicked();
    setup_.tick(interval);
    periodMeter_.observe(setup_.pendulum(), interval);
    emit ticked();
}

void Lesson::toggleStopwatch() {
    stopwatch_.running = !stopwatch_.running;
    emit stopwatchChanged();
}

void Lesson::resetStopwatch() {
    stopwatch::reset(stopwatch_);
    emit stopwatchChanged();
}

void Lesson::stopStopwatch() {
    stopwatch_.running = false;
    emit stopwatchChanged();
}

void Lesson::noteTextEdited() {
    if (!exercise_.path.isEmpty())
        exercise_.textModified = true;
}

bool Lesson::saveText(const QString& path) {
    if (!writeRtfFile(path, text_))
        return false;
    exercise_.textModified = false;
    return true;
}

lesson::TextRead Lesson::openText(const QString& path) {
    const lesson::TextRead read = lesson::readTextFile(path, text_);
    if (read.status == lesson::TextReadStatus::Ok)
        exercise_.textModified = false;
    return read;
}

void Lesson::setExercisePath(const QString& path) {
    exercise_.path = path;
    if (path.isEmpty()) {
        exercise_.exerciseHasCorrection = false;
        exercise_.textModified = false;
    }
    emit exerciseChanged();
}
