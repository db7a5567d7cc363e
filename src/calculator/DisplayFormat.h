// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "expression/ColumnFormula.h"

// The number texts of the calculator's display. They always use "." as decimal
// separator, whatever the user's locale, so that the engine reads them whole.

namespace calculator {

// The two display formats, in the order of the option pair "Affichage".
enum class DisplayMode { Scientific = 0, Standard = 1 };

// "Standard": the engine's text of the value (15 significant digits), with one
// blank before a value that is not negative: " 5", "-2.5", " 1E-06".
std::string standardText(double value);

// "Scientifique", the pattern "#.#######E+00": one digit, the point, at most
// seven more digits without trailing zeros, E, the exponent's sign and at least
// two exponent digits: "1.2345E+04", "5.E+00", "-2.5E-03"; zero is "0.E+00".
// A value that is not finite has no text.
std::string scientificText(double value);

// The text a result is shown with: the standard text, and in "Scientifique"
// that text read again and written with the scientific pattern.
std::string resultText(double value, DisplayMode mode);

// A cell value as it enters a formula: at most 7 significant digits, "." as
// decimal separator, no "0" before the point (".5"), the exponent form when the
// decimal exponent is 7 or more or -5 or less ("1.234568E+07", "1E-05").
std::string referenceText(float value);

// The same value as a formula's operand: readNumber(referenceText(value)), and
// whether that text begins with "-".
FormulaOperand referenceOperand(float value);

// The number a result is written down as: readNumber(resultText(value, mode)).
// In "Scientifique" a value whose standard text lies beyond a double gives an
// empty text, read as 0.
std::optional<double> displayedValue(double value, DisplayMode mode);

}  // namespace calculator
