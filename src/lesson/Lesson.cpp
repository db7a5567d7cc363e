// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/Lesson.h"

#include <algorithm>

#include "pendulum/PendulumState.h"
#include "pendulum/Planet.h"
#include "rtf/RtfWriter.h"

Lesson::Lesson(QObject* parent) : QObject(parent) {
    clock_.setTimerType(Qt::PreciseTimer);
    clock_.setInterval(pendulum::kTimerIntervalMs);
    connect(&clock_, &QTimer::timeout, this, &Lesson::tick);

    // Every release starts a new measurement, before anyone reads the meter.
    connect(&setup_, &PendulumSetup::released, this, [this] {
        periodMeter_.restart();
        if (handTiming_.restart())
            emit handTimingChanged();
        second_.release(setup_.pendulum().gravity);
    });
    connect(&setup_, &PendulumSetup::stopped, this, [this] { second_.stop(); });
    // The coarse signals: whatever changed, observers read the model again.
    connect(&setup_, &PendulumSetup::placeChanged, this, &Lesson::setupChanged);
    connect(&setup_, &PendulumSetup::massChanged, this, &Lesson::setupChanged);
    connect(&setup_, &PendulumSetup::lengthChanged, this, &Lesson::setupChanged);
    connect(&setup_, &PendulumSetup::mastChanged, this, &Lesson::setupChanged);
    connect(&setup_, &PendulumSetup::released, this, &Lesson::setupChanged);
    connect(&setup_, &PendulumSetup::stopped, this, &Lesson::setupChanged);
    connect(&table_, &ValueTable::changed, this, &Lesson::tableChanged);
    reset();
}

void Lesson::reset() {
    setup_.changeMass(PendulumSetup::kStartMass);
    setup_.changePlace(0);
    table_.resetTable();
    aidColumns_.forget();
    stopStopwatch();
    setup_.changeLength(PendulumSetup::kStartLengthCm);
}

void Lesson::setSetupFile(const QString& path) {
    if (path == setupFile_)
        return;
    setupFile_ = path;
    emit setupFileChanged(path);
}

Lesson::~Lesson() = default;

void Lesson::setPupils(const PupilNames& pupils) {
    if (pupils == pupils_)
        return;
    pupils_ = pupils;
    emit pupilsChanged();
}

void Lesson::startClock() {
    clock_.start();
}

void Lesson::tick() {
    if (paused_)
        return;
    const int interval = clock_.interval();
    if (speedDivisor_ == 1) {
        advance(interval);
        return;
    }
    // Slow motion: the integration keeps its steps of 10 ms, taken when enough
    // simulated time has gathered, so the motion is the same, only slower.
    pendingMs_ += interval / speedDivisor_;
    const int ms = pendingMs_ / 10 * 10;
    pendingMs_ -= ms;
    if (ms > 0)
        advance(ms);
}

void Lesson::advance(int ms) {
    simulatedMs_ += ms;
    if (pendulum::tick(stopwatch_, ms))
        emit stopwatchTicked();
    setup_.tick(ms);
    periodMeter_.observe(setup_.pendulum(), ms);
    if (handTiming_.observe(setup_.pendulum(), double(simulatedMs_), ms))
        emit handTimingChanged();
    if (second_.enabled())
        second_.tick(ms);
    emit ticked();
}

bool Lesson::isSpeedDivisor(int divisor) {
    return divisor == 1 || divisor == 2 || divisor == 4 || divisor == 10;
}

bool Lesson::setSpeedDivisor(int divisor) {
    if (!isSpeedDivisor(divisor))
        return false;
    speedDivisor_ = divisor;
    pendingMs_ = 0;
    emit simulationChanged();
    return true;
}

void Lesson::setPaused(bool paused) {
    paused_ = paused;
    emit simulationChanged();
}

void Lesson::stepOnce() {
    const int ms = (clock_.interval() / speedDivisor_ + 9) / 10 * 10;
    advance(ms < 10 ? 10 : ms);
}

void Lesson::setFriction(double gamma) {
    friction_ = gamma > 0 ? gamma : 0;
    setup_.setFriction(friction_);
    second_.setFriction(friction_);
    emit simulationChanged();
}

void Lesson::toggleStopwatch() {
    stopwatch_.running = !stopwatch_.running;
    emit stopwatchChanged();
}

void Lesson::pressStopwatch(double shownAfterTickMs) {
    // In slow motion or in a pause the hand answers another clock than the
    // pendulum's: its delays would not be the pupil's.
    if (setup_.running() && speedDivisor_ == 1 && !paused_) {
        const double tick = clock_.interval();
        if (handTiming_.press(stopwatch_.running,
                              double(simulatedMs_) + std::clamp(shownAfterTickMs, -tick, tick)))
            emit handTimingChanged();
    }
    toggleStopwatch();
}

// The stopwatch only: the pupil resets it before each timing, and the delays
// of the lesson's presses stay.
void Lesson::resetStopwatch() {
    pendulum::reset(stopwatch_);
    emit stopwatchChanged();
}

void Lesson::clearHandTiming() {
    handTiming_.clear();
    emit handTimingChanged();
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
    emit workSaved();
    return true;
}

lesson::TextRead Lesson::openText(const QString& path) {
    const lesson::TextRead read = lesson::readTextFile(path, text_);
    if (read.status == lesson::TextReadStatus::Ok)
        exercise_.textModified = false;
    return read;
}

void Lesson::setExercisePath(const QString& path) {
    // A correction that showed its own set-up gives the pupil's back once the
    // exercise is left (another exercise then brings its own set-up, if any).
    if (exercise_.setupBeforeCorrection)
        setup_.changeAll(*exercise_.setupBeforeCorrection);
    exercise_.setupBeforeCorrection.reset();
    exercise_.path = path;
    aidColumns_.forget();
    if (path.isEmpty()) {
        exercise_.aids = {};
        exercise_.exerciseHasCorrection = false;
        exercise_.textModified = false;
    }
    emit exerciseChanged();
}

grapher::GravityLine Lesson::gravityLine() const {
    if (!exercise_.aids.gravityLine)
        return grapher::GravityLine::TurnedOffForExercise;
    return gravityShown(setup_.placeIndex()) ? grapher::GravityLine::Shown
                                             : grapher::GravityLine::UnknownPlanet;
}
