// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/Stopwatch.h"

#include <cmath>

namespace pendulum {

bool tick(Stopwatch& watch, int intervalMs) {
    // A stopped watch gains no time, and false tells the caller its display need not be redrawn.
    if (!watch.running)
        return false;
    watch.elapsedMs += intervalMs;
    return true;
}

void reset(Stopwatch& watch) {
    watch.elapsedMs = 0;
}

QString displayText(const Stopwatch& watch, const QLocale& locale) {
    // Wraps the QLocale in a ReadingLocale, so both overloads format the same way.
    return displayText(watch, ReadingLocale(locale));
}

QString displayText(const Stopwatch& watch, const ReadingLocale& reading) {
    const QLocale& locale = reading.locale();
    const double t = watch.elapsedMs / 1000.0;
    // For 3723.5 s: h = floor(1.034) = 1, m = floor(62.06) - 60 = 2, and s = 3723.5 - 120 - 3600 =
    // 3.5.
    const auto h = static_cast<int16_t>(std::floor(t / 3600));
    const auto m = static_cast<int16_t>(std::floor(t / 60) - 60 * h);
    const double s = t - 60.0 * m - 3600.0 * h;
    // Seconds with two digits before and two after the locale's separator.
    QString seconds = reading.fixed(s, 2);
    if (reading.plain()) {
        // A plain reading compares against the reading's own separator, so "3,50" becomes "03,50".
        // Otherwise the locale's decimal point and zero digit are used.
        if (seconds.size() > 1 && seconds[1] == reading.point())
            seconds.prepend(u'0');
    } else if (seconds.indexOf(locale.decimalPoint()) == 1) {
        seconds.prepend(locale.zeroDigit());
    }
    // Minutes from 0 to 99 are built digit by digit. Any other value, such as a negative one, goes
    // through arg with zero padding to a width of two.
    const QChar twoDigits[] = {QChar(u'0' + m / 10), QChar(u'0' + m % 10)};
    const QString minutes =
        m >= 0 && m <= 99 ? QString(twoDigits, 2) : QStringLiteral("%1").arg(m, 2, 10, QChar('0'));
    return QString::number(h) + QStringLiteral(" h ") + minutes + QStringLiteral(" min ") +
           seconds + QStringLiteral(" s");
}

}  // namespace pendulum
