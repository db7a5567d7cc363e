// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SmoothMotion.h"

#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <cmath>

#include "ui/ReadoutLabel.h"

namespace {
const QString kSmoothKey = QStringLiteral("animationFluide");
}  // namespace

SmoothMotion::SmoothMotion(Draw draw, SphereAt sphereAt, const QWidget& screenOf,
                           const QTimer& clock, QSettings* settings, QObject* parent)
    : QObject(parent),
      draw_(std::move(draw)),
      sphereAt_(std::move(sphereAt)),
      screenOf_(screenOf),
      clock_(clock),
      settings_(settings),
      choice_(QStringLiteral("Animation fluide")) {
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, [this] {
        drawBetweenTicks(static_cast<double>(sinceTick_.elapsed()) / clock_.interval());
    });
    choice_.setObjectName(kSmoothKey);
    choice_.setCheckable(true);
    connect(&choice_, &QAction::toggled, this, &SmoothMotion::setOn);
    if (settings_ != nullptr)
        choice_.setChecked(settings_->value(kSmoothKey, false).toBool());
}

void SmoothMotion::setOn(bool on) {
    if (choice_.isChecked() != on) {
        choice_.setChecked(on);  // comes back here through its signal
        return;
    }
    if (settings_ != nullptr && settings_->value(kSmoothKey, false).toBool() != on)
        settings_->setValue(kSmoothKey, on);
    on_ = on;
    if (on)
        return;
    // Back to a drawing at each tick: the last tick's state at once.
    frameTimer_.stop();
    showWaitingReadings();
    previousTick_ = lastTick_;
    drawAt(lastTick_);
}

void SmoothMotion::showTick(const PendulumState& now) {
    previousTick_ = lastTick_;
    lastTick_ = now;
    sinceTick_.start();
    if (on_ && now.running) {
        if (!frameTimer_.isActive())
            startFrames();
        return;
    }
    frameTimer_.stop();
    showWaitingReadings();
    previousTick_ = now;
    drawAt(now);
}

double SmoothMotion::shownAfterTickMs() const {
    if (!sinceTick_.isValid())
        return 0;
    const double tick = clock_.interval();
    const double since = std::min(double(sinceTick_.elapsed()), tick);
    return frameTimer_.isActive() ? since - tick : since;
}

// One frame per refresh of the screen (60 a second when it does not say), read
// when the frames start rather than at each of them.
void SmoothMotion::startFrames() {
    const QScreen* screen = screenOf_.screen();
    const qreal rate = screen != nullptr ? screen->refreshRate() : 0;
    frameTimer_.setInterval(
        std::max(1, static_cast<int>(std::lround(1000 / (rate >= 1 ? rate : 60)))));
    frameTimer_.start();
}

void SmoothMotion::drawBetweenTicks(double fraction) {
    showWaitingReadings();
    const PendulumState between = stateBetween(previousTick_, lastTick_, fraction);
    // A frame whose sphere has not moved by a pixel is not drawn, unless it
    // ends the way to the tick, whose own picture it must then be.
    const bool moved = sphereAt_(between) != drawnBob_;
    if (between.angle == drawnAngle_ || (!moved && fraction < 1))
        return;
    drawAt(between);
}

void SmoothMotion::drawAt(const PendulumState& state) {
    drawnAngle_ = state.angle;
    drawnBob_ = sphereAt_(state);
    draw_(state);
}

// While frames are drawn between ticks, the readings a tick changes (the
// stopwatch, the angle) wait for the next frame, a few milliseconds away, and
// are repainted with it: a tick then costs no repaint of its own. They are the
// tick's own numbers, shown with the picture that is still on its way to it.
void SmoothMotion::showReading(ReadoutLabel* label, const QString& text) {
    if (!frameTimer_.isActive()) {
        label->setText(text);
        return;
    }
    for (auto& [waiting, waitingText] : waitingReadings_) {
        if (waiting == label) {
            waitingText = text;
            return;
        }
    }
    waitingReadings_.emplace_back(label, text);
}

void SmoothMotion::showWaitingReadings() {
    for (const auto& [label, text] : waitingReadings_)
        label->setText(text);
    waitingReadings_.clear();
}
