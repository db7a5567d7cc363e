// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

#include "pendulum/PendulumState.h"

// The laboratory's own picture: a copy of the lesson's pendulum and, beside it,
// the second pendulum, hung from one beam at one scale so that their lengths
// compare at a glance. The main window's picture is not this one.
namespace pendulum {

inline const QColor kFirstColour{20, 100, 180};
inline const QColor kSecondColour{210, 110, 20};

struct Pendulum {
    const PendulumState* state = nullptr;  // none: not drawn
    int massPosition = 2;
};

// Where a pendulum's hinge and sphere fall in a picture of that size; index 0
// is the left one. Both share the scale of the longer rod.
struct Placement {
    QPointF hinge;
    QPointF sphere;
    double sphereRadius = 0;
};
Placement place(QSize size, int index, const PendulumState& state, int massPosition,
                double scalePxPerCm);
double scaleFor(QSize size, int longestCm);

// Numbered: each pendulum's number over its hinge; a picture as small as an
// icon goes without them.
enum class Numbers { Shown, Hidden };
void draw(QImage& picture, const Pendulum& first, const Pendulum& second,
          Numbers numbers = Numbers::Shown);

// The laboratory's own scene in small, two pendulums side by side, one swung
// out: the icon of its button, without the numbers that its size would cut off.
QImage icon();

}  // namespace pendulum
