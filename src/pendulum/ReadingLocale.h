// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

// How the locale writes the readings that change at every tick (the stopwatch,
// the angle), read from it once. Writing a number through QLocale runs a long
// way (its data, double-conversion, several strings) that costs more at every
// tick than the rest of the reading; for a locale with ASCII digits and a
// one-character decimal point, a small positive number is written here with
// exactly the same characters.
class ReadingLocale {
  public:
    explicit ReadingLocale(const QLocale& locale = QLocale());

    // The same text as locale.toString(value, 'f', decimals), for 0 to 3 decimals.
    QString fixed(double value, int decimals) const;
    const QLocale& locale() const { return locale_; }
    // Whether fixed() writes the numbers itself, with ASCII digits and point().
    bool plain() const { return plain_; }
    QChar point() const { return point_; }

  private:
    QLocale locale_;
    QChar point_;
    // ASCII digits and a one-character point: numbers are written here.
    bool plain_ = false;
};
