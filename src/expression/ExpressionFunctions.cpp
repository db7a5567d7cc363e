// SPDX-License-Identifier: GPL-3.0-or-later
#include "expression/ExpressionFunctions.h"

#include <cmath>

namespace {

// The circle constant is 4 * atan(1) at every use, in the order of operations
// written here, so that degree results round the same way everywhere.
double toRadians(double degrees) {
    // A value of 90 becomes 90 * 4 * atan(1) / 180, about 1.5707963, that is π/2.
    return degrees * 4 * std::atan(1.0) / 180;
}

// The inverse sine through the arc tangent; |x| <= 1.
double arcSine(double x) {
    // At x = ±1, sqrt(1 - x * x) is 0, so these two cases return ±π/2, written as 2 * atan(1),
    // without dividing by that zero.
    if (x == 1) {
        return 2 * std::atan(1.0);
    }
    if (x == -1) {
        return -2 * std::atan(1.0);
    }
    return std::atan(x / std::sqrt(1 - x * x));
}

// The result of an inverse function is turned from radians into degrees unless the unit is
// radians: π/2 becomes 90.
double inverseResult(double radians, AngleUnit angleUnit) {
    return angleUnit == AngleUnit::Radians ? radians : radians * 180 / (4 * std::atan(1.0));
}

double angleArgument(double x, AngleUnit angleUnit) {
    return angleUnit == AngleUnit::Radians ? x : toRadians(x);
}

// Names are compared exactly with the canonical upper-case forms, and any other name gives no
// value. LOG is the base-10 logarithm, taken as ln(x) / ln(10), and LON is the natural logarithm.
std::optional<double> evaluate(std::string_view name, double x, AngleUnit angleUnit) {
    if (name == "SQR") {
        return x < 0 ? std::nullopt : std::optional(std::sqrt(x));
    }
    if (name == "EXP") {
        return std::exp(x);
    }
    if (name == "LOG") {
        return x <= 0 ? std::nullopt : std::optional(std::log(x) / std::log(10.0));
    }
    if (name == "LON") {
        return x <= 0 ? std::nullopt : std::optional(std::log(x));
    }
    if (name == "SIN") {
        return std::sin(angleArgument(x, angleUnit));
    }
    if (name == "COS") {
        return std::cos(angleArgument(x, angleUnit));
    }
    if (name == "TAN") {
        return std::tan(angleArgument(x, angleUnit));
    }
    if (name == "ISI" || name == "ICO") {
        if (std::fabs(x) > 1) {
            return std::nullopt;
        }
        // ICO is π/2 minus the arc sine: at x = 0 it is π/2, or 90 in degrees.
        const double r = name == "ISI" ? arcSine(x) : 2 * std::atan(1.0) - arcSine(x);
        return inverseResult(r, angleUnit);
    }
    if (name == "ITA") {
        // The arc tangent accepts every x, so no domain test is needed here.
        return angleUnit == AngleUnit::Radians ? std::atan(x)
                                               : std::atan(x) * 180 / (std::atan(1.0) * 4);
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> applyFunction(std::string_view name, double x, AngleUnit angleUnit) {
    const std::optional<double> result = evaluate(name, x, angleUnit);
    // A value within the domain can still overflow, such as EXP(1000) giving infinity, and that
    // result is refused here.
    if (!result || !std::isfinite(*result)) {
        return std::nullopt;
    }
    return result;
}

// Any character other than ^ / * - falls to the default case and adds the operands.
std::optional<double> applyOperator(char op, double left, double right) {
    double result = 0;
    switch (op) {
        case '^':
            result = std::pow(left, right);
            break;
        case '/':
            if (right == 0) {
                // The zero divisor is refused before dividing, so x / 0 never yields infinity or
                // NaN.
                return std::nullopt;
            }
            result = left / right;
            break;
        case '*':
            result = left * right;
            break;
        case '-':
            result = left - right;
            break;
        default:
            result = left + right;
            break;
    }
    // This also refuses a NaN from std::pow, as for (-8) ^ (1 / 3).
    if (!std::isfinite(result)) {
        return std::nullopt;
    }
    return result;
}
