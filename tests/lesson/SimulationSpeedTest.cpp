// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cmath>

#include "lesson/Lesson.h"
#include "pendulum/PendulumState.h"

namespace {

// A lesson whose pendulum of 1.50 m swings on Terre from 10 degrees, its
// stopwatch running, at the given speed.
struct Swing {
    explicit Swing(int divisor) {
        lesson.setup().changePlace(0);
        lesson.setup().changeLength(150);
        lesson.setup().releaseAt(10 / pendulum::kDegreesPerRadian);
        lesson.toggleStopwatch();
        lesson.setSpeedDivisor(divisor);
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            lesson.tick();
    }
    Lesson lesson;
};

double exactPeriod(double lengthM, double g, double amplitude) {
    return 4 * std::sqrt(lengthM / g) * std::comp_ellint_1(std::sin(amplitude / 2));
}

}  // namespace

TEST(SimulationSpeed, AtFullSpeedATickIsTheClocksInterval) {
    Swing swing(1);
    PendulumState alone = swing.lesson.setup().pendulum();
    for (int i = 0; i < 100; ++i) {
        swing.lesson.tick();
        stepPendulum(alone, 60);
        ASSERT_EQ(swing.lesson.setup().pendulum().angle, alone.angle) << "tick " << i;
    }
    EXPECT_EQ(swing.lesson.stopwatch().elapsedMs, 6000);
    EXPECT_EQ(swing.lesson.simulatedMs(), 6000);
}

// Slow motion shows the same motion more slowly: after the clock ticks that
// make 6 simulated seconds, the pendulum, the stopwatch and the simulated time
// are where they are after 100 ticks at full speed, and the period meter
// measures the same period.
TEST(SimulationSpeed, SlowMotionKeepsEverythingInSimulatedTime) {
    Swing full(1);
    full.ticks(100);
    struct Case {
        const char* name;
        int divisor;
    };
    const Case cases[] = {{"x1/2", 2}, {"x1/4", 4}, {"x1/10", 10}};
    for (const Case& c : cases) {
        Swing slow(c.divisor);
        slow.ticks(100 * c.divisor);
        EXPECT_EQ(slow.lesson.simulatedMs(), 6000) << c.name;
        EXPECT_EQ(slow.lesson.stopwatch().elapsedMs, 6000) << c.name;
        EXPECT_EQ(slow.lesson.setup().pendulum().angle, full.lesson.setup().pendulum().angle)
            << c.name;
        ASSERT_TRUE(slow.lesson.periodMeter().lastPeriod()) << c.name;
        EXPECT_NEAR(*slow.lesson.periodMeter().lastPeriod(),
                    *full.lesson.periodMeter().lastPeriod(), 0.0005)
            << c.name;
    }
}

TEST(SimulationSpeed, PauseStopsTimeAndAStepMovesOneTickAtTheChosenSpeed) {
    struct Case {
        const char* name;
        int divisor;
        int stepMs;
    };
    const Case cases[] = {{"x1", 1, 60}, {"x1/2", 2, 30}, {"x1/4", 4, 20}, {"x1/10", 10, 10}};
    for (const Case& c : cases) {
        Swing swing(c.divisor);
        swing.lesson.setPaused(true);
        const double angle = swing.lesson.setup().pendulum().angle;
        QSignalSpy ticked(&swing.lesson, &Lesson::ticked);
        swing.ticks(50);
        EXPECT_EQ(swing.lesson.setup().pendulum().angle, angle) << c.name;
        EXPECT_EQ(swing.lesson.stopwatch().elapsedMs, 0) << c.name;
        EXPECT_EQ(ticked.count(), 0) << c.name;
        swing.lesson.stepOnce();
        EXPECT_EQ(swing.lesson.simulatedMs(), c.stepMs) << c.name;
        EXPECT_EQ(swing.lesson.stopwatch().elapsedMs, c.stepMs) << c.name;
        EXPECT_NE(swing.lesson.setup().pendulum().angle, angle) << c.name;
        EXPECT_EQ(ticked.count(), 1) << c.name;
    }
}

TEST(SimulationSpeed, RefusesASpeedItDoesNotOffer) {
    Lesson lesson;
    for (int divisor : {0, -1, 3, 100})
        EXPECT_FALSE(lesson.setSpeedDivisor(divisor)) << divisor;
    EXPECT_EQ(lesson.speedDivisor(), 1);
}

// Friction is the lesson's: set on the swing at once, kept over a new
// release, and no parameter of the set-up that would stop the pendulum.
TEST(LessonFriction, AppliesToBothPendulumsWithoutStoppingThem) {
    Swing swing(1);
    swing.lesson.secondPendulum().setEnabled(true);
    swing.lesson.setup().releaseAt(10 / pendulum::kDegreesPerRadian);
    swing.lesson.setFriction(0.8);
    EXPECT_TRUE(swing.lesson.setup().running());
    EXPECT_EQ(swing.lesson.setup().pendulum().friction, 0.8);
    EXPECT_EQ(swing.lesson.secondPendulum().state().friction, 0.8);
    swing.lesson.setup().releaseAt(20 / pendulum::kDegreesPerRadian);
    EXPECT_EQ(swing.lesson.setup().pendulum().friction, 0.8);
    swing.lesson.setFriction(-1);
    EXPECT_EQ(swing.lesson.friction(), 0) << "a negative coefficient is none";
}

// The second pendulum is let go with the first, from its own angle, and keeps
// its own period: 2 pi sqrt(L / g) at small angles, within the integration's
// error (steps of dt make the period short by about (omega dt)^2 / 6 of it) and
// the meter's (a few hundredths of a millisecond).
TEST(SecondPendulumInLesson, SwingsWithTheFirstAtItsOwnPeriod) {
    struct Case {
        const char* name;
        int lengthCm;
        int place;
        double g;
    };
    const Case cases[] = {{"0.40 m on Terre", 40, 0, 9.8},
                          {"2.50 m on Terre", 250, 0, 9.8},
                          {"1 m on Lune", 100, 1, 1.62}};
    for (const Case& c : cases) {
        Lesson lesson;
        lesson.setup().changePlace(c.place);
        SecondPendulum& second = lesson.secondPendulum();
        second.setEnabled(true);
        ASSERT_TRUE(second.setLength(c.lengthCm));
        ASSERT_TRUE(second.setReleaseAngleDeg(-2));
        EXPECT_FALSE(second.state().running);
        lesson.setup().releaseAt(10 / pendulum::kDegreesPerRadian);
        ASSERT_TRUE(second.state().running) << c.name;
        EXPECT_NEAR(second.state().angle, -2 / pendulum::kDegreesPerRadian, 1e-12);
        for (int i = 0; i < 2000 && second.periodMeter().periodCount() < 3; ++i)
            lesson.tick();
        ASSERT_TRUE(second.periodMeter().lastPeriod()) << c.name;
        const double L = c.lengthCm / 100.0;
        const double small = 2 * M_PI * std::sqrt(L / c.g);
        const double omegaDt = std::sqrt(c.g / L) * pendulum::kTimeStep;
        const double integration = small * omegaDt * omegaDt / 6;
        const double exact = exactPeriod(L, float(c.g), 2 / pendulum::kDegreesPerRadian);
        EXPECT_NEAR(*second.periodMeter().lastPeriod(), exact, integration + 0.0001) << c.name;
        EXPECT_NEAR(*second.periodMeter().lastPeriod(), small, exact - small + integration + 0.0001)
            << c.name;
        lesson.setup().stop();
        EXPECT_FALSE(second.state().running) << "it stops with the first";
    }
}
