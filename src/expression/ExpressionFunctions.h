// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "expression/ExpressionEngine.h"

// The value of the function `name` (one of the ten canonical names) at `x`, or
// no value when x lies outside its domain or the result is not a finite double.
std::optional<double> applyFunction(std::string_view name, double x, AngleUnit angleUnit);

// The value of `left op right` for one of the infix operators ^ / * - +, or no
// value on a division by zero or a result that is not a finite double.
std::optional<double> applyOperator(char op, double left, double right);
