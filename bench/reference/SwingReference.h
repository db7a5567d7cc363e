// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <cmath>

// The floor a swing is measured against: the smallest Qt program that shows a
// 404 x 456 picture with one moving circle, written as anyone would, with no
// care for speed and none of the program's own code. Each step moves the
// circle along a swing and repaints the whole picture.
class SwingReference : public QWidget {
  public:
    static constexpr int kWidth = 404;
    static constexpr int kHeight = 456;

    explicit SwingReference(QWidget* parent = nullptr)
        : QWidget(parent), background_(kWidth, kHeight, QImage::Format_RGB32) {
        setWindowTitle(QStringLiteral("Swing reference"));
        setFixedSize(kWidth, kHeight);
        setAttribute(Qt::WA_OpaquePaintEvent);
        background_.fill(QColor(0, 64, 0));
    }

    // One step of `intervalMs` milliseconds.
    void step(int intervalMs) {
        elapsedMs_ += intervalMs;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        const double angle = 0.5 * std::cos(elapsedMs_ / 1000.0 * 2.0 * M_PI / 1.5);
        const QPointF centre(202 + 170 * std::sin(angle), 60 + 170 * std::cos(angle) + 140);
        QPainter p(this);
        p.drawImage(0, 0, background_);
        p.setBrush(Qt::red);
        p.drawEllipse(centre, 16, 16);
    }

  private:
    QImage background_;
    long long elapsedMs_ = 0;
};
