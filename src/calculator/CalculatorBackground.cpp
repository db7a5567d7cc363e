// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/CalculatorBackground.h"

#include <QPainter>
#include <cmath>

int machineRampLevel(int column) {
    // Halves round to even: column 1 gives 199.5 and so 200, column 3 gives 198.5 and so 198.
    return int(std::nearbyint(200 - column / 2.0));
}

QImage machineBackground() {
    QImage image(302, 431, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int i = 0; i < 302; ++i) {
        const int b = machineRampLevel(i);
        painter.setPen(QColor(b, b + 50, b + 50));
        painter.drawLine(i, 0, i, 430);
    }
    // Outlines from corner to corner: a rectangle of width w covers w + 1 pixels.
    painter.setPen(Qt::white);
    painter.drawRect(QRect(QPoint(1, 1), QPoint(298, 427)));
    painter.setPen(Qt::black);
    painter.drawLine(1, 1, 299, 1);
    painter.drawLine(1, 1, 1, 427);
    painter.setPen(Qt::white);
    painter.drawRect(QRect(QPoint(82, 290), QPoint(205, 420)));
    painter.setPen(Qt::darkCyan);
    // The white outline sits one pixel right of and below the dark cyan one, which gives the
    // embossed edge around the digits.
    painter.drawRect(QRect(QPoint(81, 289), QPoint(204, 419)));
    return image;
}
