// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "pendulum/PendulumState.h"
#include "pendulum/PeriodMeter.h"
#include "table/AidColumns.h"
#include "table/TableNote.h"
#include "table/ValueTable.h"

namespace {

// The exact period of a pendulum of length L released from theta0 without
// speed: 4 sqrt(L / g) K(sin(theta0 / 2)).
double exactPeriod(double lengthM, double g, double theta0) {
    return 4 * std::sqrt(lengthM / g) * std::comp_ellint_1(std::sin(theta0 / 2));
}

struct Swing {
    PendulumState state;
    PeriodMeter meter;
    std::mt19937 random{1};

    Swing(double degrees, float gravity = 9.8f, int16_t lengthCm = 150) {
        state.gravity = gravity;
        state.lengthM = pendulum::metres(lengthCm);
        stopPendulum(state);
        state.angle = degrees / pendulum::kDegreesPerRadian;
        releasePendulum(state, random);
    }
    void ticks(int count) {
        for (int i = 0; i < count; ++i) {
            stepPendulum(state, pendulum::kTimerIntervalMs);
            meter.observe(state, pendulum::kTimerIntervalMs);
        }
    }
};

// The simulation advances in steps of dt = 0.01 s with a scheme that makes its
// period shorter than the exact one by about (omega dt)^2 / 6 of it, omega =
// sqrt(g / L): 1.1e-4 of 2.46 s, 0.27 ms, on Terre with 1.50 m. The meter places
// each passage inside the 60 ms tick to a few hundredths of a millisecond, so
// every period it shows lies within 0.5 ms of the exact one, at small and large
// amplitudes alike (measured: 0.08 to 0.29 ms).
TEST(PeriodMeter, MeasuresTheExactPeriodAtSmallAndLargeAmplitudes) {
    struct Case {
        const char* name;
        double degrees;
        float gravity;
    };
    const Case cases[] = {
        {"10 degrees on Terre", 10, 9.8f},
        {"60 degrees on Terre", 60, 9.8f},
        {"-60 degrees on Lune", -60, 1.62f},
    };
    for (const Case& c : cases) {
        Swing swing(c.degrees, c.gravity);
        const double exact =
            exactPeriod(1.5, double(c.gravity), std::abs(swing.state.releaseAngle));
        int seen = 0;
        for (int i = 0; i < 3000 && swing.meter.periodCount() < 20; ++i) {
            swing.ticks(1);
            if (swing.meter.periodCount() > seen) {
                seen = swing.meter.periodCount();
                EXPECT_NEAR(*swing.meter.lastPeriod(), exact, 0.0005)
                    << c.name << ", period " << seen;
            }
        }
        EXPECT_EQ(seen, 20) << c.name;
    }
    // The large amplitude is visibly longer than the small one: 2.64 s against 2.46 s.
    EXPECT_NEAR(exactPeriod(1.5, 9.8, 60 / pendulum::kDegreesPerRadian), 2.638, 0.001);
    EXPECT_NEAR(exactPeriod(1.5, 9.8, 10 / pendulum::kDegreesPerRadian), 2.4629, 0.001);
}

TEST(PeriodMeter, CountsPassagesInOneDirectionAndRestartsOnARelease) {
    Swing swing(20);
    swing.ticks(1);
    EXPECT_FALSE(swing.meter.lastPeriod().has_value());
    // One period takes about 41 ticks: after 100 ticks the pendulum has passed
    // the vertical from left to right twice (at 0.75 T and 1.75 T), one period.
    swing.ticks(99);
    EXPECT_EQ(swing.meter.periodCount(), 1);

    // At rest the meter shows nothing, and the same release starts it afresh.
    stopPendulum(swing.state);
    swing.ticks(5);
    EXPECT_EQ(swing.meter.periodCount(), 0);
    EXPECT_FALSE(swing.meter.lastPeriod().has_value());
    swing.state.angle = 20 / pendulum::kDegreesPerRadian;
    releasePendulum(swing.state, swing.random);
    swing.ticks(60);
    EXPECT_EQ(swing.meter.periodCount(), 0) << "the swing before the stop is not counted";
    swing.ticks(40);
    EXPECT_EQ(swing.meter.periodCount(), 1);
    EXPECT_DOUBLE_EQ(swing.meter.lengthM(), 1.5);

    // Another length, released again: a new measure.
    swing.state.lengthM = 0.5;
    stopPendulum(swing.state);
    swing.state.angle = 0.3;
    releasePendulum(swing.state, swing.random);
    swing.ticks(1);
    EXPECT_EQ(swing.meter.periodCount(), 0);
    EXPECT_FALSE(swing.meter.lastPeriod().has_value());
    EXPECT_DOUBLE_EQ(swing.meter.lengthM(), 0.5);
}

TEST(PeriodMeter, NeverChangesThePendulum) {
    Swing watched(30);
    Swing alone(30);
    for (int i = 0; i < 200; ++i) {
        watched.ticks(1);
        stepPendulum(alone.state, pendulum::kTimerIntervalMs);
    }
    EXPECT_EQ(watched.state.angle, alone.state.angle);
    EXPECT_EQ(watched.state.angularVelocity, alone.state.angularVelocity);
}

// A period goes on the row that holds its length (« 1 » is 1,000 m) while that
// row has no period yet; any other goes after the table's last filled row, so
// that no value is written over and no row of other data is split.
TEST(TableNote, WritesOnTheRowHoldingTheLengthElseAfterTheLastFilledRow) {
    ValueTable t;
    t.setNumberFormat(QStringLiteral("########0.000"));
    t.setCellText(1, 0, QStringLiteral("0,5"));
    t.setCellText(2, 0, QStringLiteral("1"));
    t.setCellText(1, 1, QStringLiteral("1,42"));
    t.setCellText(6, 2, QStringLiteral("9"));
    int row = 0;
    EXPECT_EQ(table::noteValues(t, 0, 1.0, 1, 2.007, &row), table::NoteResult::Written);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(t.cellText(2, 0), QStringLiteral("1")) << "the length is not written again";
    EXPECT_EQ(t.cellText(2, 1), QStringLiteral("2,007"));

    EXPECT_EQ(table::noteValues(t, 0, 0.5, 1, 1.419, &row), table::NoteResult::Written);
    EXPECT_EQ(row, 7) << "row 1 has its period: after the last filled row";
    EXPECT_EQ(t.cellText(1, 1), QStringLiteral("1,42"));
    EXPECT_EQ(t.cellText(7, 0), QStringLiteral("0,500"));
    EXPECT_EQ(t.cellText(7, 1), QStringLiteral("1,419"));

    EXPECT_EQ(table::noteValues(t, 2, 1, 2, 2), table::NoteResult::SameColumn);

    t.setRowCount(101);
    t.setCellText(100, 4, QStringLiteral("1"));
    EXPECT_EQ(table::noteValues(t, 0, 0.75, 1, 1.7), table::NoteResult::TableFull);
    EXPECT_EQ(table::lastFilledRow(t), 100);
}

}  // namespace
