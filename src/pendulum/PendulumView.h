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

// The drawing surface of the pendulum scene: shows the scene's current picture.
class PendulumView : public QWidget {
    Q_OBJECT
  public:
    explicit PendulumView(QWidget* parent);

    void setPicture(const QImage& picture);
    // Takes the rectangle `changed` of a picture of the same size as the one
    // shown and repaints that rectangle alone.
    void updatePicture(const QImage& picture, const QRect& changed);
    const QImage& picture() const { return picture_; }
    SphereHandle* handle() const { return handle_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_;
    SphereHandle* handle_;
};
