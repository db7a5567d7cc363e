// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QString>

#include <QSignalSpy>
#include <cmath>

#include "lesson/AutomaticSeries.h"
#include "lesson/Lesson.h"
#include "pendulum/PendulumState.h"
#include "table/CellNumber.h"

namespace {

double cell(const Lesson& lesson, int row, int column) {
    const auto value = parseCellNumber(lesson.table().cellText(row, column));
    return value ? double(*value) : NAN;
}

double exactPeriod(double lengthM, double g, double amplitude) {
    return 4 * std::sqrt(lengthM / g) * std::comp_ellint_1(std::sin(amplitude / 2));
}

}  // namespace

// The lengths measured on Terre fill the table with L and periods that agree
// with the exact period within the integration's and the meter's error, and
// the model T^2 = a L of those rows gives g within 0.5 %.
TEST(LengthSeries, FillsTheTableWithPeriodsThatGiveThePlacesGravity) {
    Lesson lesson;
    lesson.setup().changePlace(0);
    lesson::LengthSeries run(lesson);
    QSignalSpy finished(&run, &lesson::LengthSeries::finished);
    const lesson::LengthPlan plan{20, 180, 20, 5, 0, 1};
    ASSERT_TRUE(run.start(plan));
    EXPECT_EQ(run.count(), 9);
    for (int i = 0; i < 20000 && run.active(); ++i)
        lesson.tick();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    EXPECT_EQ(lesson.table().cellText(0, 0), QStringLiteral("L (m)"));
    EXPECT_EQ(lesson.table().cellText(0, 1), QStringLiteral("T (s)"));
    double sumLT2 = 0, sumL2 = 0;
    for (int row = 1; row <= 9; ++row) {
        const double L = cell(lesson, row, 0);
        const double T = cell(lesson, row, 1);
        EXPECT_NEAR(L, 0.2 * row, 1e-6) << "row " << row;
        const double exact = exactPeriod(0.2 * row, 9.8, 5 / pendulum::kDegreesPerRadian);
        const double omegaDt = std::sqrt(9.8 / (0.2 * row)) * pendulum::kTimeStep;
        // The meter's error, then the four figures written (half a millisecond).
        EXPECT_NEAR(T, exact, exact * omegaDt * omegaDt / 6 + 0.0002 + 0.0005) << "row " << row;
        sumLT2 += L * T * T;
        sumL2 += L * L;
    }
    const double g = 4 * M_PI * M_PI / (sumLT2 / sumL2);
    EXPECT_NEAR(g, 9.8, 0.005 * 9.8);
    RecordProperty("relative_error_of_g", QString::number((g - 9.8) / 9.8, 'g', 3).toStdString());
    EXPECT_TRUE(lesson.table().cellText(10, 0).isEmpty());
}

TEST(LengthSeries, AStopItDidNotMakeInterruptsItAndKeepsTheRows) {
    Lesson lesson;
    lesson::LengthSeries run(lesson);
    QSignalSpy finished(&run, &lesson::LengthSeries::finished);
    ASSERT_TRUE(run.start({50, 100, 10, 10, 2, 3}));
    for (int i = 0; i < 2000 && run.done() < 2; ++i)
        lesson.tick();
    ASSERT_EQ(run.done(), 2);
    lesson.setup().stop();
    EXPECT_FALSE(run.active());
    ASSERT_EQ(finished.count(), 1);
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    EXPECT_FALSE(lesson.table().cellText(2, 3).isEmpty());
    EXPECT_TRUE(lesson.table().cellText(3, 3).isEmpty());
}

TEST(LengthSeries, RefusesAPlanThatCannotRun) {
    struct Case {
        const char* name;
        lesson::LengthPlan plan;
    };
    const Case cases[] = {
        {"shorter than the shortest rod", {10, 100, 10, 5, 0, 1}},
        {"longer than the short mast", {20, 200, 10, 5, 0, 1}},
        {"reversed", {100, 50, 10, 5, 0, 1}},
        {"no step", {20, 100, 0, 5, 0, 1}},
        {"no angle", {20, 100, 10, 0, 0, 1}},
        {"over 90 degrees", {20, 100, 10, 120, 0, 1}},
        {"one column for both", {20, 100, 10, 5, 1, 1}},
        {"no such column", {20, 100, 10, 5, 0, 5}},
        {"more lengths than rows", {20, 180, 1, 5, 0, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(lesson::checkLengths(c.plan, 20, 180).isEmpty()) << c.name;
        Lesson lesson;
        lesson::LengthSeries run(lesson);
        EXPECT_FALSE(run.start(c.plan)) << c.name;
        EXPECT_FALSE(lesson.setup().running()) << c.name;
    }
    EXPECT_TRUE(lesson::checkLengths({20, 180, 2, 5, 0, 1}, 20, 180).isEmpty()) << "81 rows";
}

// Samples fall every interval of simulated time, in slow motion too, placed
// inside the ticks; at the tick's own times they are the pendulum's states.
TEST(AngleRecording, SamplesEveryIntervalUpToTheLastRowThenStops) {
    struct Case {
        const char* name;
        double interval;
        int divisor;
    };
    const Case cases[] = {{"0,02 s", 0.02, 1}, {"0,06 s at x1/4", 0.06, 4}, {"1 s", 1, 1}};
    for (const Case& c : cases) {
        Lesson lesson;
        lesson.setup().releaseAt(30 / pendulum::kDegreesPerRadian);
        lesson.setSpeedDivisor(c.divisor);
        PendulumState alone = lesson.setup().pendulum();
        lesson::AngleRecording recording(lesson);
        ASSERT_TRUE(recording.start({c.interval, 2, 0, 4}));
        int ticks = 0;
        while (recording.active() && ticks < 20000) {
            lesson.tick();
            ++ticks;
        }
        EXPECT_EQ(recording.rowsWritten(), 100) << c.name;
        EXPECT_EQ(lesson.table().rowCount(), 101) << c.name;
        EXPECT_NEAR(cell(lesson, 100, 2), 99 * c.interval, 1e-5) << c.name;
        EXPECT_NEAR(cell(lesson, 1, 0), 30, 1e-4) << c.name;
        // Row 4 at 3 intervals; at 0,06 s it is the state after one tick, to
        // the hundredth of a degree and the ten-thousandth of a rad/s.
        if (c.interval == 0.06) {
            stepPendulum(alone, 60);
            EXPECT_NEAR(cell(lesson, 2, 0), alone.angle * pendulum::kDegreesPerRadian, 0.005);
            EXPECT_NEAR(cell(lesson, 2, 4), alone.angularVelocity, 0.00005);
        }
        EXPECT_EQ(lesson.table().cellText(0, 0), QStringLiteral("θ (°)")) << c.name;
    }
}

TEST(AutomaticSeries, KnowsWhenColumnsHoldValues) {
    Lesson lesson;
    EXPECT_FALSE(lesson::holdsValues(lesson.table(), {0, 1}));
    lesson.table().setRowCount(60);
    lesson.table().setCellText(50, 1, QStringLiteral("3"));
    EXPECT_TRUE(lesson::holdsValues(lesson.table(), {0, 1}));
    EXPECT_FALSE(lesson::holdsValues(lesson.table(), {0, 2}));
}
