// SPDX-License-Identifier: GPL-3.0-or-later
#include "grapher/FitText.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "expression/CommaText.h"

namespace grapher {

using expression::chars;
using expression::parsed;
using expression::withComma;

namespace {

// Callers pass only nonzero finite values. For example, 0.042 gives −2.
int decade(double value) {
    return int(std::floor(std::log10(std::abs(value))));
}

}  // namespace

// Negative decimal counts are clamped to 0.
QString fixedText(double value, int decimals) {
    return withComma(chars(value, std::chars_format::fixed, std::max(0, decimals)));
}

QString significantText(double value, int digits) {
    if (!std::isfinite(value))
        return QStringLiteral("?");
    if (value == 0)
        return QStringLiteral("0");
    // Rounding may carry into the next decade (9,996 with 3 figures is 10,0).
    const double rounded = parsed(chars(value, std::chars_format::scientific, digits - 1));
    const int k = decade(rounded);
    // The exponent form is used for magnitudes below 1e-4 or from 1e6 upward.
    if (k < -4 || k >= 6)
        return withComma(chars(value, std::chars_format::scientific, digits - 1));
    // Example: 123.456 with 4 digits has decade 2, so 1 decimal gives "123,5".
    return fixedText(rounded, digits - 1 - k);
}

QString measureText(double value, double uncertainty) {
    if (!(uncertainty > 0) || !std::isfinite(uncertainty) || !std::isfinite(value))
        return significantText(value, 4);
    // Two significant figures of the uncertainty fix the last decimal place.
    int e = decade(uncertainty);
    // Example: 0.0996 rounds to 100 units of 1e-3, so its decade becomes −1 and it is written with
    // two figures as "0,10"; 0.034 stays at decade −2, with its last digit at −3.
    if (std::round(uncertainty / std::pow(10.0, e - 1)) >= 100)
        ++e;
    const int last = e - 1;  // decade of the last digit written
    const double largest = std::max(std::abs(value), uncertainty);
    const int k = decade(largest);
    // Example: 1234567 ± 2300 has its last digit at decade 2 and a largest decade of 6, so it is
    // written as "(1,2346 ± 0,0023)e+06"; substr(1) keeps "e+06" of "1e+06".
    if (last < -6 || k >= 6) {
        const double scale = std::pow(10.0, k);
        const int decimals = std::max(0, k - last);
        const std::string exponent = chars(scale, std::chars_format::scientific, 0).substr(1);
        return QStringLiteral("(%1 ± %2)%3")
            .arg(fixedText(value / scale, decimals), fixedText(uncertainty / scale, decimals),
                 withComma(exponent));
    }
    // Example: 1234.4 ± 230 is rounded to tens, giving "1230 ± 230".
    if (last >= 0) {
        const double step = std::pow(10.0, last);
        return QStringLiteral("%1 ± %2").arg(fixedText(std::round(value / step) * step, 0),
                                             fixedText(std::round(uncertainty / step) * step, 0));
    }
    return QStringLiteral("%1 ± %2").arg(fixedText(value, -last), fixedText(uncertainty, -last));
}

QString rSquaredText(double r) {
    if (!std::isfinite(r))
        return QStringLiteral("non défini");
    if (r >= 1)
        return QStringLiteral("1");
    int decimals = 3;
    // Near 1, decimals are added until the first nonzero digit of 1 − r shows and one more:
    // 0.99987 has 1 − r of about 1.3e-4 and is written with 5 decimals. The count stays between 3
    // and 10.
    if (r > 0.9)
        decimals = std::min(10, std::max(3, -decade(1 - r) + 1));
    return fixedText(r, decimals);
}

QStringList fitLines(const Fit& fit) {
    QStringList lines;
    const auto names = parameterNames(fit.model);
    for (size_t k = 0; k < fit.parameters.size(); ++k) {
        // A missing uncertainty becomes NaN, which makes measureText print 4 significant figures
        // alone.
        const double u = k < fit.uncertainties.size() ? fit.uncertainties[k] : std::nan("");
        lines << QStringLiteral("%1 = %2").arg(names[k], measureText(fit.parameters[k], u));
    }
    if (fit.uncertainties.empty())
        lines << QStringLiteral(
            "Incertitudes non calculables\u00a0: autant de points que de paramètres.");
    else
        lines << QStringLiteral("Écart-type des résidus\u00a0: %1")
                     .arg(significantText(fit.residualSd, 3));
    lines << QStringLiteral("R² = %1").arg(rSquaredText(fit.rSquared));
    lines << (fit.points == 1 ? QStringLiteral("1 point")
                              : QStringLiteral("%1 points").arg(fit.points));
    return lines;
}

namespace {

// The length unit of a title in metres, or nothing when it names no length.
std::optional<double> lengthUnit(const QString& title) {
    const QString t = title.trimmed().toLower();
    // Matches "longueur…" or a title that is "l" alone or followed by a non-letter, such as "L
    // (cm)"; "lambda" does not match.
    const bool length = t.startsWith(QStringLiteral("longueur")) ||
                        (t.startsWith(u'l') && (t.size() == 1 || !t[1].isLetter()));
    if (!length)
        return std::nullopt;
    if (t.contains(QStringLiteral("mm")))
        return 0.001;
    if (t.contains(QStringLiteral("cm")))
        return 0.01;
    return 1.0;
}

bool squaredPeriod(const QString& title) {
    QString t = title.trimmed().toLower();
    t.remove(u' ');
    // After blanks are removed, "T²", "T^2" and "T2 (s²)" match, while "temps" does not, because
    // the name must be followed by the end or by a character that is neither a letter nor a digit.
    for (const QString& period : {QStringLiteral("t"), QStringLiteral("période")}) {
        for (const QString& squared :
             {QStringLiteral("²"), QStringLiteral("^2"), QStringLiteral("2")}) {
            const QString name = period + squared;
            if (t.startsWith(name) &&
                (t.size() == name.size() || !t[name.size()].isLetterOrNumber()))
                return true;
        }
    }
    return false;
}

}  // namespace

GravityFromSlope gravityFromSlope(double slope, double slopeUncertainty) {
    // The relative uncertainty carries over: u_g / g = u_a / a.
    const double g = 4 * std::numbers::pi * std::numbers::pi / slope;
    return {g, g * slopeUncertainty / slope};
}

std::optional<QString> gravityLine(const Fit& fit, const QString& xTitle, const QString& yTitle) {
    // A line is produced only for a straight-line law with a positive slope whose ordinate title
    // names a squared period.
    if ((fit.model != Model::Proportional && fit.model != Model::Affine) ||
        fit.parameters.empty() || !(fit.parameters[0] > 0) || !squaredPeriod(yTitle))
        return std::nullopt;
    const auto unit = lengthUnit(xTitle);
    if (!unit)
        return std::nullopt;
    // With L in another unit than the metre, the slope per metre is a·unit.
    const GravityFromSlope g =
        gravityFromSlope(fit.parameters[0] * *unit,
                         fit.uncertainties.empty() ? std::nan("") : fit.uncertainties[0] * *unit);
    QString value = measureText(g.value, g.uncertainty);
    // "x ± u" is bracketed before the unit is added; the exponent form already starts with "(",
    // and a value without an uncertainty stays bare.
    if (value.contains(QStringLiteral(" ± ")) && !value.startsWith(u'('))
        value = QStringLiteral("(%1)").arg(value);
    return QStringLiteral("g = 4π²/a = %1\u00a0N/kg").arg(value);
}

}  // namespace grapher
