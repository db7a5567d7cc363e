// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/ReadingLocale.h"

#include <cmath>
#include <cstdint>

ReadingLocale::ReadingLocale(const QLocale& locale) : locale_(locale) {
    const QString point = locale.decimalPoint();
    plain_ = point.size() == 1 && locale.zeroDigit() == QStringLiteral("0");
    if (plain_)
        point_ = point.front();
}

QString ReadingLocale::fixed(double value, int decimals) const {
    // Below 1000 no group separator is written; the scaled value stays far
    // below 2^52, where every integer and half is exact.
    if (!plain_ || decimals < 0 || decimals > 3 || !(value >= 0) || !(value < 1000))
        return locale_.toString(value, 'f', decimals);
    const double scale = decimals == 0 ? 1 : decimals == 1 ? 10 : decimals == 2 ? 100 : 1000;
    // QLocale rounds the exact binary value, halves upward. fma gives the sign
    // of scale * value - x exactly, which says on which side of x it lies.
    double whole = std::floor(value * scale);
    if (std::fma(scale, value, -whole) < 0)
        whole -= 1;
    else if (std::fma(scale, value, -(whole + 1)) >= 0)
        whole += 1;
    if (std::fma(scale, value, -(whole + 0.5)) >= 0)
        whole += 1;
    if (whole >= 1000 * scale)
        return locale_.toString(value, 'f', decimals);  // rounded up to a grouped 1 000
    auto units = static_cast<std::int64_t>(whole);
    // Digits from the last: the decimals, the point, then the integer part.
    QChar digits[16];
    int at = 16;
    for (int i = 0; i < decimals; ++i, units /= 10)
        digits[--at] = QChar(u'0' + static_cast<char16_t>(units % 10));
    if (decimals > 0)
        digits[--at] = point_;
    do {
        digits[--at] = QChar(u'0' + static_cast<char16_t>(units % 10));
        units /= 10;
    } while (units > 0);
    return QString(digits + at, 16 - at);
}
