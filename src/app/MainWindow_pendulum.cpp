// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's pendulum: the scene drawn as the set-up changes, the
// sphere's handle and the smooth motion.
#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QPushButton>

#include "app/MainWindow.h"
#include "app/SmoothMotion.h"
#include "app/StatusLine.h"
#include "app/TablePanelHolder.h"
#include "pendulum/PendulumView.h"
#include "pendulum/PeriodPanel.h"
#include "pendulum/Planet.h"

// smooth_ is dereferenced for the menu's action, so it must exist before this runs. Everything
// else here only connects signals, so the order of the connections does not matter.
void MainWindow::connectPendulum() {
    PendulumSetup& setup = lesson_.setup();
    pictureMenu_ = new QMenu(this);
    pictureMenu_->setObjectName(QStringLiteral("pictureMenu"));
    pictureMenu_->addAction(&smooth_->choice());
    pendulumView_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The request gives a point in the view's coordinates; mapToGlobal turns it into the screen
    // point the menu pops up at.
    connect(pendulumView_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        platform_.popUpMenu(*pictureMenu_, pendulumView_->mapToGlobal(at));
    });

    // Each drag move goes through the set-up first. The handle is then placed on the set-up's
    // sphere, not on the pointer.
    connect(pendulumView_, &PendulumView::sphereDragged, this, [this](float x, float y) {
        lesson_.setup().dragSphereTo(x, y);
        placeHandleOnSphere();
    });
    // The set-up is the connection's context object, so the connection goes when the set-up is
    // destroyed.
    connect(pendulumView_, &PendulumView::sphereReleased, &setup, [&setup] { setup.release(); });
    // The text is chosen each time it is asked for, so it matches whether the pendulum is running
    // at that moment.
    const auto explainPicture = [this] {
        return lesson_.setup().running()
                   ? QStringLiteral("Il faut arrêter le pendule pour modifier l'amplitude")
                   : QStringLiteral(
                         "Utiliser la souris sur la figure pour écarter le pendule de "
                         "sa position d'équilibre");
    };
    statusLine_->explain(pendulumView_, explainPicture);
    statusLine_->explain(pendulumView_->handle(), explainPicture);

    // The view follows the set-up, whoever changed it.
    connect(&setup, &PendulumSetup::placeChanged, this, &MainWindow::rebuildBackground);
    connect(&setup, &PendulumSetup::massChanged, this, &MainWindow::showMass);
    connect(&setup, &PendulumSetup::released, this, &MainWindow::showReleased);
    connect(&setup, &PendulumSetup::stopped, this, &MainWindow::showStopped);
    // The set-up's moves are not drawn directly: redrawPendulum hands both the angle and the state
    // to the smooth motion.
    connect(&setup, &PendulumSetup::moved, this, &MainWindow::redrawPendulum);
}

// A missing photograph is fatal: the user is told the full native path, then the program ends with
// EXIT_FAILURE. The empty image is returned only if endProgram comes back.
QImage MainWindow::loadPhotograph(const QString& fileName) {
    const QString path = QDir::toNativeSeparators(QDir(programFolder()).filePath(fileName));
    QImage photograph;
    if (photograph.load(path))
        return photograph;
    platform_.message(this, ui::Icon::Critical, QStringLiteral("Erreur fatale"),
                      QStringLiteral("Le fichier ") + path +
                          QStringLiteral(" doit se trouver dans le même répertoire que "
                                         "l'application.\r\nCe n'est pas le cas actuellement: "
                                         "sortie de l'application."),
                      ui::Buttons::Ok);
    platform_.endProgram(EXIT_FAILURE);
    return {};
}

void MainWindow::rebuildBackground() {
    const PendulumSetup& setup = lesson_.setup();
    // The set-up's place index picks the planet, whose entry names the photograph file.
    const Planet& planet = planets()[static_cast<size_t>(setup.placeIndex())];
    // Under the projector zoom the scene is drawn at the screen's pixel ratio.
    scene_.setPixelRatio(devicePixelRatioF());
    // The background is rebuilt with the pendulum's pivot height, so the mast drawn matches where
    // the rod hangs.
    scene_.rebuildBackground(loadPhotograph(planet.photograph), setup.pendulum().pivotY);
    pendulumView_->showScene(&scene_);
}

// The position picks numbered resources: for example, 2 loads sphere2.png and shadow2.png. The
// handle gets the same sphere image, so dragging it looks like dragging the sphere.
void MainWindow::showMass(int position) {
    sphere_ =
        pendulum::keyedSprite(QImage(QStringLiteral(":/pictures/sphere%1.png").arg(position)));
    shadow_ =
        pendulum::keyedSprite(QImage(QStringLiteral(":/pictures/shadow%1.png").arg(position)));
    pendulumView_->handle()->setPixmap(QPixmap::fromImage(sphere_));
}

void MainWindow::redrawPendulum() {
    const PendulumState& now = lesson_.setup().pendulum();
    smooth_->showReading(angleReading_, pendulum::angleLabelText(now.angle, readingLocale_));
    smooth_->showTick(now);
}

void MainWindow::drawPendulumAt(const PendulumState& state) {
    // Only the region the scene reports as changed is repainted, not the whole view.
    scene_.drawPendulum(state, sphere_, shadow_);
    pendulumView_->repaintArea(scene_.changedRegion());
}

// The angle is written as 0° directly, after redrawPendulum, so the label ends up with this text
// rather than the formatted angle.
void MainWindow::showStopped() {
    stopButton_->hide();
    redrawPendulum();
    placeHandleOnSphere();
    angleReading_->setText(QStringLiteral("0°"));
    // The handle is shown only once the pendulum stops; showReleased hides it while the pendulum
    // swings.
    pendulumView_->handle()->show();
}

void MainWindow::placeHandleOnSphere() {
    const PendulumState& pendulum = lesson_.setup().pendulum();
    pendulumView_->placeHandleOn(QPoint(pendulum.bobX, pendulum.bobY));
}

void MainWindow::showReleased() {
    // The lesson has restarted the period meter.
    if (!periodPanel_->isHidden())
        periodPanel_->refresh();
    stopButton_->show();
    pendulumView_->handle()->hide();
}

// When the period meter is not allowed, the box is unchecked before it is disabled, so the panel
// does not stay open with no way to close it.
void MainWindow::showExerciseAids() {
    const ExerciseAids& aids = lesson_.exercise().aids;
    const auto show = [](auto* control, bool allowed) {
        control->setEnabled(allowed);
        control->setStatusTip(allowed ? QString() : QString::fromUtf16(kAidTurnedOffTip));
    };
    auto* periodCheck = findChild<QCheckBox*>(QStringLiteral("periodCheck"));
    if (!aids.periodMeter)
        periodCheck->setChecked(false);  // hides the panel and its « Noter »
    show(periodCheck, aids.periodMeter);
    // The tooltip copies the status tip, so it is empty when the aid is allowed.
    periodCheck->setToolTip(periodCheck->statusTip());
    tablePanelHolder_->showStatisticsAllowed();
}
