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
// the other way (a half period) is left out and counted.
TEST(HandTiming, PlacesEachPressAgainstItsPassage) {
    struct Case {
        const char* name;
        std::vector<Press> presses;
        std::vector<HandTiming::Delay> expected;
        int halfPeriodStops;
    };
    const Case cases[] = {
        {"80 ms late every time",
         {{false, 0, 80},
          {true, 2, 80},
          {false, 4, 80},
          {true, 6, 80},
          {false, 8, 80},
          {true, 10, 80}},
         {{80, false}, {80, true}, {80, false}, {80, true}, {80, false}, {80, true}},
         0},
        {"50 ms early every time",
         {{false, 1, -50}, {true, 3, -50}, {false, 5, -50}},
         {{-50, false}, {-50, true}, {-50, false}},
         0},
        {"late and early, both directions",
         {{false, 1, 120}, {true, 5, -30}, {false, 6, 200}, {true, 8, -250}},
         {{120, false}, {-30, true}, {200, false}, {-250, true}},
         0},
        {"a stop on a half period is left out",
         {{false, 0, 80}, {true, 3, 80}, {false, 4, 90}, {true, 6, 70}},
         {{80, false}, {90, false}, {70, true}},
         1},
    };
    for (const Case& c : cases) {
        KnownSwing swing;
        for (const Press& p : c.presses)
            swing.pressAt(p.stop, KnownSwing::passageMs(p.passage) + p.delayMs);
        swing.runTo(KnownSwing::passageMs(c.presses.back().passage + 2));
        const std::vector<HandTiming::Delay>& delays = swing.timing.delays();
        ASSERT_EQ(delays.size(), c.expected.size()) << c.name;
        std::vector<double> starts, stops;
        for (size_t i = 0; i < delays.size(); ++i) {
            EXPECT_NEAR(delays[i].ms, c.expected[i].ms, 0.5) << c.name << ", press " << i;
            EXPECT_EQ(delays[i].stop, c.expected[i].stop) << c.name << ", press " << i;
            (c.expected[i].stop ? stops : starts).push_back(delays[i].ms);
        }
        EXPECT_EQ(swing.timing.delaysMs(HandTiming::Presses::Starts), starts) << c.name;
        EXPECT_EQ(swing.timing.delaysMs(HandTiming::Presses::Stops), stops) << c.name;
        EXPECT_EQ(swing.timing.waitingPresses(), 0) << c.name;
        EXPECT_EQ(swing.timing.halfPeriodStops(), c.halfPeriodStops) << c.name;
        EXPECT_EQ(swing.timing.farPresses(), 0) << c.name;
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
// passage before it, and is otherwise counted as left out.
TEST(HandTiming, APressLeftWaitingWhenTheSwingEndsCountsOnlyNearItsPassage) {
    struct Case {
        const char* name;
        double delayMs;
        size_t recorded;
        int leftOut;
    };
    const Case cases[] = {
        {"100 ms after the passage", 100, 1, 0},
        {"700 ms after the passage, nearer the extreme", 700, 0, 1},
    };
    for (const Case& c : cases) {
        KnownSwing swing;
        swing.pressAt(false, KnownSwing::passageMs(2) + c.delayMs);
        EXPECT_EQ(swing.timing.waitingPresses(), 1) << c.name;
        swing.state.running = false;
        swing.tick();
        EXPECT_EQ(swing.timing.delaysMs().size(), c.recorded) << c.name;
        EXPECT_EQ(swing.timing.farPresses(), c.leftOut) << c.name;
        EXPECT_EQ(swing.timing.waitingPresses(), 0) << c.name;
    }
}

// A new swing ends the one timed but keeps its delays; only clear() empties
// them, with the presses waiting and the count of those left out.
TEST(HandTiming, KeepsTheDelaysAcrossSwingsUntilCleared) {
    KnownSwing swing;
    swing.pressAt(false, KnownSwing::passageMs(0) + 80);
    swing.pressAt(true, KnownSwing::passageMs(2) + 80);
    swing.runTo(KnownSwing::passageMs(3));
    swing.timing.restart();
    EXPECT_EQ(swing.timing.delaysMs().size(), 2u);

    // Pressed in the tick of the release, at the extreme: no passage is near.
    EXPECT_TRUE(swing.timing.press(false, swing.nowMs()));
    EXPECT_EQ(swing.timing.farPresses(), 1);
    swing.ticks = 0;
    swing.pressAt(false, KnownSwing::passageMs(0) + 60);
    swing.runTo(KnownSwing::passageMs(1));
    ASSERT_EQ(swing.timing.delaysMs().size(), 3u);

    swing.pressAt(true, KnownSwing::passageMs(2) - 40);  // waiting for its passage
    swing.timing.clear();
    swing.runTo(KnownSwing::passageMs(4));
    EXPECT_TRUE(swing.timing.delaysMs().empty());
    EXPECT_EQ(swing.timing.farPresses(), 0);
    EXPECT_EQ(swing.timing.waitingPresses(), 0);
}

// The sentence on u(T): the bias cancels only when the mean delays at
// « Marche » and at « Arrêt » match within twice the uncertainty of their
// difference; the spreads add up, u(10 T) = √(s_M² + s_A²), u(T) a tenth.
TEST(HandTiming, SaysWhatTheDelaysMeanForThePeriod) {
    struct Case {
        const char* name;
        std::vector<double> starts;
        std::vector<double> stops;
        std::vector<QString> says;
    };
    // Mean 80 ms and s = 20 ms; the same 40 ms later.
    const std::vector<double> on80 = {60, 100, 60, 100, 80};
    const std::vector<double> on120 = {100, 140, 100, 140, 120};
    const Case cases[] = {
        {"the same hand at both",
         on80,
         on80,
         {QStringLiteral("(80,0\u00a0ms) et à l'arrêt (80,0\u00a0ms) se valent"),
          QStringLiteral("le biais s'annule"), QStringLiteral("√(s_M² + s_A²) ≈ 28,3\u00a0ms"),
          QStringLiteral("u(T) = u(10\u00a0T)/10 ≈ 2,8\u00a0ms")}},
        {"stops 40 ms later than starts, u(d) = 12,6 ms",
         on80,
         on120,
         {QStringLiteral("diffèrent\u00a0: leur écart, 40,0\u00a0ms, dépasse deux fois son "
                         "incertitude-type (12,6\u00a0ms)"),
          QStringLiteral("trop longue d'environ 40,0\u00a0ms, et la période T de 4,0\u00a0ms"),
          QStringLiteral("u(T) = u(10\u00a0T)/10 ≈ 2,8\u00a0ms")}},
        {"stops 40 ms earlier",
         on120,
         on80,
         {QStringLiteral("trop courte d'environ 40,0\u00a0ms")}},
        {"a 20 ms difference within the spread",
         {40, 120, 40, 120, 80},
         {60, 140, 60, 140, 100},
         {QStringLiteral("se valent\u00a0: leur écart, 20,0\u00a0ms")}},
        {"always 80 ms late, no spread",
         {80, 80},
         {80, 80, 80},
         {QStringLiteral("se valent"), QStringLiteral("u(T) = u(10\u00a0T)/10 ≈ 0,0\u00a0ms")}},
        {"one stop only",
         on80,
         {80},
         {QStringLiteral("au moins deux appuis sur «\u00a0Marche\u00a0» et deux sur "
                         "«\u00a0Arrêt\u00a0»"),
          QStringLiteral("(vous en avez 5 et 1)")}},
    };
    for (const Case& c : cases) {
        const QString meaning = pendulum::periodMeaning(c.starts, c.stops);
        for (const QString& part : c.says)
            EXPECT_TRUE(meaning.contains(part))
                << c.name << ": " << meaning.toStdString() << "\nlacks " << part.toStdString();
    }
}

TEST(HandTiming, WritesDelaysInFrench) {
    EXPECT_EQ(pendulum::delayText(79.6), QStringLiteral("+80\u00a0ms"));
    EXPECT_EQ(pendulum::delayText(-35.2), QStringLiteral("\u221235\u00a0ms"));
    EXPECT_EQ(pendulum::delayText(-0.3), QStringLiteral("0\u00a0ms"));
    EXPECT_EQ(pendulum::millisecondsText(-2.46), QStringLiteral("\u22122,5\u00a0ms"));
    EXPECT_EQ(pendulum::millisecondsText(-0.04), QStringLiteral("0,0\u00a0ms"));
}

}  // namespace
