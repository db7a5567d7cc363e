// SPDX-License-Identifier: GPL-3.0-or-later
#include "laboratory/QuantityText.h"

#include <charconv>
#include <cmath>

#include "expression/CommaText.h"

namespace laboratory {

namespace {

constexpr double kSmallest = 1e-3;  // below, a power of ten
constexpr double kLargest = 1e4;    // from there, a power of ten

QString superscript(int exponent) {
    static const char16_t digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text = QString::number(std::abs(exponent));
    for (QChar& c : text)
        c = QChar(digits[c.unicode() - u'0']);
    return exponent < 0 ? QStringLiteral("⁻") + text : text;
}

// Three significant figures written plainly, trailing zeros dropped ("0,5").
QString plain(double value) {
    const int magnitude = int(std::floor(std::log10(std::abs(value))));
    const int decimals = std::max(0, 2 - magnitude);
    QString text =
        expression::withComma(expression::chars(value, std::chars_format::fixed, decimals));
    if (text.contains(u',')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u','))
            text.chop(1);
    }
    return text;
}

}  // namespace

QString number(double value) {
    if (!std::isfinite(value))
        return QStringLiteral("—");
    const double size = std::abs(value);
    // A rounding that reaches the next power (9,996 to 10,0) is still plain.
    if (value == 0 || (size >= kSmallest && size < kLargest))
        return value == 0 ? QStringLiteral("0") : plain(value);
    // Two figures: a value this far from the others is read for its order.
    const std::string text = expression::chars(value, std::chars_format::scientific, 1);
    const auto e = text.find('e');
    const QString mantissa = expression::withComma(text.substr(0, e));
    int exponent = 0;
    const char* digits = text.data() + e + 2;  // after the exponent's sign
    std::from_chars(digits, text.data() + text.size(), exponent);
    if (text[e + 1] == '-')
        exponent = -exponent;
    return mantissa + QStringLiteral("\u00a0×\u00a010") + superscript(exponent);
}

QString withUnit(double value, const QString& unit) {
    return number(value) + QChar(0x00a0) + unit;
}

}  // namespace laboratory
