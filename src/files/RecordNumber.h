// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The number texts of the record files. The decimal separator is always ".".
namespace files {

// A blank before a non-negative number, a minus sign before a negative one, at
// most 15 significant digits, no "0" before the point and no trailing zeros,
// integers without a point, the exponent form ("E", a sign and two or more
// digits) only for very large or very small magnitudes: " 2", "-3", " .5",
// " 1.5E-07". A value that is infinite or not a number has no text (empty).
QString numberText(double value);

// Reads the number that a text begins with: leading blanks skipped, an optional
// sign, digits, an optional "." and digits (the number may begin with the
// point), an optional exponent ("E" or "e", an optional sign, digits). Reading
// stops at the first character that cannot continue the number; a text that
// does not begin with a number reads as 0. Nothing when the number lies beyond
// the range of a double.
std::optional<double> readNumber(QStringView text);

}  // namespace files
