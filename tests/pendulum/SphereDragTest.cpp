// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "pendulum/PicturePlacement.h"
#include "pendulum/SphereDrag.h"

namespace {

// Checks how a pointer dragged over the picture turns the rod. draggedAngle reads the direction
// from the hinge, and turnRod applies it, keeping the previous angle where the tall mast's limits
// refuse it. pendulumPixels must then put the sphere where the new angle points. Each case gives
// the rod in centimetres, the mast, the angle before the drag, the pointer in scene pixels and the
// angle expected after.
struct Case {
    const char* name;
    int16_t lengthCm;
    bool tallMast;
    double previousAngle;
    float sphereX, sphereY;
    double expectedAngle;
};

}  // namespace

TEST(SphereDrag, PointerChoosesTheDirectionWithinTheLimits) {
    // A 300 cm rod on the tall mast reaches 200 pixels sideways at 300 sin a = 200, so a =
    // asin(2/3), about 0.730 rad or 41.8°. The refused case starts 0.01 rad inside that limit.
    const double atan23 = std::asin(2.0 / 3.0);
    const Case cases[] = {
        {"straight below", 150, false, 0.3, 200, 370, 0},
        {"straight above the hinge", 150, false, 0, 200, 100, 3.1415927},
        {"right at the hinge's height", 150, false, 0, 350, 220, 3.1415927 / 2},
        {"left at the hinge's height", 150, false, 0, 50, 220, -3.1415927 / 2},
        {"above and left wraps to the negative side", 150, false, 0, 100, 120,
         std::atan(1.0) + 3.1415927 - 6.2831854},
        {"45 degrees right", 150, false, 0, 300, 320, std::atan(1.0)},
        {"tall mast, 3 m: within the sideways limit", 300, true, 0, 200 + 66, 20 + 100,
         std::atan(0.66)},
        {"tall mast, 3 m: beyond 200 pixels sideways keeps the previous angle", 300, true,
         atan23 - 0.01, 300, 120, atan23 - 0.01},
        {"tall mast: beyond 1.7 rad keeps the previous angle", 150, true, 0.5, 300, 0, 0.5},
        {"tall mast: just under 1.7 rad", 150, true, 0.5, 300, 20 + 100 * std::tan(-0.1f), 1.6708},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PendulumState s;
        s.lengthM = pendulum::metres(c.lengthCm);
        s.angle = c.previousAngle;
        // The hinge is at x 200 on both masts, at y 20 on the tall one and 220 on the short one.
        const int16_t pivotY = c.tallMast ? 20 : 220;
        turnRod(s, draggedAngle({c.sphereX, c.sphereY, pivotY, c.lengthCm}), c.tallMast);
        EXPECT_NEAR(s.angle, c.expectedAngle, 1e-4);
        const pendulum::PendulumPixels at = pendulum::pendulumPixels(s, pivotY);
        // One centimetre of rod is one pixel: a 150 cm rod at angle 0 puts the sphere at (200,
        // 370).
        EXPECT_EQ(at.bobX,
                  static_cast<int16_t>(std::nearbyint(200 + c.lengthCm * std::sin(s.angle))));
        EXPECT_EQ(at.bobY,
                  static_cast<int16_t>(std::nearbyint(pivotY + c.lengthCm * std::cos(s.angle))));
    }
}

TEST(SphereDrag, StraightAboveIsExactlyTheUprightAngle) {
    PendulumState s;
    turnRod(s, draggedAngle({200, 50, 220, 150}), false);
    EXPECT_EQ(s.angle, 3.1415927);
}

TEST(SphereDrag, TallMastSidewaysLimitIsNearFortyTwoDegrees) {
    // Sweep the pointer round the hinge and keep the widest angle reached.
    PendulumState s;
    s.lengthM = pendulum::metres(300);
    double widest = 0;
    for (int x = 200; x <= 600; x += 1) {
        turnRod(s, draggedAngle({static_cast<float>(x), 320, 20, 300}), true);
        widest = std::max(widest, s.angle);
    }
    // The widest angle reached must be that same asin(2/3) limit of a 300 cm rod, 41.8°.
    EXPECT_NEAR(widest * 57.296, 41.8, 0.2);
}
