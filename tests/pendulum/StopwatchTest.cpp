// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "pendulum/Stopwatch.h"

namespace {

// Checks the stopwatch. tick adds its milliseconds only while the watch runs. displayText writes
// hours, two-digit minutes and seconds with two decimals, using the locale's separator. reset
// clears the count but leaves the running state as it was.
const QLocale kFrench(QLocale::French, QLocale::France);

Stopwatch countedFor(int ticks) {
    Stopwatch watch;
    watch.running = true;
    for (int i = 0; i < ticks; ++i)
        pendulum::tick(watch, 60);
    return watch;
}

}  // namespace

TEST(Stopwatch, DisplayAfterCounting) {
    struct Case {
        int32_t elapsedMs;
        const char* french;
    };
    // 3725000 ms is 3600 + 120 + 5 seconds, so it reads 1 h 02 min 05,00 s.
    const Case cases[] = {
        {60, "0 h 00 min 00,06 s"},
        {3000, "0 h 00 min 03,00 s"},
        {65400, "0 h 01 min 05,40 s"},
        {3725000, "1 h 02 min 05,00 s"},
    };
    for (const Case& c : cases) {
        Stopwatch watch{c.elapsedMs, true};
        EXPECT_EQ(pendulum::displayText(watch, kFrench), QString::fromUtf8(c.french));
    }
    EXPECT_EQ(pendulum::displayText(Stopwatch{3000, false}, QLocale::c()),
              QStringLiteral("0 h 00 min 03.00 s"));
}

TEST(Stopwatch, CountsTicksOnlyWhileRunning) {
    Stopwatch watch = countedFor(50);
    EXPECT_EQ(watch.elapsedMs, 3000);
    watch.running = false;
    // A stopped watch's tick returns false and leaves the count where it was.
    EXPECT_FALSE(pendulum::tick(watch, 60));
    EXPECT_EQ(watch.elapsedMs, 3000);
}

TEST(Stopwatch, ResetKeepsItsRunningState) {
    Stopwatch running = countedFor(10);
    pendulum::reset(running);
    EXPECT_TRUE(running.running);
    pendulum::tick(running, 60);
    // The count restarts from zero, so one 60 ms tick reads 00,06 s whatever was counted before.
    EXPECT_EQ(pendulum::displayText(running, kFrench), QStringLiteral("0 h 00 min 00,06 s"));

    Stopwatch stopped = countedFor(10);
    stopped.running = false;
    pendulum::reset(stopped);
    EXPECT_EQ(stopped.elapsedMs, 0);
    EXPECT_FALSE(stopped.running);
}
