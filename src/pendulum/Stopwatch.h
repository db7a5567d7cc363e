// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>

#include "pendulum/ReadingLocale.h"

// The stopwatch counts timer ticks, not the wall clock, so it measures the same
// simulated time as the pendulum.
struct Stopwatch {
    int32_t elapsedMs = 0;
    bool running = false;
};

namespace pendulum {

// Adds one timer interval when running; returns whether the display changed.
bool tick(Stopwatch& watch, int intervalMs);
void reset(Stopwatch& watch);
// "0 h 00 min 03,00 s" style display of a running or stopped count.
QString displayText(const Stopwatch& watch, const ReadingLocale& locale);
QString displayText(const Stopwatch& watch, const QLocale& locale = QLocale());
// The display right after a reset.
inline QString resetText() {
    return QStringLiteral("0");
}

}  // namespace pendulum
