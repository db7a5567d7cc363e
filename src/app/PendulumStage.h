// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

#include "pendulum/PendulumScene.h"
#include "pendulum/PendulumView.h"

class PendulumSetup;
class QMenu;
class QSettings;
class QTimer;
class ReadingLocale;
class ReadoutLabel;
class SmoothMotion;
class StatusLine;
namespace ui {
class Platform;
}

// The pendulum's stage (`Picture1`): the scene drawn from the set-up as it
// changes, the place's photograph behind it, the sphere's sprites and its
// handle, the smooth motion between ticks and the picture's own menu
// (« Animation fluide »). It reads the set-up and changes it only through its
// operations (a drag turns the rod, letting go releases it).
class PendulumStage : public PendulumView {
    Q_OBJECT
  public:
    struct Context {
        PendulumSetup& setup;
        ui::Platform& platform;
        // The lesson's clock, whose interval is a tick.
        const QTimer& clock;
        // Where « Animation fluide » is remembered (none: for this run only).
        QSettings* settings;
        // The folder holding the places' photographs.
        QString photographFolder;
        // The angle's reading beside the picture, written in this locale.
        ReadoutLabel& angleReading;
        const ReadingLocale& locale;
    };

    PendulumStage(const Context& context, QWidget* parent);
    ~PendulumStage() override;

    const PendulumScene& scene() const { return scene_; }
    // « Animation fluide », which the stopwatch's reading follows too.
    SmoothMotion& smoothMotion() { return *smooth_; }
    // The picture's menu (right button) that offers it.
    QMenu* pictureMenu() const { return pictureMenu_; }
    // Explains the picture and the sphere on the status line as the pointer
    // enters them: how to set the amplitude, or that the pendulum must stop first.
    void explainOn(StatusLine& statusLine);
    // The set-up's pendulum as the picture shows it: the hinge and the sphere.
    pendulum::PendulumPixels shownPendulum() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void rebuildBackground();
    void showMass(int position);
    void showStopped();
    void placeHandleOnSphere();
    void redrawPendulum();
    void drawPendulumAt(const PendulumState& state);
    // Where a state of the set-up's pendulum stands in the picture, at its mast.
    pendulum::PendulumPixels pixelsOf(const PendulumState& state) const;
    QImage loadPhotograph(const QString& fileName);

    PendulumSetup& setup_;
    ui::Platform& platform_;
    const QString photographFolder_;
    ReadoutLabel& angleReading_;
    const ReadingLocale& locale_;
    PendulumScene scene_;
    QImage sphere_;
    QImage shadow_;
    SmoothMotion* smooth_ = nullptr;
    QMenu* pictureMenu_ = nullptr;
};
