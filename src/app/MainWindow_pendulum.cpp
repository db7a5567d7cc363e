// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's other windows and its pendulum: the scene drawn as the
// set-up changes, the sphere's handle, the smooth motion, and the windows
// opened from the window's commands.
#include <QCursor>
#include <QDir>
#include <QMenu>
#include <QPushButton>

#include "app/MainWindow.h"
#include "app/SmoothMotion.h"
#include "app/StatusLine.h"
#include "calculator/Machine.h"
#include "grapher/GraphWindow.h"
#include "grapher/ModellingWindow.h"
#include "help/HelpFiles.h"
#include "help/HelpWindow.h"
#include "laboratory/Laboratory.h"
#include "pendulum/AngleWindow.h"
#include "pendulum/PendulumView.h"
#include "pendulum/PeriodPanel.h"
#include "pendulum/Planet.h"
#include "printing/PrintWindow.h"
#include "table/CopyMenu.h"
#include "ui/FitOnScreen.h"

void MainWindow::connectPendulum() {
    PendulumSetup& setup = lesson_.setup();
    smooth_ = new SmoothMotion([this](const PendulumState& state) { drawPendulumAt(state); }, *this,
                               lesson_.clock(), options_.settings, this);
    pictureMenu_ = new QMenu(this);
    pictureMenu_->addAction(&smooth_->choice());
    pendulumView_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pendulumView_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        platform_.popUpMenu(*pictureMenu_, pendulumView_->mapToGlobal(at));
    });

    connect(pendulumView_, &PendulumView::sphereDragged, this, [this](float x, float y) {
        lesson_.setup().dragSphereTo(x, y);
        const PendulumState& pendulum = lesson_.setup().pendulum();
        pendulumView_->placeHandleOn(QPoint(pendulum.bobX, pendulum.bobY));
    });
    connect(pendulumView_, &PendulumView::sphereReleased, &setup, [&setup] { setup.release(); });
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
    connect(&setup, &PendulumSetup::moved, this, &MainWindow::redrawPendulum);
}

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
    const Planet& planet = planets()[static_cast<size_t>(setup.placeIndex())];
    // Under the projector zoom the scene is drawn at the screen's pixel ratio.
    scene_.setPixelRatio(devicePixelRatioF());
    scene_.rebuildBackground(loadPhotograph(planet.photograph), setup.pendulum().pivotY);
    pendulumView_->showScene(&scene_);
}

void MainWindow::showMass(int position) {
    sphere_ = scene::keyedSprite(QImage(QStringLiteral(":/pictures/sphere%1.png").arg(position)));
    shadow_ = scene::keyedSprite(QImage(QStringLiteral(":/pictures/shadow%1.png").arg(position)));
    pendulumView_->handle()->setPixmap(QPixmap::fromImage(sphere_));
}

void MainWindow::redrawPendulum() {
    const PendulumState& now = lesson_.setup().pendulum();
    smooth_->showReading(angleReading_, scene::angleLabelText(now.angle, readingLocale_));
    smooth_->showTick(now);
}

void MainWindow::drawPendulumAt(const PendulumState& state) {
    scene_.drawPendulum(state, sphere_, shadow_);
    pendulumView_->repaintArea(scene_.changedRegion());
}

void MainWindow::stopPendulum() {
    lesson_.setup().stop();
}

void MainWindow::showStopped() {
    stopButton_->hide();
    redrawPendulum();
    const PendulumState& pendulum = lesson_.setup().pendulum();
    pendulumView_->placeHandleOn(QPoint(pendulum.bobX, pendulum.bobY));
    angleReading_->setText(QStringLiteral("0°"));
    pendulumView_->handle()->show();
}

void MainWindow::showReleased() {
    // The lesson has restarted the period meter.
    if (!periodPanel_->isHidden())
        periodPanel_->refresh();
    stopButton_->show();
    pendulumView_->handle()->hide();
}

void MainWindow::defineAngle() {
    stopPendulum();
    AngleWindow dialog(
        dialogAngleDeg_, [this](double angle) { lesson_.setup().releaseAt(angle); }, this);
    platform_.showModal(dialog);
}

void MainWindow::showCalculator() {
    Machine machine(lesson_.calculator(), lesson_.table(), platform_, this);
    machine.useAsCalculator();
    platform_.showModal(machine);
}

void MainWindow::showCopyMenu() {
    platform_.popUpMenu(*copyMenu_->menu, QCursor::pos());
}

void MainWindow::showPrintWindow() {
    PrintWindow window(printer(), platform_, scene_.standardPicture(), this);
    platform_.showModal(window);
}

void MainWindow::showGraph() {
    GraphWindow window(lesson_.table(), printer(), platform_, this);
    platform_.showModal(window);
    // The report draws the graph and fits the law the pupil last chose.
    lesson_.setLastGraph(window.choice());
    if (window.modelChoice())
        lesson_.setLastModel(*window.modelChoice());
}

void MainWindow::showModelling() {
    ModellingWindow window(lesson_.table(), printer(), platform_, 0, 1, this);
    platform_.showModal(window);
    if (const auto fitted = window.modelChoice())
        lesson_.setLastModel(*fitted);
}

void MainWindow::showUserGuide() {
    showHelp(false);
}

void MainWindow::showCourse() {
    showHelp(true);
}

void MainWindow::showHelp(bool course) {
    const help::Book book = course ? help::Book::Course : help::Book::UserGuide;
    const QString path = help::filePath(programFolder(), book);
    std::optional<QString> problem = help::fileProblem(path);
    std::optional<HelpWindow> window;
    if (!problem) {
        window.emplace(path, help::homePage(book), printer(), platform_, this);
        if (!window->isReady())
            problem = help::unreadableMessage(path);
    }
    if (problem) {
        platform_.message(this, ui::Icon::Warning, help::messageTitle(), *problem, ui::Buttons::Ok);
        return;
    }
    platform_.showModal(*window);
}

void MainWindow::openLaboratory() {
    if (laboratory_ == nullptr) {
        laboratory_ = new Laboratory(lesson_, platform_, printer(), this);
        ui::fitOnScreen(*laboratory_);
    }
    platform_.showWindow(*laboratory_);
}
