// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "pendulum/PendulumState.h"
#include "pendulum/PicturePlacement.h"

namespace {

// 30 degrees in radians.
constexpr double kThirtyDegrees = 0.5235988;

// Stops the pendulum before setting the angle, because stopping resets the angle to 0. The seeded
// generator makes each release reproducible; the upright test varies the seed.
PendulumState released(double angle, float gravity = 9.8f, int16_t lengthCm = 150,
                       unsigned seed = 1) {
    PendulumState s;
    s.gravity = gravity;
    s.lengthM = pendulum::metres(lengthCm);
    stopPendulum(s);
    s.angle = angle;
    std::mt19937 rng(seed);
    releasePendulum(s, rng);
    return s;
}

// The mean period from the downward zero crossings (interpolated between steps)
// over the given number of swings.
double measuredPeriod(PendulumState s, int swings) {
    // Takes the state by value, so the caller's pendulum is not advanced. The loop runs until it
    // has swings + 1 crossings, which gives swings intervals.
    std::vector<double> crossings;
    double t = 0;
    while (static_cast<int>(crossings.size()) <= swings) {
        const double before = s.angle;
        stepPendulum(s, 10);
        t += pendulum::kTimeStep;
        if (before > 0 && s.angle <= 0) {
            // Linear interpolation within the step: for example, going from 0.02 to -0.01 places
            // the crossing 2/3 of the way through the step.
            const double fraction = before / (before - s.angle);
            crossings.push_back(t - pendulum::kTimeStep + fraction * pendulum::kTimeStep);
        }
    }
    return (crossings.back() - crossings.front()) / swings;
}

}  // namespace

TEST(PendulumModel, ReleaseFromZeroDoesNothing) {
    PendulumState s = released(0);
    // A release at 0 does not start the pendulum, and a later step leaves it at 0.
    EXPECT_FALSE(s.running);
    stepPendulum(s, 60);
    EXPECT_EQ(s.angle, 0);
}

TEST(PendulumModel, AmplitudeDoesNotDriftOverTenMinutes) {
    PendulumState s = released(kThirtyDegrees);
    double highest = -10, lowest = 10, lastMinuteHighest = -10;
    // 60,000 steps of 10 ms make 600 s; the final 6000 steps are the last minute.
    const int steps = 600 * 100;
    for (int i = 0; i < steps; ++i) {
        stepPendulum(s, 10);
        highest = std::max(highest, s.angle);
        lowest = std::min(lowest, s.angle);
        if (i >= steps - 6000)
            lastMinuteHighest = std::max(lastMinuteHighest, s.angle);
    }
    EXPECT_NEAR(highest, kThirtyDegrees, 1e-6);
    EXPECT_NEAR(lowest, -kThirtyDegrees, 1e-6);
    EXPECT_NEAR(lastMinuteHighest, kThirtyDegrees, 2e-4);
}

TEST(PendulumModel, PeriodMatchesTheExactPendulum) {
    struct Case {
        const char* place;
        float gravity;
        double exactPeriod;
    };
    // Exact periods for 1.5 m released at 30 degrees under each gravity, measured over 20 swings
    // to within 2 ms.
    for (const Case& c : {Case{"Terre", 9.8f, 2.50097}, Case{"Lune", 1.62f, 6.15125}}) {
        SCOPED_TRACE(c.place);
        EXPECT_NEAR(measuredPeriod(released(kThirtyDegrees, c.gravity), 20), c.exactPeriod, 2e-3);
    }
}

TEST(PendulumModel, TickMakesOneStepPerTenMilliseconds) {
    struct Case {
        int intervalMs;
        int steps;
    };
    // A tick makes one step per whole 10 ms: 60 ms gives 6 steps, and 9 ms gives none. The two
    // results must match exactly, not just approximately.
    for (const Case& c : {Case{60, 6}, Case{100, 10}, Case{9, 0}}) {
        SCOPED_TRACE(c.intervalMs);
        PendulumState tick = released(kThirtyDegrees);
        PendulumState steps = tick;
        stepPendulum(tick, c.intervalMs);
        for (int i = 0; i < c.steps; ++i)
            stepPendulum(steps, 10);
        EXPECT_EQ(tick.angle, steps.angle);
    }
}

TEST(PendulumModel, UprightReleaseFallsToEitherSide) {
    bool fellLeft = false, fellRight = false;
    for (unsigned seed = 0; seed < 40; ++seed) {
        PendulumState s = released(pendulum::kPi, 9.8f, 150, seed);
        // The release moves an upright start to 3.141 or 3.142, depending on the seed.
        ASSERT_TRUE(s.angle == 3.142 || s.angle == 3.141) << s.angle;
        int tick = 0;
        // Runs at most 50 ticks of 60 ms, that is 3 s, while the pendulum stays near the top. Over
        // 40 seeds it must fall to each side at least once.
        while (std::fabs(s.angle) > 3.0 && tick++ < 50)
            stepPendulum(s, 60);
        ASSERT_LT(std::fabs(s.angle), 3.0) << "still balanced after 3 s, seed " << seed;
        (s.angle < 0 ? fellLeft : fellRight) = true;
    }
    EXPECT_TRUE(fellLeft);
    EXPECT_TRUE(fellRight);
}

