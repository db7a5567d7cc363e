// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "pendulum/PendulumScene.h"
#include "pendulum/ReadingLocale.h"
#include "pendulum/Stopwatch.h"

// The readings written at every tick must be the very characters QLocale
// writes, including the halves it rounds up (exact binary halves such as
// 12.125 s, and values a hair either side of a half), in the locales the
// program meets and in one whose digits are not ASCII.
TEST(ReadingLocale, WritesWhatQLocaleWrites) {
    const QLocale locales[] = {QLocale(QLocale::French, QLocale::France), QLocale::c(),
                               QLocale(QLocale::German, QLocale::Germany),
                               QLocale(QLocale::Arabic, QLocale::Egypt)};
    std::mt19937 random(29);
    std::uniform_real_distribution<double> any(0, 999.9);
    std::vector<double> values = {0,      0.05, 0.125,  0.25,    2.5,  59.995, 59.999, 99.95,
                                  179.95, 180,  999.95, 999.999, 1000, 1234.5, -0.25,  -3};
    for (int k = 0; k < 4000; ++k) {
        values.push_back(k / 8.0);                         // exact halves and quarters
        values.push_back(std::nextafter(k / 200.0, 0));    // just under a half
        values.push_back(std::nextafter(k / 200.0, 1e9));  // just over
        values.push_back(any(random));
    }
    for (const QLocale& locale : locales) {
        const ReadingLocale reading(locale);
        for (const double v : values) {
            for (int decimals = 0; decimals <= 3; ++decimals)
                ASSERT_EQ(reading.fixed(v, decimals), locale.toString(v, 'f', decimals))
                    << qPrintable(locale.name()) << " " << v << " " << decimals;
        }
    }
}

// Every count of a running stopwatch up to two minutes, a millisecond apart,
// and counts around the hours: the same text as written through QLocale.
TEST(ReadingLocale, StopwatchAndAngleReadingsAreUnchanged) {
    const QLocale french(QLocale::French, QLocale::France);
    const ReadingLocale reading(french);
    const auto throughQLocale = [&](int32_t ms) {
        const double t = ms / 1000.0;
        const auto h = static_cast<int16_t>(std::floor(t / 3600));
        const auto m = static_cast<int16_t>(std::floor(t / 60) - 60 * h);
        QString seconds = french.toString(t - 60.0 * m - 3600.0 * h, 'f', 2);
        if (seconds.indexOf(french.decimalPoint()) == 1)
            seconds.prepend(QLatin1Char('0'));
        return QStringLiteral("%1 h %2 min %3 s").arg(h).arg(m, 2, 10, QChar('0')).arg(seconds);
    };
    std::vector<int32_t> counts;
    for (int32_t ms = 0; ms <= 120000; ++ms)
        counts.push_back(ms);
    for (const int32_t hour : {3600000, 7200000, 36000000, 2145600000})
        for (int32_t d = -2000; d <= 2000; d += 5)
            counts.push_back(hour + d);
    for (const int32_t ms : counts)
        ASSERT_EQ(pendulum::displayText(Stopwatch{ms, true}, reading), throughQLocale(ms)) << ms;

    for (double degrees = -190; degrees <= 190; degrees += 0.0125) {
        const double angle = degrees / pendulum::kDegreesPerRadian;
        ASSERT_EQ(pendulum::angleLabelText(angle, reading),
                  french.toString(std::fabs(angle * pendulum::kDegreesPerRadian), 'f', 1) +
                      QStringLiteral("°"))
            << degrees;
    }
}
