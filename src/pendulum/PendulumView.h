// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QLabel>
#include <QWidget>

// The drag handle over the sphere: reports the mouse in its own pixel coordinates.
class SphereHandle : public QLabel {
    Q_OBJECT
  public:
    explicit SphereHandle(QWidget* parent);

  signals:
    void pressed(QPointF position, Qt::MouseButton button);
    void dragged(QPointF position, Qt::MouseButtons buttons);
    void released(QPointF position, Qt::MouseButton button);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class PendulumScene;

// The drawing surface of the pendulum scene: shows the scene's current picture,
// read where the scene draws it, so that a step costs no copy of its own. The
// sphere's handle lies over the sphere at rest: pulled with the left button it
// says where the sphere's centre goes, and letting go says so.
class PendulumView : public QWidget {
    Q_OBJECT
  public:
    explicit PendulumView(QWidget* parent);

    // The scene shown (none: the surface colour); it must outlive the view or
    // be replaced first. Repaints it whole.
    void showScene(const PendulumScene* scene);
    // Repaints the part `changed` of the scene's picture alone.
    void repaintArea(const QRegion& changed);
    const QImage& picture() const;
    SphereHandle* handle() const { return handle_; }

    // The handle centred on the sphere's centre, in the scene's pixels.
    void placeHandleOn(QPoint sphereCentre);
    // Where the pointer took the handle, in the handle's own pixels.
    QPoint grabPoint() const { return grab_; }

  signals:
    // The sphere pulled to a new centre, in the scene's pixels.
    void sphereDragged(float x, float y);
    void sphereReleased();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const PendulumScene* scene_ = nullptr;
    QPoint grab_;
    SphereHandle* handle_;
};
