#include "grapher/FitText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace fitting {

namespace {

QString withComma(std::string text) {
    for (char& c : text) {
        if (c == '.')
            c = ',';
        else if (c == 'e')
            c = 'E';
    }
    // A value rounded to zero is written without a sign.
    if (!text.empty() && text[0] == '-' && text.find_first_not_of("0,", 1) == std::string::npos)
        text.erase(0, 1);
    return QString::fromStdString(text);
}

std::string chars(double value, std::chars_format format, int precision) {
    char buffer[128];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    if (result.ec != std::errc())
        return "?";
    return std::string(buffer, result.ptr);
}

int decade(double value) {
    return int(std::floor(std::log10(std::abs(value))));
}

}  // namespace

QString fixedText(double value, int decimals) {
    return withComma(chars(value, std::chars_format::fixed, std::max(0, decimals)));
}

QString significantText(double value, int digits) {
    if (!std::isfinite(value))
        return QStringLiteral("?");
    if (value == 0)
        return QStringLiteral("0");
    // Rounding may carry into the next decade (9,996 with 3 figures is 10,0).
    // Read back with from_chars: std::stod follows the C locale, which reads
    // "9.996e+00" as 9 under fr_FR.
    const std::string text = chars(value, std::chars_format::scientific, digits - 1);
    double rounded = value;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    const int k = decade(rounded);
    if (k < -4 || k >= 6)
        return withComma(chars(value, std::chars_format::scientific, digits - 1));
    return fixedText(rounded, digits - 1 - k);
}

QString measureText(double value, double uncertainty) {
    if (!(uncertainty > 0) || !std::isfinite(uncertainty) || !std::isfinite(value))
        return significantText(value, 4);
    // Two significant figures of the uncertainty fix the last decimal place.
    int e = decade(uncertainty);
    if (std::round(uncertainty / std::pow(10.0, e - 1)) >= 100)
        ++e;
    const int last = e - 1;  // decade of the last digit written
    const double largest = std::max(std::abs(value), uncertainty);
    const int k = decade(largest);
    if (last < -6 || k >= 6) {
        const double scale = std::pow(10.0, k);
        const int decimals = std::max(0, k - last);
        const std::string exponent = chars(scale, std::chars_format::scientific, 0).substr(1);
        return QStringLiteral("(%1 ± %2)%3")
            .arg(fixedText(value / scale, decimals), fixedText(uncertainty / scale, decimals),
                 withComma(exponent));
    }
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
    if (r > 0.9)
        decimals = std::min(10, std::max(3, -decade(1 - r) + 1));
    return fixedText(r, decimals);
}

QStringList fitLines(const Fit& fit) {
    QStringList lines;
    const auto names = parameterNames(fit.model);
    for (size_t k = 0; k < fit.parameters.size(); ++k) {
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

}  // namespace fitting
