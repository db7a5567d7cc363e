// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's « Animation fluide »: between two ticks of the swing the
// scene is drawn at the screen's refresh rate, from the states of the last two
// ticks. The motion, its ticks, the stopwatch and every number shown go from
// tick to tick as without it.
#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <cmath>

#include "app/MainWindow.h"

#include "pendulum/PendulumView.h"

namespace {
const QString kSmoothKey = QStringLiteral("animationFluide");
}  // namespace

void MainWindow::buildSmoothMotion() {
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, &MainWindow::drawSmoothFrame);

    pictureMenu_ = new QMenu(this);
    QAction* smooth = pictureMenu_->addAction(QStringLiteral("Animation fluide"));
    smooth->setObjectName(QStringLiteral("animationFluide"));
    smooth->setCheckable(true);
    connect(smooth, &QAction::toggled, this, &MainWindow::setSmoothMotion);
    pendulumView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pendulumView, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        platform_.popUpMenu(*pictureMenu_, pendulumView->mapToGlobal(at));
    });
    if (options_.settings != nullptr)
        smooth->setChecked(options_.settings->value(kSmoothKey, false).toBool());
}

void MainWindow::setSmoothMotion(bool on) {
    if (QAction* action = pictureMenu_->findChild<QAction*>(QStringLiteral("animationFluide"));
        action != nullptr && action->isChecked() != on) {
        action->setChecked(on);  // comes back here through its signal
        return;
    }
    if (options_.settings != nullptr && options_.settings->value(kSmoothKey, false).toBool() != on)
        options_.settings->setValue(kSmoothKey, on);
    smooth_ = on;
    if (on)
        return;
    // Back to a drawing at each tick: the last tick's state at once.
    frameTimer_.stop();
    showWaitingReadings();
    previousTick_ = lastTick_;
    drawPendulumAt(lastTick_);
}

// One frame per refresh of the screen (60 a second when it does not say), read
// when the frames start rather than at each of them.
void MainWindow::startSmoothFrames() {
    const qreal rate = screen() != nullptr ? screen()->refreshRate() : 0;
    frameTimer_.setInterval(
        std::max(1, static_cast<int>(std::lround(1000 / (rate >= 1 ? rate : 60)))));
    frameTimer_.start();
}

void MainWindow::drawSmoothFrame() {
    drawBetweenTicks(static_cast<double>(sinceTick_.elapsed()) / lesson_.clock().interval());
}

void MainWindow::drawBetweenTicks(double fraction) {
    showWaitingReadings();
    const PendulumState between = stateBetween(previousTick_, lastTick_, fraction);
    // A frame whose sphere has not moved by a pixel is not drawn, unless it
    // ends the way to the tick, whose own picture it must then be.
    const bool moved = between.bobX != drawnBob_.x() || between.bobY != drawnBob_.y();
    if (between.angle == drawnAngle_ || (!moved && fraction < 1))
        return;
    drawPendulumAt(between);
}

// While frames are drawn between ticks, the readings a tick changes (the
// stopwatch, the angle) wait for the next frame, a few milliseconds away, and
// are repainted with it: a tick then costs no repaint of its own. They are the
// tick's own numbers, shown with the picture that is still on its way to it.
void MainWindow::showReading(ReadoutLabel* label, const QString& text) {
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

void MainWindow::showWaitingReadings() {
    for (const auto& [label, text] : waitingReadings_)
        label->setText(text);
    waitingReadings_.clear();
}
