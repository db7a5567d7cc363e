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
// read where the scene draws it, so that a step costs no copy of its own.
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

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const PendulumScene* scene_ = nullptr;
    SphereHandle* handle_;
};
