// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/PendulumView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <cstdint>

#include "pendulum/PendulumScene.h"

SphereHandle::SphereHandle(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("Image1"));
    setFixedSize(PendulumScene::kSpriteSize, PendulumScene::kSpriteSize);
    setCursor(Qt::OpenHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(QStringLiteral("Sphère du pendule"));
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
    // A click on the picture (to drag the sphere) takes the keyboard's focus
    // from the control that had it: keys typed next never go to the table's
    // active cell behind the pupil's back.
    setFocusPolicy(Qt::ClickFocus);
    connect(handle_, &SphereHandle::pressed, this, [this](QPointF at, Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            grab_ = QPoint(static_cast<int16_t>(std::nearbyint(at.x())),
                           static_cast<int16_t>(std::nearbyint(at.y())));
    });
    connect(handle_, &SphereHandle::dragged, this, [this](QPointF at, Qt::MouseButtons buttons) {
        if (buttons != Qt::LeftButton)
            return;
        // The point taken keeps its place under the pointer: the centre moves
        // as the pointer does, from where it was when the sphere was taken.
        const int half = handle_->width() / 2;
        emit sphereDragged(static_cast<float>(at.x()) + handle_->x() - grab_.x() + half,
                           static_cast<float>(at.y()) + handle_->y() - grab_.y() + half);
    });
    connect(handle_, &SphereHandle::released, this, [this] { emit sphereReleased(); });
}

void PendulumView::placeHandleOn(QPoint sphereCentre) {
    handle_->move(sphereCentre.x() - handle_->width() / 2,
                  sphereCentre.y() - handle_->height() / 2);
}

void PendulumView::showScene(const PendulumScene* scene) {
    scene_ = scene;
    update();
}

const QImage& PendulumView::picture() const {
    static const QImage none;
    return scene_ != nullptr ? scene_->picture() : none;
}

void PendulumView::repaintArea(const QRegion& changed) {
    if (picture().devicePixelRatio() == 1) {
        update(changed & rect());
        return;
    }
    // At a fractional pixel ratio the screen pixels at the rectangle's edges are
    // shared with its neighbours: repaint one scene pixel more all round.
    update(changed.boundingRect().adjusted(-1, -1, 1, 1) & rect());
}

void PendulumView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QImage& shown = picture();
    const QRect area = event->rect();
    if (!QRectF(QPointF(0, 0), shown.deviceIndependentSize()).contains(area))
        p.fillRect(area, pendulum::kSurfaceColour);
    if (shown.devicePixelRatio() == 1) {
        // Around a slanted rod the event's region is bands holding far fewer
        // pixels than the rectangle around them. Each is copied under a clip of
        // its own: under a clip of one rectangle the painter copies rows
        // straight, whereas a clip of many goes span by span and, past 96
        // rows, hands the spans to worker threads, whose waking costs more
        // than the copy.
        for (const QRect& band : event->region()) {
            p.setClipRect(band);
            p.drawImage(band.topLeft(), shown, band);
        }
    } else {
        // Drawn pixel for pixel at the screen's ratio; the paint event's clip keeps
        // the copy to the area that changed.
        p.drawImage(QPointF(0, 0), shown);
    }
}
