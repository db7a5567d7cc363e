// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/SphereDrag.h"

#include <cmath>

using namespace pendulum;

void dragSphere(PendulumState& s, const SphereDrag& drag) {
    const float dx = static_cast<float>(kPivotX) - drag.sphereX;
    const float dy = static_cast<float>(s.pivotY) - drag.sphereY;
    const double previous = s.angle;

    if (dy != 0) {
        s.angle = std::atan(static_cast<double>(dx / dy));
        if (dy > 0)
            s.angle += kPi;  // the sphere above the hinge
    } else {
        s.angle = dx > 0 ? -kPi / 2 : kPi / 2;
    }

    if (std::fabs(s.lengthCm * std::sin(s.angle)) > 200)
        s.angle = previous;
    if (drag.tallMast && std::fabs(s.angle) > 1.7)
        s.angle = previous;
    if (s.angle > kPi)
        s.angle -= kTwoPi;

    s.pivotX = kPivotX;
    s.bobX = static_cast<int16_t>(std::nearbyint(kPivotX + s.lengthCm * std::sin(s.angle)));
    s.bobY = static_cast<int16_t>(std::nearbyint(s.pivotY + s.lengthCm * std::cos(s.angle)));
}
