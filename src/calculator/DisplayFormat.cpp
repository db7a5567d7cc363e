// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/DisplayFormat.h"

#include <array>
#include <charconv>
#include <cmath>

#include "expression/NumberText.h"

namespace calculator {
namespace {

// The significant digits of |value| without trailing zeros, and the decimal
// exponent of the first one, correctly rounded to `precision` digits.
struct Digits {
    std::string digits;
    int exponent = 0;
};

template <typename T>
Digits significantDigits(T value, int precision) {
    // 64 characters hold any double in scientific form at the precisions used here, 7 and 8
    // digits.
    std::array<char, 64> buffer{};
    // Scientific form with precision - 1 gives one digit, a point, the remaining digits, "e" and a
    // signed exponent, rounded correctly: 12345.0 at 8 digits gives "1.2345000e+04".
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                   std::chars_format::scientific, precision - 1)
                         .ptr;
    const std::string_view text(buffer.data(), end - buffer.data());
    const size_t e = text.find('e');
    Digits result;
    result.digits += text[0];
    // A point and fraction exist only when e > 2; at one digit the text is "5e+00", with e at
    // index 1.
    if (e > 2)
        result.digits += text.substr(2, e - 2);
    // Trailing zeros go, but one digit always stays: "1.0000000e+00" gives digits "1", and
    // "1.2345000e+04" gives "12345" with exponent 4.
    result.digits.erase(std::max<size_t>(1, result.digits.find_last_not_of('0') + 1));
    // std::from_chars does not accept a leading "+", so it is skipped; a "-" is read as part of
    // the exponent.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), end, result.exponent);
    return result;
}

std::string exponentText(int exponent) {
    std::string text = exponent < 0 ? "-" : "+";
    const int magnitude = std::abs(exponent);
    // Exponents get at least two digits: 5 gives "+05", -12 gives "-12", 308 gives "+308".
    if (magnitude < 10)
        text += '0';
    text += std::to_string(magnitude);
    return text;
}

}  // namespace

std::string standardText(double value) {
    const std::string text = formatNumber(value);
    // An empty text stays empty, and a negative value already starts with its "-", which takes the
    // blank's place.
    if (text.empty() || value < 0)
        return text;
    return ' ' + text;
}

std::string scientificText(double value) {
    if (!std::isfinite(value))
        return {};
    // Zero has no first significant digit to take an exponent from, so it gets the fixed text.
    if (value == 0)
        return "0.E+00";
    // Eight digits are one before the point and seven after: -0.0025 gives digits "25" and
    // exponent -3, hence "-2.5E-03".
    const Digits d = significantDigits(value, 8);
    std::string text = value < 0 ? "-" : "";
    text += d.digits[0];
    text += '.';
    text += d.digits.substr(1);
    text += 'E';
    text += exponentText(d.exponent);
    return text;
}

std::string resultText(double value, DisplayMode mode) {
    std::string text = standardText(value);
    if (mode == DisplayMode::Scientific) {
        // The standard text is read back so the scientific form rounds the 15-digit value shown,
        // not the raw double; a text that cannot be read gives an empty result.
        const auto reread = readNumber(text);
        text = reread ? scientificText(*reread) : std::string();
    }
    return text;
}

std::string referenceText(float value) {
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return "0";
    const Digits d = significantDigits(value, 7);
    std::string text = value < 0 ? "-" : "";
    // 12345678 gives digits "1234568" and exponent 7, so "1.234568E+07"; 0.00001 gives "1E-05".
    if (d.exponent >= 7 || d.exponent <= -5) {
        text += d.digits[0];
        if (d.digits.size() > 1)
            text += '.' + d.digits.substr(1);
        text += 'E' + exponentText(d.exponent);
    } else if (d.exponent >= 0) {
        const size_t integerDigits = size_t(d.exponent) + 1;
        // 1200 gives digits "12", exponent 3 and 4 integer digits, padded to "1200"; 12.5 gives
        // "12.5".
        if (d.digits.size() <= integerDigits) {
            text += d.digits;
            text.append(integerDigits - d.digits.size(), '0');
        } else {
            text += d.digits.substr(0, integerDigits) + '.' + d.digits.substr(integerDigits);
        }
    } else {
        // 0.05 gives digits "5" and exponent -2: the point, one zero, then "5", so ".05".
        text += '.';
        text.append(size_t(-d.exponent - 1), '0');
        text += d.digits;
    }
    return text;
}

FormulaOperand referenceOperand(float value) {
    FormulaOperand operand;
    // Only a finite negative value counts as negative text, as referenceText writes nothing for a
    // value that is not finite.
    operand.negativeText = value < 0 && std::isfinite(value);
    if (value == 0 || !std::isfinite(value)) {
        operand.value = 0.0;
        return operand;
    }
    // Seven significant digits of the single-precision value, as referenceText
    // writes them, read as a double.
    const float magnitude = std::fabs(value);
    double number = magnitude;
    // Whole floats below 1e7 have at most 7 digits and convert exactly; the others go through 7
    // significant digits of text. 0.1f, which is slightly above 0.1, gives "1.000000e-01" and so
    // the double 0.1.
    if (magnitude >= 1e7f || magnitude != std::trunc(magnitude)) {
        std::array<char, 32> buffer{};
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                       std::chars_format::scientific, 6)
                             .ptr;
        std::from_chars(buffer.data(), end, number);
    }
    operand.value = value < 0 ? -number : number;
    return operand;
}

std::optional<double> displayedValue(double value, DisplayMode mode) {
    // When the 15-digit value cannot be had, the scientific text is empty and is taken as 0;
    // otherwise it is rounded again to the pattern's 8 significant digits.
    const std::optional<double> standard = roundedToDigits(value, 15);
    if (mode == DisplayMode::Standard)
        return standard;
    if (!standard)
        return 0.0;
    return roundedToDigits(*standard, 8);
}

}  // namespace calculator
