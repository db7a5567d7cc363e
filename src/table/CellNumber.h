// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// Number texts of the value table: a decimal comma, an optional minus sign, an
// optional exponent written with the letter E. Cell values are single-precision.

namespace table {

// The number patterns the program itself uses.
inline const QString kFreeFormat = QString();
inline const QString kTwoDecimals = QStringLiteral("########0.00");
inline const QString kThreeDecimals = QStringLiteral("########0.000");
inline const QString kScientificThreeFigures = QStringLiteral("0.00E+00");
inline const QString kScientificFourFigures = QStringLiteral("0.000E+00");
// Every digit of the value as typed, at most 30 after the comma; used while sorting.
inline const QString kFullPrecision =
    QStringLiteral("#############################0.##############################");

}  // namespace table

// Reads a cell text as a single-precision number. Accepted: blanks, an optional
// minus sign, digits with at most one decimal comma (at least one digit), then
// optionally E (or e), an optional sign and at least one digit, then blanks.
// The empty text, any other text and a magnitude beyond the single-precision
// range give no number; a magnitude below it reads as zero.
std::optional<float> parseCellNumber(const QString& text);

// Writes a number with a number pattern, with a decimal comma, a leading minus
// sign for a negative value (never for a value written as zero) and no thousands
// separator. A pattern rounds the value once, halves away from zero, from the
// fewest digits that read back as the same value (its digits as typed): 0,125 and
// 2,675 give 0,13 and 2,68 with two decimals, 12345,678 keeps its 8 digits with
// three decimals. The free format writes the significant digits of the type (7
// for a float, 15 for a double, correctly rounded), so that a computed 0,70000005
// is 0,7.
//
// The pattern is read this way, so that any text a set-up file carries
// gives a number and never a failure:
// - no 0 or # at all (the empty pattern, or a word): the free format, those 7 or
//   15 significant digits without trailing zeros, the
//   exponent form (1,234568E+08, 1E-05) when the decimal exponent is below -4 or
//   at least the number of digits;
// - an E or e followed by + or -: the scientific form, one digit before the
//   comma, then one digit after it for each 0 (always written) and each #
//   (written unless a trailing zero) of the mantissa's decimals, E, the
//   exponent's sign (always with E+, only when negative with E-) and at least as
//   many exponent digits as placeholders follow the sign;
// - otherwise the fixed form: at least as many digits before the comma as the 0s
//   before the pattern's full stop (at least one), then a digit after the comma
//   for each 0 and # after it, the #s dropped when trailing zeros.
// Every other character of a pattern is ignored. Decimals are capped at 30,
// integer digits at 30, exponent digits at 4. A value that is not finite gives
// the empty text.
QString formatCellNumber(float value, const QString& pattern);
// The same for a double-precision value (the calculator's results); only the
// free format differs (15 significant digits).
QString formatCellNumber(double value, const QString& pattern);
