// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's pendulum side: parameter changes, the drag of the sphere,
// the release and stop, the stopwatch and the timer tick.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "app/feuilleP.h"

#include "pendulum/AngleWindow.h"
#include "pendulum/ParameterPanel.h"
#include "pendulum/PendulumView.h"
#include "pendulum/PeriodPanel.h"
#include "pendulum/Planet.h"
#include "ui/ClickableLabel.h"
#include "ui/UpDown.h"

// Ties the pendulum's controls and view to the lesson's PendulumSetup. The sphere handle's press,
// drag and release go to the set-up, and the set-up's signals redraw the background, the mass, the
// pendulum and the stop button, so the view changes only in answer to the set-up. A redraw either
// draws the state at once or, in smooth mode while running, stores the last two ticks and starts
// frameTimer_. The stopwatch buttons toggle or reset the lesson's stopwatch and then refresh their
// own labels.
void feuilleP::connectParameters() {
    PendulumSetup& setup = lesson_.setup();
    connect(Image3, &ClickableLabel::clicked, this, [this] { picparam->show(); });

    SphereHandle* handle = Picture1->handle();
    connect(handle, &SphereHandle::pressed, this, &feuilleP::Image1_MouseDown);
    connect(handle, &SphereHandle::dragged, this, &feuilleP::Image1_MouseMove);
    connect(handle, &SphereHandle::released, this, [this] { Image1_MouseUp(); });

    // The view follows the set-up, whoever changed it.
    connect(&setup, &PendulumSetup::placeChanged, this, &feuilleP::rebuildBackground);
    connect(&setup, &PendulumSetup::massChanged, this, &feuilleP::showMass);
    connect(&setup, &PendulumSetup::released, this, &feuilleP::showReleased);
    connect(&setup, &PendulumSetup::stopped, this, &feuilleP::showStopped);
    connect(&setup, &PendulumSetup::moved, this, &feuilleP::redrawPendulum);
}

void feuilleP::rebuildBackground() {
    const PendulumSetup& setup = lesson_.setup();
    // placeIndex is cast to size_t and used as an index with no check here, so it must lie within
    // planets().
    const Planet& planet = planets()[static_cast<size_t>(setup.placeIndex())];
    // Under the projector zoom the scene is drawn at the screen's pixel ratio.
    scene_.setPixelRatio(devicePixelRatioF());
    scene_.rebuildBackground(loadPhotograph(planet.photograph), setup.pendulum().pivotY);
    Picture1->showScene(&scene_);
}

void feuilleP::showMass(int position) {
    loadMassPictures(position);
    Picture1->handle()->setPixmap(QPixmap::fromImage(sphere_));
}

void feuilleP::loadMassPictures(int position) {
    // The mass position picks the sprite pair by file name: position 2 loads sphere2.png and
    // shadow2.png from the resources.
    sphere_ = scene::keyedSprite(QImage(QStringLiteral(":/pictures/sphere%1.png").arg(position)));
    shadow_ = scene::keyedSprite(QImage(QStringLiteral(":/pictures/shadow%1.png").arg(position)));
}

void feuilleP::redrawPendulum() {
    const PendulumState& now = lesson_.setup().pendulum();
    Labelangle->setText(scene::angleLabelText(now.angle));
    // The previous and the latest state are kept side by side, and sinceTick_ restarts at each
    // running tick, for the frame timer to use between ticks.
    previousTick_ = lastTick_;
    lastTick_ = now;
    if (smooth_ && now.running) {
        sinceTick_.start();
        if (!frameTimer_.isActive())
            frameTimer_.start();
        return;
    }
    // Without smoothing, or once the pendulum has stopped, the timer stops and both stored ticks
    // equal the current state, and the pendulum is drawn at once.
    frameTimer_.stop();
    previousTick_ = now;
    drawPendulumAt(now);
}

