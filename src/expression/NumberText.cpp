// SPDX-License-Identifier: GPL-3.0-or-later
#include "expression/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Decimal exponents far beyond the range of a double all behave alike; capping
// them keeps the arithmetic on exponent digits from overflowing.
constexpr long kExponentCap = 100000;

// Returns the index of the first non-digit at or after i, or text.size() when only digits follow.
size_t skipDigits(std::string_view text, size_t i) {
    while (i < text.size() && isDigit(text[i])) {
        ++i;
    }
    return i;
}

// Decimal exponent of the first significant digit of a mantissa such as
// "0012.5" (1) or ".003" (-3); the mantissa holds at least one non-zero digit.
long leadingExponent(std::string_view mantissa) {
    // Without a point, find gives npos and the mantissa's end is used. For "0012.5", point = 4 and
    // first = 2, giving 4 - 2 - 1 = 1. For ".003", point = 0 and first = 3, giving -3. For "500",
    // the result is 2.
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first = mantissa.find_first_of("123456789");
    return first < point ? static_cast<long>(point - first - 1) : -static_cast<long>(first - point);
}

long readExponent(std::string_view digits, bool negative) {
    long value = 0;
    for (char c : digits) {
        // Capping at every step keeps value * 10 from overflowing: "99999999999" reads as 100000.
        value = std::min(kExponentCap, value * 10 + (c - '0'));
    }
    return negative ? -value : value;
}

}  // namespace

// The sign is taken off here and applied at the end, and the number is rebuilt with a lower-case
// "e". std::from_chars takes neither a leading "+" nor "D".
std::optional<double> readNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const size_t mantissaStart = i;
    i = skipDigits(text, i);
    if (i < text.size() && text[i] == '.') {
        i = skipDigits(text, i + 1);
    }
    const std::string_view mantissa = text.substr(mantissaStart, i - mantissaStart);
    // A text without a mantissa digit reads as 0 even when an exponent follows: "E5" is 0.
    if (mantissa.find_first_of("0123456789") == std::string_view::npos) {
        return 0.0;
    }

    std::string number(mantissa);
    long exponent = 0;
    // The exponent is appended only when at least one digit follows its letter, so "2E" and "2E+"
    // read as 2.
    if (i < text.size() && (text[i] == 'E' || text[i] == 'D')) {
        size_t j = i + 1;
        const bool exponentNegative = j < text.size() && text[j] == '-';
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        const size_t end = skipDigits(text, j);
        if (end > j) {
            exponent = readExponent(text.substr(j, end - j), exponentNegative);
            // Sixteen characters hold any capped exponent, which has at most six digits and a
            // sign.
            std::array<char, 16> exponentDigits{};
            const auto written = std::to_chars(
                exponentDigits.data(), exponentDigits.data() + exponentDigits.size(), exponent);
            number += 'e';
            number.append(exponentDigits.data(), written.ptr);
        }
    }

    double value = 0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)ptr;
    // from_chars leaves value unchanged when out of range. The decimal exponent of the leading
    // digit tells which side was passed: "1E+999" gives 0 + 999 > 0 and no value, while "1E-999"
    // falls through to 0. The digit test keeps leadingExponent's precondition.
    if (ec == std::errc::result_out_of_range) {
        if (mantissa.find_first_of("123456789") != std::string_view::npos &&
            leadingExponent(mantissa) + exponent > 0) {
            return std::nullopt;
        }
        value = 0;
    }
    // Negating afterwards makes "-0" read as negative zero.
    return negative ? -value : value;
}

std::string formatNumber(double x) {
    if (!std::isfinite(x)) {
        return {};
    }
    if (x == 0) {
        return "0";
    }
    // "d.dddddddddddddde+xx": the 15 significant digits, correctly rounded.
    std::array<char, 40> buffer{};
    // Precision 14 in scientific form gives 15 significant digits: 2.5 becomes
    // "2.50000000000000e+00".
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(x),
                                      std::chars_format::scientific, 14);
    const std::string_view scientific(buffer.data(), result.ptr - buffer.data());
    const size_t e = scientific.find('e');
    std::string digits;
    digits += scientific[0];
    digits += scientific.substr(2, e - 2);
    // Since x is non-zero, the first digit is non-zero, so the trimming always leaves at least one
    // digit: "250000000000000" becomes "25".
    digits.erase(digits.find_last_not_of('0') + 1);
    // This is the exponent's digits after its sign, such as "00" or "07".
    const std::string_view exponentText = scientific.substr(e + 2);
    int exponentValue = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponentValue);
    const int exponent = scientific[e + 1] == '-' ? -exponentValue : exponentValue;

    std::string text = x < 0 ? "-" : "";
    if (exponent >= 15 || exponent <= -5) {
        text += digits[0];
        if (digits.size() > 1) {
            text += '.';
            text += digits.substr(1);
        }
        text += 'E';
        text += exponent < 0 ? '-' : '+';
        // The exponent digits come with at least two digits already ("07", "100").
        text += exponentText;
    } else if (exponent >= 0) {
        // For 1500, digits "15" and exponent 3 give four integer digits and "1500". For 2.5, they
        // give "2" "." "5".
        const size_t integerDigits = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            text += digits;
            text.append(integerDigits - digits.size(), '0');
        } else {
            text += digits.substr(0, integerDigits);
            text += '.';
            text += digits.substr(integerDigits);
        }
    } else {
        // For 0.0025, the exponent is -3, so one point, two zeros and "25" give ".0025".
        text += '.';
        text.append(static_cast<size_t>(-exponent - 1), '0');
        text += digits;
    }
    return text;
}

std::optional<double> roundedToDigits(double x, int digits) {
    if (x == 0) {
        return 0.0;
    }
    // A whole number of at most `digits` digits is its own rounding; most
    // operands and many results are.
    constexpr double kExactWhole[] = {1,   1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                      1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};
    const double magnitude = std::fabs(x);
    // For 1234 with 15 digits, the value is below 1e15 and whole, so it returns unchanged. A
    // digits value outside 1 to 17 never takes this shortcut.
    if (digits >= 1 && digits <= 17 && magnitude < kExactWhole[digits] &&
        magnitude == std::trunc(magnitude)) {
        return x;
    }
    // The digits as formatNumber writes them, read back as readNumber reads them.
    std::array<char, 40> buffer{};
    // Precision digits - 1 in scientific form writes exactly `digits` significant digits.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                       std::chars_format::scientific, digits - 1);
    double value = 0;
    const auto [ptr, ec] = std::from_chars(buffer.data(), written.ptr, value);
    (void)ptr;
    // A "+" exponent means the rounding went up past the largest double: 1.7976931348623157e308 at
    // 15 digits becomes "1.79769313486232e+308" and gives no value. A "-" exponent underflows to
    // 0.
    if (ec == std::errc::result_out_of_range) {
        const std::string_view text(buffer.data(), written.ptr - buffer.data());
        const size_t e = text.find('e');
        if (e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '+') {
            return std::nullopt;
        }
        value = 0;
    }
    // The sign is put back on the magnitude that was rounded.
    return x < 0 ? -value : value;
}
