// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QString>

#include <QSignalSpy>
#include <array>
#include <cmath>

#include "grapher/CurveFit.h"
#include "lesson/AutomaticSeries.h"
#include "lesson/Lesson.h"
#include "pendulum/Energy.h"
#include "pendulum/PendulumState.h"
#include "pendulum/Planet.h"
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
        EXPECT_FALSE(lesson::checkLengths(c.plan, false).isEmpty()) << c.name;
        Lesson lesson;
        lesson::LengthSeries run(lesson);
        EXPECT_FALSE(run.start(c.plan)) << c.name;
        EXPECT_FALSE(lesson.setup().running()) << c.name;
    }
    EXPECT_TRUE(lesson::checkLengths({20, 180, 2, 5, 0, 1}, false).isEmpty()) << "81 rows";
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

namespace {

// The energies a recording wrote on a row: t, Ec, Epp, Em.
std::array<double, 4> energyRow(const Lesson& lesson, int row) {
    return {cell(lesson, row, 0), cell(lesson, row, 1), cell(lesson, row, 2), cell(lesson, row, 3)};
}

void recordUntilFull(Lesson& lesson, const lesson::PendulumRecording& recording) {
    for (int i = 0; i < 50000 && recording.active(); ++i)
        lesson.tick();
}

}  // namespace

// At the ticks' own times the rows are the core's energies of the pendulum,
// to the place of the fourth figure of its energy, under the titles an aid gives.
TEST(EnergyRecording, WritesTheEnergiesOfThePendulumUnderTheirTitles) {
    struct Case {
        const char* name;
        int massPosition;
        double angleDeg;
        double friction;
        double tolerance;  // half the place of the fourth figure
    };
    const Case cases[] = {{"1 kg at 30°, no friction", 2, 30, 0, 0.0005},
                          {"10 kg at 60° with friction", 5, 60, 0.3, 0.005},
                          {"500 g at 3°", 1, 3, 0, 0.000005}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lesson lesson;
        lesson.setup().changeMass(c.massPosition);
        lesson.setFriction(c.friction);
        lesson.setup().releaseAt(c.angleDeg / pendulum::kDegreesPerRadian);
        PendulumState alone = lesson.setup().pendulum();
        const double mass = pendulum::massKg(c.massPosition);
        lesson::EnergyRecording recording(lesson);
        ASSERT_TRUE(recording.start({0.06, 0, 1, 2, 3}));
        for (int tick = 0; tick < 30; ++tick)
            lesson.tick();
        EXPECT_EQ(recording.rowsWritten(), 31);
        const char* titles[] = {"t (s)", "Ec (J)", "Epp (J)", "Em (J)"};
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(lesson.table().cellText(0, column), QString::fromUtf8(titles[column]));
        for (int row = 1; row <= 31; ++row) {
            const Energies e = pendulum::energies(alone, mass);
            const std::array<double, 4> got = energyRow(lesson, row);
            EXPECT_NEAR(got[0], (row - 1) * 0.06, 1e-6) << "row " << row;
            EXPECT_NEAR(got[1], e.kinetic, c.tolerance * 1.001) << "row " << row;
            EXPECT_NEAR(got[2], e.potential, c.tolerance * 1.001) << "row " << row;
            EXPECT_NEAR(got[3], e.mechanical(), c.tolerance * 1.001) << "row " << row;
            stepPendulum(alone, 60);
        }
    }
}

// With a fluid friction γ the mechanical energy falls as exp(−γt) on average:
// the modelling window's y = a·exp(b·x) on Em(t) gives b ≈ −γ, and a the
// energy at the start.
TEST(EnergyRecording, AnExponentialFitOfTheMechanicalEnergyGivesMinusTheFriction) {
    for (const double gamma : {0.1, 0.2, 0.5}) {
        SCOPED_TRACE(gamma);
        Lesson lesson;
        lesson.setup().changeLength(100);
        lesson.setFriction(gamma);
        lesson.setup().releaseAt(20 / pendulum::kDegreesPerRadian);
        const double start =
            pendulum::energies(lesson.setup().pendulum(), pendulum::massKg(2)).mechanical();
        lesson::EnergyRecording recording(lesson);
        ASSERT_TRUE(recording.start({0.2, 0, 1, 2, 3}));
        recordUntilFull(lesson, recording);
        ASSERT_EQ(recording.rowsWritten(), 100);
        std::vector<double> t, em;
        for (int row = 1; row <= 100; ++row) {
            t.push_back(cell(lesson, row, 0));
            em.push_back(cell(lesson, row, 3));
        }
        const grapher::FitOutcome outcome = grapher::fitModel(grapher::Model::Exponential, t, em);
        ASSERT_TRUE(outcome.fit) << outcome.error.toStdString();
        EXPECT_NEAR(outcome.fit->parameters[1], -gamma, 0.05 * gamma);
        EXPECT_NEAR(outcome.fit->parameters[0], start, 0.05 * start);
        RecordProperty("b_over_minus_gamma",
                       QString::number(-outcome.fit->parameters[1] / gamma).toStdString());
    }
}

// Planète X keeps its g to be found: Ep would give it away, so no recording
// starts there, and one that runs stops when the pendulum is taken there.
TEST(EnergyRecording, PlanetXRefusesItAndStopsIt) {
    Lesson lesson;
    lesson.setup().releaseAt(0.3);
    lesson::EnergyRecording recording(lesson);
    ASSERT_TRUE(recording.start({0.1, 0, 1, 2, 3}));
    lesson.tick();
    lesson.setup().changePlanetCode(2026);
    lesson.setup().changePlace(kPlanetXIndex);
    const int rows = recording.rowsWritten();
    lesson.tick();
    EXPECT_FALSE(recording.active());
    EXPECT_EQ(recording.rowsWritten(), rows);
    EXPECT_FALSE(lesson::energyPlaceProblem(lesson).isEmpty());

    Lesson hidden;
    hidden.setup().changePlanetCode(2026);
    hidden.setup().changePlace(kPlanetXIndex);
    hidden.setup().releaseAt(0.3);
    lesson::EnergyRecording refused(hidden);
    EXPECT_FALSE(refused.start({0.1, 0, 1, 2, 3}));
    EXPECT_TRUE(hidden.table().cellText(1, 1).isEmpty());
    EXPECT_EQ(hidden.table().cellText(0, 1), QStringLiteral("C2"));
}

TEST(EnergyRecording, RefusesAPlanThatCannotRun) {
    struct Case {
        const char* name;
        lesson::EnergyPlan plan;
    };
    const Case cases[] = {
        {"interval too short", {0.01, 0, 1, 2, 3}},
        {"interval too long", {2, 0, 1, 2, 3}},
        {"one column for two energies", {0.1, 0, 1, 1, 3}},
        {"no such column", {0.1, 0, 1, 2, 5}},
    };
    for (const Case& c : cases) {
        Lesson lesson;
        lesson::EnergyRecording recording(lesson);
        EXPECT_FALSE(recording.start(c.plan)) << c.name;
        EXPECT_TRUE(lesson.table().cellText(1, 0).isEmpty()) << c.name;
    }
}
