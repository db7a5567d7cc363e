// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PendulumStage.h"

#include <QDir>
#include <QMenu>
#include <QTimer>

#include "app/SmoothMotion.h"
#include "app/StatusLine.h"
#include "pendulum/PendulumSetup.h"
#include "pendulum/Planet.h"
#include "pendulum/SphereDrag.h"
#include "ui/Platform.h"
#include "ui/ReadoutLabel.h"

// The set-up, platform, angle label and locale are held by reference and must outlive the stage.
// The photograph folder is held as a QString of its own.
PendulumStage::PendulumStage(const Context& context, QWidget* parent)
    : PendulumView(parent),
      setup_(context.setup),
      platform_(context.platform),
      photographFolder_(context.photographFolder),
      angleReading_(context.angleReading),
      locale_(context.locale) {
    // The smooth motion gets two callbacks: one draws a state, the other gives the sphere's pixel
    // position. It is a child of this stage.
    smooth_ = new SmoothMotion([this](const PendulumState& state) { drawPendulumAt(state); },
                               [this](const PendulumState& state) {
                                   const pendulum::PendulumPixels at = pixelsOf(state);
                                   return QPoint(at.bobX, at.bobY);
                               },
                               *this, context.clock, context.settings, this);
    pictureMenu_ = new QMenu(this);
    pictureMenu_->setObjectName(QStringLiteral("pictureMenu"));
    // The menu's only action belongs to the smooth motion.
    pictureMenu_->addAction(&smooth_->choice());
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { platform_.popUpMenu(*pictureMenu_, mapToGlobal(at)); });

    // The pointer, the pivot height and the rod length in pixels give an angle. The rod is turned
    // to it, so a drag never changes the length.
    connect(this, &PendulumView::sphereDragged, this, [this](float x, float y) {
        const int16_t pivotY = pendulum::pivotY(setup_.tallMast());
        const int length = pendulum::lengthPixels(setup_.pendulum().lengthM);
        setup_.dragRodTo(draggedAngle({x, y, pivotY, length}));
        placeHandleOnSphere();
    });
    // The set-up is the context object, so the connection goes when the set-up is destroyed.
    connect(this, &PendulumView::sphereReleased, &setup_, [this] { setup_.release(); });

    // The stage follows the set-up, whoever changed it.
    connect(&setup_, &PendulumSetup::placeChanged, this, &PendulumStage::rebuildBackground);
    connect(&setup_, &PendulumSetup::massChanged, this, &PendulumStage::showMass);
    // While the pendulum swings the handle is hidden, so it cannot be grabbed. showStopped shows
    // it again.
    connect(&setup_, &PendulumSetup::released, this, [this] { handle()->hide(); });
    connect(&setup_, &PendulumSetup::stopped, this, &PendulumStage::showStopped);
    connect(&setup_, &PendulumSetup::moved, this, &PendulumStage::redrawPendulum);

    // The set-up as it stands: its place, its sphere.
    rebuildBackground();
    // showMass must come before showTick, which draws with the sphere and shadow sprites. The
    // handle is placed last, once it has its picture.
    showMass(setup_.massPosition());
    smooth_->showTick(setup_.pendulum());
    placeHandleOnSphere();
}

PendulumStage::~PendulumStage() {
    // The view reads the scene, a member destroyed before the view's base class.
    showScene(nullptr);
}

void PendulumStage::explainOn(StatusLine& statusLine) {
    // The text is chosen each time the pointer enters, so it follows whether the set-up is
    // running.
    const auto explain = [this] {
        return setup_.running()
                   ? QStringLiteral("Il faut arrêter le pendule pour modifier l'amplitude")
                   : QStringLiteral(
                         "Utiliser la souris sur la figure pour écarter le pendule de "
                         "sa position d'équilibre");
    };
    statusLine.explain(this, explain);
    statusLine.explain(handle(), explain);
}