void feuilleP::drawPendulumAt(const PendulumState& state) {
    drawnAngle_ = state.angle;
    drawnBob_ = QPoint(state.bobX, state.bobY);
    // Only the area that drawPendulum returns is repainted.
    Picture1->repaintArea(scene_.drawPendulum(state, sphere_, shadow_));
}

void feuilleP::placeHandleOnSphere() {
    SphereHandle* handle = Picture1->handle();
    const PendulumState& pendulum = lesson_.setup().pendulum();
    // The handle is centred on the bob: a 32-pixel handle with the bob at (200, 150) goes to (184,
    // 134).
    handle->move(pendulum.bobX - handle->width() / 2, pendulum.bobY - handle->height() / 2);
}

void feuilleP::Commandstop_Click() {
    lesson_.setup().stop();
}

void feuilleP::showStopped() {
    Commandstop->hide();
    redrawPendulum();
    placeHandleOnSphere();
    // The label is set to 0° after redrawPendulum has already written the state's angle into it.
    Labelangle->setText(QStringLiteral("0°"));
    Picture1->handle()->show();
}

void feuilleP::Image1_MouseUp() {
    lesson_.setup().release();
}

void feuilleP::showReleased() {
    // The lesson has restarted the period meter.
    if (!Frameperiode->isHidden())
        Frameperiode->refresh();
    Commandstop->show();
    Picture1->handle()->hide();
}

void feuilleP::Image1_MouseDown(QPointF position, Qt::MouseButton button) {
    if (button != Qt::LeftButton)
        return;
    // The grab point inside the handle is kept, rounded to whole pixels, so that the drag keeps
    // the same offset from the pointer.
    grabX_ = static_cast<int16_t>(std::nearbyint(position.x()));
    grabY_ = static_cast<int16_t>(std::nearbyint(position.y()));
}

void feuilleP::Image1_MouseMove(QPointF position, Qt::MouseButtons buttons) {
    // The whole button set must equal the left button, so a drag with left and right held together
    // is ignored.
    if (buttons != Qt::LeftButton)
        return;
    SphereHandle* handle = Picture1->handle();
    // Handle position plus pointer position, minus the grab point, plus 16: with the handle at
    // (100, 50), grabbed at (10, 12) and now at (14, 12), the sphere is dragged to (120, 66).
    lesson_.setup().dragSphereTo(static_cast<float>(position.x()) + handle->x() - grabX_ + 16,
                                 static_cast<float>(position.y()) + handle->y() - grabY_ + 16);
    placeHandleOnSphere();
}

void feuilleP::Command3_Click() {
    // The pendulum is stopped first; the release at the chosen angle happens only if the dialog
    // calls back.
    Commandstop_Click();
    AngleWindow dialog(
        dialogAngleDeg_, [this](double angle) { lesson_.setup().releaseAt(angle); }, this);
    showModal(dialog);
}

void feuilleP::showStopwatchTime() {
    labelchro->setText(stopwatch::displayText(lesson_.stopwatch()));
}

void feuilleP::showTick() {
    if (!Frameperiode->isHidden())
        Frameperiode->refresh();
}

void feuilleP::showMarret() {
    const bool running = lesson_.stopwatch().running;
    // A running stopwatch offers "Arrêt" on a yellow button, a stopped one "Marche" on a green
    // button.
    marret->setText(running ? QStringLiteral("Arrêt") : QStringLiteral("Marche"));
    marret->setStyleSheet(
        running ? QStringLiteral("background-color: rgb(255,233,100); border: 1px solid gray;")
                : QStringLiteral("background-color: rgb(128,255,128); border: 1px solid gray;"));
}

void feuilleP::marret_Click() {
    // The label is refreshed after the toggle, because it reads the stopwatch's new running state.
    lesson_.toggleStopwatch();
    showMarret();
}

void feuilleP::RAZ_Click() {
    lesson_.resetStopwatch();
    labelchro->setText(stopwatch::resetText());
}
