// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "pendulum/PeriodModel.h"

namespace {

// One degree in radians.
constexpr double kDegree = std::numbers::pi / 180;

// 2 K(sin(theta0 / 2)) / pi, from an independent numerical integration.
struct RatioCase {
    const char* name;
    int degrees;
    double ratio;
};
// Each ratio is the exact period divided by the small-angle period at that release angle.
constexpr RatioCase kRatios[] = {
    {"small", 10, 1.001907},         {"moderate", 30, 1.017409}, {"sixty", 60, 1.073182},
    {"right angle", 90, 1.180341},   {"obtuse", 120, 1.372881},  {"high", 150, 1.762204},
    {"near the top", 170, 2.439363},
};

}  // namespace

TEST(PeriodModel, ExactRatioMatchesTheEllipticIntegral) {
    for (const RatioCase& c : kRatios)
        EXPECT_NEAR(pendulum::exactPeriodRatio(c.degrees * kDegree), c.ratio, 2e-6) << c.name;
    // The ratio is 1 at zero amplitude, the same for either side, and infinite at pi, where the
    // pendulum would balance forever.
    EXPECT_DOUBLE_EQ(pendulum::exactPeriodRatio(0), 1.0);
    EXPECT_EQ(pendulum::exactPeriodRatio(-90 * kDegree), pendulum::exactPeriodRatio(90 * kDegree));
    EXPECT_TRUE(std::isinf(pendulum::exactPeriodRatio(std::numbers::pi)));
}

// The first-order correction agrees with the exact ratio to 1e-5 at 10 degrees but falls more than
// 0.01 short at 90 degrees.
TEST(PeriodModel, FirstCorrectionHoldsAtSmallAnglesAndFallsShortAtLargeOnes) {
    EXPECT_NEAR(pendulum::firstCorrectionRatio(10 * kDegree),
                pendulum::exactPeriodRatio(10 * kDegree), 1e-5);
    EXPECT_LT(pendulum::firstCorrectionRatio(90 * kDegree),
              pendulum::exactPeriodRatio(90 * kDegree) - 0.01);
}

TEST(PeriodModel, SmallAnglePeriodIsTwoPiRootOfLengthOverGravity) {
    // 2 pi times the square root of 1/9.8 gives 2.00708 s; four times the length doubles the
    // period.
    EXPECT_NEAR(pendulum::smallAnglePeriod(1.0, 9.8), 2.00708, 1e-5);
    EXPECT_NEAR(pendulum::smallAnglePeriod(4.0, 9.8), 2 * pendulum::smallAnglePeriod(1.0, 9.8),
                1e-12);
}

TEST(PeriodModel, SimulationFollowsTheExactPeriod) {
    struct Case {
        const char* name;
        int16_t lengthCm;
        float gravity;
        int degrees;
    };
    const Case cases[] = {
        {"earth, small swing", 100, 9.8f, 5},    {"moon, short rod", 20, 1.62f, 20},
        {"mars, long rod", 380, 3.71f, 45},      {"earth, right angle", 150, 9.8f, 90},
        {"earth, near the top", 100, 9.8f, 170},
    };
    for (const Case& c : cases) {
        // simulatedPeriod takes centimetres while smallAnglePeriod takes metres, hence the
        // division by 100.0. Each case must agree with the exact period to within 0.3 %.
        const double expected = pendulum::smallAnglePeriod(c.lengthCm / 100.0, c.gravity) *
                                pendulum::exactPeriodRatio(c.degrees * kDegree);
        const double simulated =
            pendulum::simulatedPeriod(c.lengthCm, c.gravity, c.degrees * kDegree, 5);
        EXPECT_NEAR(simulated / expected, 1.0, 3e-3) << c.name;
    }
}

TEST(PeriodModel, SimulationAtRestHasNoPeriod) {
    // A negative result stands for "no period" when the release angle is 0.
    EXPECT_LT(pendulum::simulatedPeriod(100, 9.8f, 0.0), 0);
}
