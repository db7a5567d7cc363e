// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "grapher/CurveFit.h"

// The numbers of a fit as the modelling window writes them: a decimal comma,
// an uncertainty with two significant figures and its value rounded to the
// same decimal place.
namespace grapher {

// value with exactly `decimals` digits after the comma ("-0,50", "12").
QString fixedText(double value, int decimals);
// value with `digits` significant figures; the exponent form ("1,23E-07") only
// for magnitudes below 10⁻⁴ or from 10⁶ on.
QString significantText(double value, int digits);
// "9,81 ± 0,12", "(2,998 ± 0,012)E+08"; the value alone with four significant
// figures when the uncertainty is not a positive number.
QString measureText(double value, double uncertainty);
// R² with as many decimals as its leading nines need to show how close to 1 it is.
QString rSquaredText(double rSquared);

// The lines of the window's results: one per parameter ("a = 4,03 ± 0,01"),
// the residual standard deviation, R² and the number of points.
QStringList fitLines(const Fit& fit);

// The pendulum's law read from the fit of a squared period against a length
// (T² = a·L, or T² = a·L + b): "g = 4π²/a = (9,81 ± 0,05) N/kg". The columns
// are recognised by their titles: the abscissa a length ("L", "L (m)",
// "Longueur (cm)"…, in metres unless it says cm or mm), the ordinate a squared
// period ("T²", "T^2", "T2 (s2)", "Période²"…). Nothing for other columns or
// laws, or when a is not positive.
std::optional<QString> gravityLine(const Fit& fit, const QString& xTitle, const QString& yTitle);

// The pendulum's law T² = (4π²/g)·L read from the slope a of T² against L in
// metres and its standard uncertainty: g = 4π²/a, with u(g)/g = u(a)/a (NaN
// when the slope's uncertainty is not known).
struct GravityFromSlope {
    double value = 0;
    double uncertainty = 0;
};
GravityFromSlope gravityFromSlope(double slope, double slopeUncertainty);

}  // namespace grapher
