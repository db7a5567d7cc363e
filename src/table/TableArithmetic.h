// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <optional>

class ValueTable;

// The arithmetic behind the row-count window and the arithmetic fill.

// Row-count window: it offers 1 to 100 data rows; the table's row count counts the
// title row as well.
int dataRowCount(const ValueTable& table);
void setDataRowCount(ValueTable& table, int dataRows);  // clamped to 1..100

// The arithmetic fill of the active column: first value a, last value b, step d,
// all single-precision.
struct ArithmeticFill {
    enum class Check { Ok, InvalidValues, TooManyTerms };
    Check check = Check::Ok;
    int termCount = 0;  // the terms a, a + d, ... that do not pass b (when Ok)
};

// Refuses b = a, d = 0 and a step leading away from b (InvalidValues), and more
// than 100 terms, q = (b - a) / d > 99 (TooManyTerms). Otherwise the fill has
// floor(q) + 1 terms. q is computed in single precision and taken as the nearest
// whole number when it lies within the rounding error of single precision from
// it, so that 0,1 to 0,7 step 0,1 ends on 0,7 as a pupil expects.
ArithmeticFill planArithmeticFill(float first, float last, float step);

// Writes the terms first + step * (i - 1), computed in single precision, into rows
// 1 to termCount of the active column with the table's number format, growing the
// table when it is too short. The other cells and the column's formula stay.
void applyArithmeticFill(ValueTable& table, float first, float step, int termCount);

// A fill field's value: its number, or 0 when it is empty or holds none.
float fillFieldValue(const QString& text);
// A fill field's text once it is left: its number in the free format, or empty.
QString normaliseFillField(const QString& text);
// Typing into a fill field: the character it writes, or nothing when the key is
// dropped. Digits, the comma and the minus sign are kept, a full stop gives a
// comma (Backspace is the field's own editing).
std::optional<QChar> fillFieldCharacter(QChar key);
