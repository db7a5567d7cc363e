// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The number texts of the expression engine and of the calculator. They never
// depend on the user's locale: the decimal separator is always ".".

// Reads the longest prefix of `text` that forms a number: leading blanks
// skipped, an optional sign, digits, an optional "." and digits, an optional
// exponent ("E" or "D", an optional sign, at least one digit). "," ends the
// number like any other character. A text that does not begin with a number
// reads as 0 ("", "ABC", "-", "."), and "2.5)" reads as 2.5. A number too small
// to represent reads as 0.
// Returns no value only when the number lies beyond the range of a double
// ("1E+999", or a 15-digit text rounded up past the largest double such as
// "1.79769313486232E+308"); the calculator turns that into its status 4.
std::optional<double> readNumber(std::string_view text);

// Writes a finite double rounded to 15 significant digits, without trailing
// zeros and without a "0" before the decimal point: "5", "-2.5", ".5", "-.25".
// A value whose decimal exponent is 15 or more, or -5 or less, takes the
// exponent form with "E", a sign and at least two digits: "1E+15", "1.5E-07",
// "1E+100". Zero (also negative zero) is "0". A value that is infinite or not a
// number has no text: the result is then empty.
std::string formatNumber(double x);

// The double that readNumber gives for `x` written with `digits` significant
// digits (1 to 17): for 15, readNumber(formatNumber(x)), the engine's rounding
// of every result it writes back. Zero of either sign gives 0; no value when
// the rounding passes the largest double.
std::optional<double> roundedToDigits(double x, int digits);
