#include "pendulum/PendulumView.h"

#include <QMouseEvent>
#include <QPainter>

#include "pendulum/PendulumScene.h"

SphereHandle::SphereHandle(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("Image1"));
    setFixedSize(PendulumScene::kSpriteSize, PendulumScene::kSpriteSize);
    setCursor(Qt::OpenHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(QStringLiteral("Sphère du tavorin"));
}

void SphereHandle::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->position(), event->button());
}

void SphereHandle::mouseMoveEvent(QMouseEvent* event) {
    emit dragged(event->position(), event->buttons());
}

void SphereHandle::mouseReleaseEvent(QMouseEvent* event) {
    emit released(event->position(), event->button());
}

PendulumView::PendulumView(QWidget* parent) : QWidget(parent), handle_(new SphereHandle(this)) {
    setObjectName(QStringLiteral("Picture1"));
    setFixedSize(PendulumScene::kWidth, PendulumScene::kHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PendulumView::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void PendulumView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), scene::kSurfaceColour);
    p.drawImage(0, 0, picture_);
}
