// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/TwinScene.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace pendulum {

namespace {

// With a 300-pixel-high picture the beam lies at y = 126, which leaves 174 pixels below it.
constexpr double kBeamHeight = 0.42;  // of the picture's height, where the hinges hang

}  // namespace

double scaleFor(QSize size, int longestCm) {
    // The longer rod reaches below the hinge and to the side within the picture.
    const double room = std::min(size.height() * (1 - kBeamHeight) - 12, size.width() * 0.3 - 8);
    // A longest length of 0 or less counts as 1 cm, which keeps the division finite.
    return room / std::max(longestCm, 1);
}

Placement place(QSize size, int index, const PendulumState& state, int massPosition,
                double scalePxPerCm) {
    Placement p;
    // Index 0 hangs at 30% of the width; any other index hangs at 70%.
    p.hinge = QPointF(size.width() * (index == 0 ? 0.3 : 0.7), size.height() * kBeamHeight);
    const double r = wholeCentimetres(state.lengthM) * scalePxPerCm;
    // An angle of 0 hangs straight down, because picture y grows downwards; a positive angle
    // swings the sphere to the right.
    p.sphere = p.hinge + QPointF(r * std::sin(state.angle), r * std::cos(state.angle));
    // The sphere grows with the mass position; position 2 gives a radius of 7 pixels.
    p.sphereRadius = 4 + 1.5 * massPosition;
    return p;
}

void draw(QImage& picture, const Pendulum& first, const Pendulum& second, Numbers numbers) {
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSize size = picture.size();
    // Both pendulums are scanned before any drawing, so they share one scale. Starting at 1 keeps
    // the scale finite when neither has a state.
    int longest = 1;
    for (const Pendulum* p : {&first, &second})
        if (p->state)
            longest = std::max(longest, wholeCentimetres(p->state->lengthM));
    const double scale = scaleFor(size, longest);
    const double beamY = size.height() * kBeamHeight;
    painter.setPen(QPen(QColor(90, 90, 90), 4));
    painter.drawLine(QPointF(size.width() * 0.1, beamY), QPointF(size.width() * 0.9, beamY));
    int index = 0;
    for (const Pendulum* p : {&first, &second}) {
        const QColor colour = index == 0 ? kFirstColour : kSecondColour;
        if (p->state) {
            const Placement at = place(size, index, *p->state, p->massPosition, scale);
            painter.setPen(QPen(Qt::black, 1.5));
            painter.drawLine(at.hinge, at.sphere);
            painter.setBrush(colour);
            painter.setPen(QPen(colour.darker(), 1));
            painter.drawEllipse(at.sphere, at.sphereRadius, at.sphereRadius);
            painter.setBrush(Qt::black);
            painter.drawEllipse(at.hinge, 2.5, 2.5);
            painter.setPen(colour.darker());
            if (numbers == Numbers::Shown)
                painter.drawText(QRectF(at.hinge.x() - 20, beamY - 24, 40, 18), Qt::AlignCenter,
                                 QString::number(index + 1));
        }
        // index advances even past a pendulum that is not drawn, so the second pendulum keeps its
        // right-hand hinge when the first is absent.
        ++index;
    }
}

QImage icon() {
    PendulumState left;
    left.lengthM = metres(100);
    left.angle = 0.5;
    PendulumState right;
    right.lengthM = metres(60);
    right.angle = -0.3;
    QImage picture(34, 28, QImage::Format_RGB32);
    // The icon uses mass position 1 for both spheres, which gives a radius of 5.5 pixels.
    draw(picture, {&left, 1}, {&right, 1}, Numbers::Hidden);
    return picture;
}

}  // namespace pendulum
