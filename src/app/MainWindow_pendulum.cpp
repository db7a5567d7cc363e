// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's pendulum side: parameter changes, the drag of the sphere,
// the release and stop, the stopwatch and the timer tick.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "app/MainWindow.h"

#include "pendulum/AngleWindow.h"
#include "pendulum/ParameterPanel.h"
#include "pendulum/PendulumView.h"
#include "pendulum/PeriodPanel.h"
#include "pendulum/Planet.h"
#include "ui/ClickableLabel.h"
#include "ui/UpDown.h"

void MainWindow::connectParameters() {
    PendulumSetup& setup = lesson_.setup();
    connect(parametersPicture, &ClickableLabel::clicked, this, [this] { parameterPanel->show(); });

    SphereHandle* handle = pendulumView->handle();
    connect(handle, &SphereHandle::pressed, this, &MainWindow::grabSphere);
    connect(handle, &SphereHandle::dragged, this, &MainWindow::dragSphere);
    connect(handle, &SphereHandle::released, this, [this] { releaseSphere(); });

    // The view follows the set-up, whoever changed it.
    connect(&setup, &PendulumSetup::placeChanged, this, &MainWindow::rebuildBackground);
    connect(&setup, &PendulumSetup::massChanged, this, &MainWindow::showMass);
    connect(&setup, &PendulumSetup::released, this, &MainWindow::showReleased);
    connect(&setup, &PendulumSetup::stopped, this, &MainWindow::showStopped);
    connect(&setup, &PendulumSetup::moved, this, &MainWindow::redrawPendulum);
}

void MainWindow::rebuildBackground() {
    const PendulumSetup& setup = lesson_.setup();
    const Planet& planet = planets()[static_cast<size_t>(setup.placeIndex())];
    // Under the projector zoom the scene is drawn at the screen's pixel ratio.
    scene_.setPixelRatio(devicePixelRatioF());
    scene_.rebuildBackground(loadPhotograph(planet.photograph), setup.pendulum().pivotY);
    pendulumView->showScene(&scene_);
}

void MainWindow::showMass(int position) {
    loadMassPictures(position);
    pendulumView->handle()->setPixmap(QPixmap::fromImage(sphere_));
}

void MainWindow::loadMassPictures(int position) {
    sphere_ = scene::keyedSprite(QImage(QStringLiteral(":/pictures/sphere%1.png").arg(position)));
    shadow_ = scene::keyedSprite(QImage(QStringLiteral(":/pictures/shadow%1.png").arg(position)));
}

void MainWindow::redrawPendulum() {
    const PendulumState& now = lesson_.setup().pendulum();
    previousTick_ = lastTick_;
    lastTick_ = now;
    if (smooth_ && now.running) {
        showReading(angleReading, scene::angleLabelText(now.angle, readingLocale_));
        sinceTick_.start();
        if (!frameTimer_.isActive())
            startSmoothFrames();
        return;
    }
    frameTimer_.stop();
    showWaitingReadings();
    angleReading->setText(scene::angleLabelText(now.angle, readingLocale_));
    previousTick_ = now;
    drawPendulumAt(now);
}

void MainWindow::drawPendulumAt(const PendulumState& state) {
    drawnAngle_ = state.angle;
    drawnBob_ = QPoint(state.bobX, state.bobY);
    scene_.drawPendulum(state, sphere_, shadow_);
    pendulumView->repaintArea(scene_.changedRegion());
}

void MainWindow::placeHandleOnSphere() {
    SphereHandle* handle = pendulumView->handle();
    const PendulumState& pendulum = lesson_.setup().pendulum();
    handle->move(pendulum.bobX - handle->width() / 2, pendulum.bobY - handle->height() / 2);
}

void MainWindow::stopPendulum() {
    lesson_.setup().stop();
}

void MainWindow::showStopped() {
    stopButton->hide();
    redrawPendulum();
    placeHandleOnSphere();
    angleReading->setText(QStringLiteral("0°"));
    pendulumView->handle()->show();
}

void MainWindow::releaseSphere() {
    lesson_.setup().release();
}

void MainWindow::showReleased() {
    // The lesson has restarted the period meter.
    if (!periodPanel->isHidden())
        periodPanel->refresh();
    stopButton->show();
    pendulumView->handle()->hide();
}

void MainWindow::grabSphere(QPointF position, Qt::MouseButton button) {
    if (button != Qt::LeftButton)
        return;
    grabX_ = static_cast<int16_t>(std::nearbyint(position.x()));
    grabY_ = static_cast<int16_t>(std::nearbyint(position.y()));
}

void MainWindow::dragSphere(QPointF position, Qt::MouseButtons buttons) {
    if (buttons != Qt::LeftButton)
        return;
    SphereHandle* handle = pendulumView->handle();
    lesson_.setup().dragSphereTo(static_cast<float>(position.x()) + handle->x() - grabX_ + 16,
                                 static_cast<float>(position.y()) + handle->y() - grabY_ + 16);
    placeHandleOnSphere();
}

void MainWindow::defineAngle() {
    stopPendulum();
    AngleWindow dialog(
        dialogAngleDeg_, [this](double angle) { lesson_.setup().releaseAt(angle); }, this);
    showModal(dialog);
}

void MainWindow::showStopwatchTime() {
    showReading(stopwatchReading, stopwatch::displayText(lesson_.stopwatch(), readingLocale_));
}

void MainWindow::showTick() {
    if (!periodPanel->isHidden())
        periodPanel->refresh();
}

void MainWindow::showStopwatchButton() {
    const bool running = lesson_.stopwatch().running;
    startStopButton->setText(running ? QStringLiteral("Arrêt") : QStringLiteral("Marche"));
    startStopButton->setStyleSheet(
        running ? QStringLiteral("background-color: rgb(255,233,100); border: 1px solid gray;")
                : QStringLiteral("background-color: rgb(128,255,128); border: 1px solid gray;"));
}

void MainWindow::toggleStopwatch() {
    lesson_.toggleStopwatch();
    showStopwatchButton();
}

void MainWindow::resetStopwatch() {
    lesson_.resetStopwatch();
    showReading(stopwatchReading, stopwatch::resetText());
}
