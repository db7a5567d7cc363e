// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "pendulum/HandTiming.h"
#include "pendulum/PendulumState.h"
#include "table/ColumnStatistics.h"

namespace {

// A swing whose passages are known exactly: angle = A cos(omega t), released
// at t = 0, period 2,4 s, so the sphere passes the vertical at 0,6 s + k × 1,2 s,
// to the left for even k. The timing reads it after each 60 ms tick.
struct KnownSwing {
    static constexpr double kPeriodS = 2.4;
    static constexpr double kAmplitude = 0.2;
    PendulumState state;
    HandTiming timing;
    int ticks = 0;

    KnownSwing() {
        state.running = true;
        state.releaseAngle = kAmplitude;
        state.angle = kAmplitude;
    }
    static double passageMs(int k) { return 600.0 + 1200.0 * k; }
    double nowMs() const { return ticks * 60.0; }
    void tick() {
        ++ticks;
        const double omega = 2 * pendulum::kPi / kPeriodS;
        const double t = nowMs() / 1000;
        state.angle = kAmplitude * std::cos(omega * t);
        state.angularVelocity = -kAmplitude * omega * std::sin(omega * t);
        timing.observe(state, nowMs(), 60);
    }
    // A press between ticks, at atMs of the swing.
    void pressAt(bool stop, double atMs) {
        while (nowMs() + 60 <= atMs)
            tick();
        timing.press(stop, atMs);
    }
    void runTo(double ms) {
        while (nowMs() < ms)
            tick();
    }
};

struct Press {
    bool stop;
    int passage;
    double delayMs;
};

// « Marche » and « Arrêt » pressed around known passages: each press is
// placed against its own passage, late or early, and a stop on the passage
// the other way (a half period) is left out.
TEST(HandTiming, PlacesEachPressAgainstItsPassage) {
    struct Case {
        const char* name;
        std::vector<Press> presses;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {"80 ms late every time",
         {{false, 0, 80},
          {true, 2, 80},
          {false, 4, 80},
          {true, 6, 80},
          {false, 8, 80},
          {true, 10, 80}},
         {80, 80, 80, 80, 80, 80}},
        {"50 ms early every time",
         {{false, 1, -50}, {true, 3, -50}, {false, 5, -50}},
         {-50, -50, -50}},
        {"late and early, both directions",
         {{false, 1, 120}, {true, 5, -30}, {false, 6, 200}, {true, 8, -250}},
         {120, -30, 200, -250}},
        {"a stop on a half period is left out",
         {{false, 0, 80}, {true, 3, 80}, {false, 4, 90}, {true, 6, 70}},
         {80, 90, 70}},
    };
    for (const Case& c : cases) {
        KnownSwing swing;
        for (const Press& p : c.presses)
            swing.pressAt(p.stop, KnownSwing::passageMs(p.passage) + p.delayMs);
        swing.runTo(KnownSwing::passageMs(c.presses.back().passage + 2));
        const std::vector<double> delays = swing.timing.delaysMs();
        ASSERT_EQ(delays.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < delays.size(); ++i)
            EXPECT_NEAR(delays[i], c.expected[i], 0.5) << c.name << ", press " << i;
        EXPECT_EQ(swing.timing.waitingPresses(), 0) << c.name;
    }
}

TEST(HandTiming, APupilAlways80MsLateHasABiasOf80AndNoSpread) {
    KnownSwing swing;
    for (int k = 0; k < 10; ++k)
        swing.pressAt(k % 2 == 1, KnownSwing::passageMs(2 * k) + 80);
    swing.runTo(KnownSwing::passageMs(22));
    const auto s = table::describe(swing.timing.delaysMs());
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->count, 10);
    EXPECT_NEAR(s->mean, 80, 0.5);
    EXPECT_LT(s->standardDeviation, 0.5);
}

// A press waits for its passage while a nearer one may still come; when the
// swing ends first, it counts only if it lies within a quarter period of the
// passage before it.
TEST(HandTiming, APressLeftWaitingWhenTheSwingEndsCountsOnlyNearItsPassage) {
    struct Case {
        const char* name;
        double delayMs;
        size_t recorded;
    };
    const Case cases[] = {
        {"100 ms after the passage", 100, 1},
        {"700 ms after the passage, nearer the extreme", 700, 0},
    };
    for (const Case& c : cases) {
        KnownSwing swing;
        swing.pressAt(false, KnownSwing::passageMs(2) + c.delayMs);
        EXPECT_EQ(swing.timing.waitingPresses(), 1) << c.name;
        swing.state.running = false;
        swing.tick();
        EXPECT_EQ(swing.timing.delaysMs().size(), c.recorded) << c.name;
        EXPECT_EQ(swing.timing.waitingPresses(), 0) << c.name;
    }
}

TEST(HandTiming, NothingIsRecordedAtRestAndClearEmptiesTheList) {
    KnownSwing swing;
    swing.state.running = false;
    swing.state.angle = 0;
    swing.tick();
    swing.timing.press(false, 100);
    swing.timing.press(true, 700);
    swing.runTo(5000);
    EXPECT_TRUE(swing.timing.delaysMs().empty());

    KnownSwing swinging;
    swinging.pressAt(false, KnownSwing::passageMs(0) + 80);
    swinging.pressAt(true, KnownSwing::passageMs(2) + 80);
    swinging.runTo(KnownSwing::passageMs(3));
    ASSERT_EQ(swinging.timing.delaysMs().size(), 2u);
    swinging.pressAt(false, KnownSwing::passageMs(4) - 40);  // waiting for its passage
    swinging.timing.clear();
    swinging.runTo(KnownSwing::passageMs(6));
    EXPECT_TRUE(swinging.timing.delaysMs().empty());
}

// The sentence on u(T): the bias cancels between the two presses, the spread
// counts twice, u(10 T) = s√2 and u(T) a tenth of it.
TEST(HandTiming, SaysWhatTheSpreadMeansForThePeriod) {
    // Mean 80 ms, s = 20 ms: u(10 T) = 28,3 ms, u(T) = 2,8 ms.
    const QString meaning = pendulum::periodMeaning({60, 100, 60, 100, 80});
    EXPECT_TRUE(meaning.contains(QStringLiteral("biais, 80,0\u00a0ms"))) << meaning.toStdString();
    EXPECT_TRUE(meaning.contains(QStringLiteral("s = 20,0\u00a0ms"))) << meaning.toStdString();
    EXPECT_TRUE(meaning.contains(QStringLiteral("≈ 28,3\u00a0ms"))) << meaning.toStdString();
    EXPECT_TRUE(meaning.contains(QStringLiteral("u(T) = u(10\u00a0T)/10 ≈ 2,8\u00a0ms")))
        << meaning.toStdString();
    EXPECT_TRUE(pendulum::periodMeaning({80}).contains(QStringLiteral("au moins deux appuis")));
    EXPECT_EQ(pendulum::delayText(79.6), QStringLiteral("+80\u00a0ms"));
    EXPECT_EQ(pendulum::delayText(-35.2), QStringLiteral("-35\u00a0ms"));
}

}  // namespace