void PendulumStage::paintEvent(QPaintEvent* event) {
    if (scene_.pixelRatio() != devicePixelRatioF()) {
        // Moved to a screen of another pixel ratio: the scene is drawn anew for
        // it, once this paint is over, with the angle shown as it was.
        QTimer::singleShot(0, this, [this] {
            // Each paint at a wrong ratio queues one of these calls. The ratio is checked again
            // here, so only the first rebuilds the scene.
            if (scene_.pixelRatio() == devicePixelRatioF())
                return;
            const QString angle = angleReading_.text();
            rebuildBackground();
            redrawPendulum();
            // The saved text is given back through the smooth motion, which replaces the angle
            // that redrawPendulum has just formatted.
            smooth_->showReading(&angleReading_, angle);
        });
    }
    PendulumView::paintEvent(event);
}

QImage PendulumStage::loadPhotograph(const QString& fileName) {
    const QString path = QDir::toNativeSeparators(QDir(photographFolder_).filePath(fileName));
    QImage photograph;
    if (photograph.load(path))
        return photograph;
    // The same fatal path as the main window's: the full native path is reported, then the program
    // ends.
    platform_.message(this, ui::Icon::Critical, QStringLiteral("Erreur fatale"),
                      QStringLiteral("Le fichier ") + path +
                          QStringLiteral(" doit se trouver dans le même répertoire que "
                                         "l'application.\r\nCe n'est pas le cas actuellement: "
                                         "sortie de l'application."),
                      ui::Buttons::Ok);
    platform_.endProgram(EXIT_FAILURE);
    return {};
}

void PendulumStage::rebuildBackground() {
    const Planet& planet = planets()[static_cast<size_t>(setup_.placeIndex())];
    // Under the projector zoom the scene is drawn at the screen's pixel ratio.
    scene_.setPixelRatio(devicePixelRatioF());
    // The pivot height comes from the mast, so the background's mast and the rod drawn on it
    // agree.
    scene_.rebuildBackground(loadPhotograph(planet.photograph),
                             pendulum::pivotY(setup_.tallMast()));
    showScene(&scene_);
}

void PendulumStage::showMass(int position) {
    sphere_ =
        pendulum::keyedSprite(QImage(QStringLiteral(":/pictures/sphere%1.png").arg(position)));
    shadow_ =
        pendulum::keyedSprite(QImage(QStringLiteral(":/pictures/shadow%1.png").arg(position)));
    handle()->setPixmap(QPixmap::fromImage(sphere_));
}

void PendulumStage::redrawPendulum() {
    const PendulumState& now = setup_.pendulum();
    // The angle goes through the smooth motion, which may hold it until the next frame is drawn.
    smooth_->showReading(&angleReading_, pendulum::angleLabelText(now.angle, locale_));
    smooth_->showTick(now);
}

void PendulumStage::drawPendulumAt(const PendulumState& state) {
    // The state is turned into pixels at the current mast's pivot; only the changed region is
    // repainted.
    scene_.drawPendulum(pixelsOf(state), sphere_, shadow_);
    repaintArea(scene_.changedRegion());
}

// After redrawPendulum the reading is forced to 0°, then the handle, placed on the sphere, becomes
// draggable again.
void PendulumStage::showStopped() {
    redrawPendulum();
    placeHandleOnSphere();
    angleReading_.setText(QStringLiteral("0°"));
    handle()->show();
}

void PendulumStage::placeHandleOnSphere() {
    const pendulum::PendulumPixels at = pixelsOf(setup_.pendulum());
    placeHandleOn(QPoint(at.bobX, at.bobY));
}

pendulum::PendulumPixels PendulumStage::shownPendulum() const {
    return pixelsOf(setup_.pendulum());
}

// Drawing, the handle and the drag all go through this pivot, so the sphere, its handle and the
// pointer's angle stay in step when the mast changes.
pendulum::PendulumPixels PendulumStage::pixelsOf(const PendulumState& state) const {
    return pendulum::pendulumPixels(state, pendulum::pivotY(setup_.tallMast()));
}
