// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <charconv>
#include <string>

// Numbers written for a French reader (a decimal comma, an "E" exponent) and
// read back, without the C library's locale: Qt sets it from the environment,
// and under fr_FR std::stod reads "7.58e-03" as 7.
namespace expression {

// to_chars with the given format and precision; "?" when it does not fit.
std::string chars(double value, std::chars_format format, int precision);
// A text written by chars(), read back; NaN when it is none.
double parsed(const std::string& text);
// "-1.50e+03" as "-1,50E+03"; a value rounded to zero loses its sign ("-0,00" is "0,00").
QString withComma(std::string text);

}  // namespace expression