// Only an angle past +pi is wrapped, here by subtracting 2 pi; an angle just past -pi is left as
// it is.
TEST(PendulumModel, OnlyAnglesPastPlusPiAreWrapped) {
    PendulumState right = released(3.142);
    stepPendulum(right, 10);
    EXPECT_NEAR(right.angle, 3.142 - pendulum::kTwoPi, 1e-4);

    PendulumState left = released(-3.142);
    stepPendulum(left, 10);
    EXPECT_NEAR(left.angle, -3.142, 1e-4);
}

TEST(PendulumModel, ReleaseNearTheTopStartsFallingAtOnce) {
    PendulumState s = released(179.99 / 180 * pendulum::kPi);
    const double start = s.angle;
    // Steps 34 ticks of 60 ms, about 2 s, and expects the pendulum to have moved more than 0.01
    // rad from near the top.
    for (int tick = 0; tick * 60 < 2000; ++tick)
        stepPendulum(s, 60);
    EXPECT_GT(std::fabs(s.angle - start), 0.01);
}

TEST(PendulumModel, SphereStaysOnItsCircleAndStopsUnderTheHinge) {
    // A 380 cm rod on the tall mast: for every tick, the sphere must stay within 380 pixels of the
    // hinge at x 200 and lie on that circle to within a pixel.
    PendulumState s = released(2.0, 3.71f, 380);
    const int16_t pivotY = pendulum::kPivotYTallMast;
    for (int tick = 0; tick < 500; ++tick) {
        stepPendulum(s, 60);
        const pendulum::PendulumPixels at = pendulum::pendulumPixels(s, pivotY);
        ASSERT_LE(std::abs(at.bobX - 200), 380);
        ASSERT_LE(std::abs(at.bobY - pivotY), 380);
        const double radius = std::hypot(at.bobX - 200.0, at.bobY - pivotY);
        ASSERT_NEAR(radius, 380, 1.0);
    }
    const double releaseAngle = s.releaseAngle;
    // Stopping hangs the sphere straight under the hinge at (200, 400) and keeps the release
    // angle.
    stopPendulum(s);
    EXPECT_FALSE(s.running);
    EXPECT_EQ(s.angle, 0);
    EXPECT_EQ(pendulum::pendulumPixels(s, pivotY).bobX, 200);
    EXPECT_EQ(pendulum::pendulumPixels(s, pivotY).bobY, 400);
    EXPECT_EQ(s.releaseAngle, releaseAngle);
}

// Drawn between two ticks, the sphere goes the short way, over the top too,
// and sits on its circle; the ends are the ticks' own states.
TEST(PendulumModel, StateBetweenTicksFollowsTheArc) {
    // Builds a released state, then overrides its angle, so the endpoints differ only in angle.
    const auto at = [](double angle) {
        PendulumState s = released(0.5);
        s.angle = angle;
        return s;
    };
    const auto sphere = [](const PendulumState& s) {
        const pendulum::PendulumPixels at = pendulum::pendulumPixels(s, 220);
        return std::pair(at.bobX, at.bobY);
    };
    // The "over the top" cases go from 3.1 to -3.1 by way of pi rather than back through 0.
    const struct {
        const char* name;
        double from, to, fraction, angle;
    } cases[] = {
        {"halfway down", 0.4, 0.2, 0.5, 0.3},
        {"a quarter on", -0.2, 0.2, 0.25, -0.1},
        {"over the top", 3.1, -3.1, 0.5, pendulum::kPi},
        {"over the top backwards", -3.1, 3.1, 0.5, -pendulum::kPi},
    };
    for (const auto& c : cases) {
        const PendulumState between = stateBetween(at(c.from), at(c.to), c.fraction);
        EXPECT_NEAR(between.angle, c.angle, 0.0011) << c.name;
        // The sphere's pixels must come from the interpolated angle, rounded to the nearest pixel,
        // with a 150 pixel rod hung from (200, 220).
        EXPECT_EQ(sphere(between),
                  std::pair(int16_t(200 + std::nearbyint(150 * std::sin(between.angle))),
                            int16_t(220 + std::nearbyint(150 * std::cos(between.angle)))))
            << c.name;
    }
    const PendulumState from = at(0.4), to = at(0.2);
    EXPECT_EQ(stateBetween(from, to, 0).angle, from.angle);
    EXPECT_EQ(stateBetween(from, to, 1).angle, to.angle);
    // A fraction beyond 1 gives the later tick's state, not an extrapolation.
    EXPECT_EQ(stateBetween(from, to, 1.7).angle, to.angle) << "past the tick: the tick's state";
}

// The set-up's whole centimetres come back whole from the model's metres, in
// the picture's pixels too: nothing drifts by a rounding of the division.
TEST(PendulumModel, LengthsInMetresGiveBackTheirCentimetresAndPixels) {
    // Every whole centimetre from 1 to 400 must survive the trip to metres and back, and give the
    // same number of pixels.
    for (int cm = 1; cm <= 400; ++cm) {
        const double lengthM = pendulum::metres(cm);
        ASSERT_EQ(pendulum::wholeCentimetres(lengthM), cm);
        ASSERT_EQ(pendulum::lengthPixels(lengthM), cm);
    }
}
