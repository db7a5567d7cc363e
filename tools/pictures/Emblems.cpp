// SPDX-License-Identifier: GPL-3.0-or-later
// The two tabs of the main window and the window icon.
#include "Icons.h"

#include "Palette.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

namespace pictures {
namespace {

constexpr int kTabWidth = 97, kTabHeight = 19;

// A folder tab: rounded top corners, the navy of the parameter panel's title,
// a small emblem at the left and the caption in white.
QImage tab(const QString& caption, const std::function<void(QPainter&)>& emblem) {
    return drawPicture(kTabWidth, kTabHeight, [&](QPainter& p) {
        QPainterPath shape;
        shape.moveTo(0.5, kTabHeight);
        shape.lineTo(0.5, 5.5);
        shape.quadTo(0.5, 0.5, 5.5, 0.5);
        shape.lineTo(kTabWidth - 5.5, 0.5);
        shape.quadTo(kTabWidth - 0.5, 0.5, kTabWidth - 0.5, 5.5);
        shape.lineTo(kTabWidth - 0.5, kTabHeight);
        QLinearGradient fill(0, 0, 0, kTabHeight);
        fill.setColorAt(0, kNavy.lighter(190));
        fill.setColorAt(1, kNavy);
        p.setBrush(fill);
        p.setPen(QPen(kNavy.darker(150), 1));
        p.drawPath(shape);
        p.setPen(Qt::NoPen);
        emblem(p);
        QFont font("Arial");
        font.setPixelSize(12);
        font.setBold(true);
        p.setFont(font);
        p.setPen(kPaper);
        p.drawText(QRectF(20, 0, kTabWidth - 22, kTabHeight), Qt::AlignCenter, caption);
    });
}

void pencilOnSheet(QPainter& p) {
    p.setBrush(kPaper);
    p.drawRect(QRectF(5, 4, 9, 12));
    p.setPen(QPen(kLine, 1));
    for (double y : {7.5, 10.0, 12.5})
        p.drawLine(QPointF(6.5, y), QPointF(12.5, y));
    p.setPen(QPen(kAmber, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(16, 6), QPointF(10.5, 13.5));
    p.setPen(Qt::NoPen);
}

void sliders(QPainter& p) {
    p.setPen(QPen(kPaper, 1.4, Qt::SolidLine, Qt::RoundCap));
    for (double y : {5.5, 9.5, 13.5})
        p.drawLine(QPointF(4.5, y), QPointF(16.5, y));
    p.setPen(Qt::NoPen);
    p.setBrush(kAmberLight);
    const double knobs[] = {12, 7, 10};
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(knobs[i] - 1.5, 3.5 + 4 * i, 3, 4), 1, 1);
}

}  // namespace

// The window icon: a pendulum under a sky, swinging from its hinge, with a
// faint trail of its swing. Drawn on a 64-unit grid scaled to `size`, so that
// the desktop's icon sizes are as sharp as the window's own.
QImage windowIcon(int size) {
    return drawPicture(size, size, [size](QPainter& p) {
        p.scale(size / 64.0, size / 64.0);
        const QRectF frame(2, 2, 60, 60);
        QLinearGradient sky(0, 2, 0, 62);
        sky.setColorAt(0, QColor(120, 180, 235));
        sky.setColorAt(0.78, QColor(225, 240, 252));
        sky.setColorAt(0.78001, kGreen);
        sky.setColorAt(1, kGreen.darker(125));
        p.setBrush(sky);
        p.setPen(QPen(kInk, 2));
        p.drawRoundedRect(frame, 10, 10);
        p.setPen(Qt::NoPen);
        const QPointF hinge(32, 10);
        const double length = 34, angle = 0.5;
        const QPointF bob(hinge.x() + length * std::sin(angle),
                          hinge.y() + length * std::cos(angle));
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.6, Qt::DotLine, Qt::RoundCap));
        p.drawArc(QRectF(hinge.x() - length, hinge.y() - length, 2 * length, 2 * length),
                  int((270 - 28.6) * 16), int(2 * 28.6 * 16 * 0.98));
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14, 8), QPointF(50, 8));  // the beam
        p.setPen(QPen(kInk, 2));
        p.drawLine(hinge, bob);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(hinge, 3, 3);
        QRadialGradient ball(bob + QPointF(-3, -3), 10);
        ball.setColorAt(0, QColor(255, 246, 210));
        ball.setColorAt(0.35, kGold);
        ball.setColorAt(1, QColor(120, 80, 20));
        p.setBrush(ball);
        p.setPen(QPen(QColor(90, 60, 15), 1));
        p.drawEllipse(bob, 8, 8);
    });
}

std::vector<NamedPicture> tabsAndIcon() {
    return {{"exercices.png", tab("Exercices", pencilOnSheet)},
            {"parametres.png", tab("Paramètres", sliders)},
            {"tavorin.png", windowIcon(64)}};
}

}  // namespace pictures
