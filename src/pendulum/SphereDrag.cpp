// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/SphereDrag.h"

#include <cmath>

#include "pendulum/PicturePlacement.h"

using namespace pendulum;

std::optional<double> draggedAngle(const SphereDrag& drag) {
    const float dx = static_cast<float>(kPivotX) - drag.sphereX;
    const float dy = static_cast<float>(drag.pivotY) - drag.sphereY;
    double angle = 0;
    // Picture y grows downwards, so dy > 0 puts the sphere above the hinge; there the atan result
    // is shifted by pi. For example dx = 0 with dy > 0 gives pi.
    if (dy != 0) {
        angle = std::atan(static_cast<double>(dx / dy));
        if (dy > 0)
            angle += kPi;  // the sphere above the hinge
    } else {
        angle = dx > 0 ? -kPi / 2 : kPi / 2;
    }
    // This bounds only the sideways offset. With the default 150-pixel rod it can never pass 200
    // pixels, so the drag is never refused.
    if (std::fabs(drag.lengthPixels * std::sin(angle)) > 200)
        return std::nullopt;
    return angle;
}

void turnRod(PendulumState& s, std::optional<double> angle, bool tallMast) {
    const double previous = s.angle;
    if (angle)
        s.angle = *angle;
    // The test is on s.angle after the new value is taken, so an angle kept from earlier that
    // already lies beyond 1.7 rad also stays.
    if (tallMast && std::fabs(s.angle) > 1.7)
        s.angle = previous;
    // Angles up to 3 pi/2 come back to the other side; for example 4 rad becomes about -2.28 rad.
    if (s.angle > kPi)
        s.angle -= kTwoPi;
}
