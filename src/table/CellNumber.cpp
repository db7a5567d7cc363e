// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/CellNumber.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace {

// ---------------------------------------------------------------- reading

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Decimal order of magnitude of a mantissa written with digits and an optional
// full stop (the position of its first non-zero digit), or nothing when it is zero.
std::optional<long> mantissaOrder(const std::string& mantissa) {
    const auto point = mantissa.find('.');
    const long integerDigits = long(point == std::string::npos ? mantissa.size() : point);
    long position = integerDigits - 1;
    for (char c : mantissa) {
        if (c == '.')
            continue;
        if (c != '0')
            return position;
        --position;
    }
    return std::nullopt;
}

}  // namespace

std::optional<float> parseCellNumber(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;

    std::string number;  // the same number in the C library's syntax
    qsizetype i = begin;
    const bool negative = i < end && text[i] == u'-';
    if (negative) {
        number += '-';
        ++i;
    }
    std::string mantissa;
    int digits = 0;
    bool comma = false;
    for (; i < end; ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            mantissa += char(c.unicode());
            ++digits;
        } else if (c == u',' && !comma) {
            mantissa += '.';
            comma = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return std::nullopt;
    number += mantissa;

    long exponent = 0;  // saturated: only its sign and rough size matter below
    if (i < end && (text[i] == u'E' || text[i] == u'e')) {
        number += 'e';
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == u'+' || text[i] == u'-')) {
            negativeExponent = text[i] == u'-';
            number += char(text[i].unicode());
            ++i;
        }
        int exponentDigits = 0;
        for (; i < end && isDigit(text[i]); ++i) {
            number += char(text[i].unicode());
            exponent = std::min(exponent * 10 + text[i].digitValue(), 1'000'000L);
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != end)
        return std::nullopt;

    float value = 0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc() && ptr == number.data() + number.size())
        return value;
    if (ec != std::errc::result_out_of_range)
        return std::nullopt;
    // Out of range: too large gives no number, too small reads as zero.
    const auto order = mantissaOrder(mantissa);
    if (order && *order + exponent >= 0)
        return std::nullopt;
    return negative ? -0.0f : 0.0f;
}

// ---------------------------------------------------------------- writing

namespace {

// A decimal number d1,d2d3... x 10^exponent; no leading or trailing zero digit,
// and no digits at all for zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool isZero() const { return digits.empty(); }
    // The digit of the power 10^power (0 outside the written digits).
    char digitAt(int power) const {
        const int index = exponent - power;
        return index >= 0 && index < int(digits.size()) ? digits[index] : '0';
    }
};

void stripTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

// Reads the C library's scientific form (like -1.2345e+03) as a Decimal.
Decimal fromScientific(const char* begin, const char* end) {
    const std::string text(begin, end);
    Decimal d;
    std::size_t i = 0;
    if (text[i] == '-') {
        d.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] != '.')
            d.digits += text[i];
    }
    std::from_chars(text.data() + i + 1 + (text[i + 1] == '+'), text.data() + text.size(),
                    d.exponent);
    stripTrailingZeros(d);
    return d;
}

// The value with `significant` significant digits, correctly rounded from its
// binary value: the digits its type really carries (the free format).
template <typename T>
Decimal toDecimal(T value, int significant) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific, significant - 1);
    return fromScientific(buffer.data(), result.ptr);
}

// The fewest digits that read back as the same value: the number as it was typed
// or computed (12345,678 and not 12345,677734375). A pattern rounds these digits
// once; cutting them to 7 digits first would round twice (12345,680).
template <typename T>
Decimal toShortestDecimal(T value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific);
    return fromScientific(buffer.data(), result.ptr);
}

enum class Rounding { HalfAwayFromZero, TowardZero };

// Keeps the first `kept` digits, rounding halves away from zero or cutting.
void keepDigits(Decimal& d, int kept, Rounding rounding = Rounding::HalfAwayFromZero) {
    if (kept >= int(d.digits.size()))
        return;
    if (kept < 0) {
        d.digits.clear();
        return;
    }
    const bool up = rounding == Rounding::HalfAwayFromZero && d.digits[kept] >= '5';
    d.digits.resize(kept);
    if (up) {
        int i = kept - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    stripTrailingZeros(d);
}

void roundToPower(Decimal& d, int lowestPower, Rounding rounding) {
    keepDigits(d, d.exponent - lowestPower + 1, rounding);
}

// Reads a Decimal back as a value of type T, as a cell would read its text.
template <typename T>
std::optional<T> readBack(const Decimal& d) {
    std::string text = d.negative ? "-" : "";
    text += d.isZero() ? std::string("0") : d.digits.substr(0, 1) + "." + d.digits.substr(1);
    text += "e" + std::to_string(d.exponent);
    T value{};
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Rounded digits that still read back as a value of type T: rounding up past the
// largest value (3,4028235E+38 written with three decimals) cuts the digits
// instead, so that a cell never shows a number it could not read again.
template <typename T>
void roundWithinRange(Decimal& d, const std::function<void(Decimal&, Rounding)>& round) {
    Decimal rounded = d;
    round(rounded, Rounding::HalfAwayFromZero);
    if (!readBack<T>(rounded) && rounded.exponent > 0)
        round(d, Rounding::TowardZero);
    else
        d = std::move(rounded);
}

struct Pattern {
    enum class Kind { Free, Fixed, Scientific };
    Kind kind = Kind::Free;
    int integerDigits = 1;     // fixed form: at least this many before the comma
    int requiredDecimals = 0;  // always written
    int optionalDecimals = 0;  // written unless trailing zeros
    int exponentDigits = 2;
    bool exponentSignAlways = true;
};

constexpr int kMaxDecimals = 30;
constexpr int kMaxIntegerDigits = 30;
constexpr int kMaxExponentDigits = 4;

void countDecimals(const QString& part, Pattern& p) {
    const auto point = part.indexOf(u'.');
    if (point < 0)
        return;
    const QString decimals = part.mid(point + 1);
    p.requiredDecimals = std::min<int>(decimals.count(u'0'), kMaxDecimals);
    p.optionalDecimals = std::min<int>(decimals.count(u'#'), kMaxDecimals - p.requiredDecimals);
}

Pattern readPattern(const QString& text) {
    Pattern p;
    if (!text.contains(u'0') && !text.contains(u'#'))
        return p;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        const QChar c = text[i];
        const QChar sign = text[i + 1];
        if ((c == u'E' || c == u'e') && (sign == u'+' || sign == u'-')) {
            p.kind = Pattern::Kind::Scientific;
            countDecimals(text.left(i), p);
            const QString exponent = text.mid(i + 2);
            p.exponentDigits =
                std::clamp<int>(exponent.count(u'0') + exponent.count(u'#'), 1, kMaxExponentDigits);
            p.exponentSignAlways = sign == u'+';
            return p;
        }
    }
    p.kind = Pattern::Kind::Fixed;
    const auto point = text.indexOf(u'.');
    p.integerDigits = std::clamp<int>(text.left(point < 0 ? text.size() : point).count(u'0'), 1,
                                      kMaxIntegerDigits);
    countDecimals(text, p);
    return p;
}

// Writes d without exponent: at least `integerDigits` digits before the comma,
// the digits down to 10^-minDecimals at least, and the comma only before decimals.
std::string writePlain(const Decimal& d, int integerDigits, int minDecimals) {
    std::string out;
    const int highest = std::max(d.isZero() ? 0 : d.exponent, integerDigits - 1);
    for (int power = highest; power >= 0; --power)
        out += d.digitAt(power);
    const int lowestDigit = d.isZero() ? 0 : d.exponent - int(d.digits.size()) + 1;
    const int decimals = std::max(minDecimals, -lowestDigit);
    if (decimals > 0) {
        out += ',';
        for (int power = -1; power >= -decimals; --power)
            out += d.digitAt(power);
    }
    return out;
}

std::string writeExponent(int exponent, int minDigits, bool signAlways) {
    std::string out = "E";
    if (exponent < 0)
        out += '-';
    else if (signAlways)
        out += '+';
    std::string digits = std::to_string(std::abs(exponent));
    if (int(digits.size()) < minDigits)
        digits.insert(0, std::size_t(minDigits) - digits.size(), '0');
    return out + digits;
}

std::string writeScientific(const Decimal& d, int minDecimals, int exponentDigits,
                            bool signAlways) {
    Decimal mantissa = d;
    mantissa.exponent = 0;
    return writePlain(mantissa, 1, minDecimals) +
           writeExponent(d.isZero() ? 0 : d.exponent, exponentDigits, signAlways);
}

// The free format: at most `typeDigits` significant digits, and a text that reads
// back as a value written with the very same text. A value whose shortest exact
// digits fit is written with them (1E28 typed stays 1E+28, where the seven digits
// of its binary value would show 9,999999E+27). Otherwise its correctly rounded
// digits are read back and that value's shortest digits written, so that a cell
// normalised again, or a saved set-up opened again, never shows another number.
template <typename T>
Decimal toFreeDecimal(T value, int typeDigits) {
    Decimal shortest = toShortestDecimal(value);
    if (int(shortest.digits.size()) <= typeDigits)
        return shortest;
    const Decimal rounded = toDecimal(value, typeDigits);
    if (const auto back = readBack<T>(rounded))
        return toShortestDecimal(*back);
    // Rounding up went past the largest value of the type: cut the digits instead.
    keepDigits(shortest, typeDigits, Rounding::TowardZero);
    return shortest;
}

template <typename T>
QString format(T value, const QString& patternText, int typeDigits) {
    if (!std::isfinite(value))
        return QString();
    const Pattern p = readPattern(patternText);
    Decimal d =
        p.kind == Pattern::Kind::Free ? toFreeDecimal(value, typeDigits) : toShortestDecimal(value);
    std::string body;
    switch (p.kind) {
        case Pattern::Kind::Free:
            if (!d.isZero() && (d.exponent < -4 || d.exponent >= typeDigits))
                body = writeScientific(d, 0, 2, true);
            else
                body = writePlain(d, 1, 0);
            break;
        case Pattern::Kind::Fixed:
            roundWithinRange<T>(d, [&p](Decimal& x, Rounding r) {
                roundToPower(x, -(p.requiredDecimals + p.optionalDecimals), r);
            });
            body = writePlain(d, p.integerDigits, p.requiredDecimals);
            break;
        case Pattern::Kind::Scientific:
            roundWithinRange<T>(d, [&p](Decimal& x, Rounding r) {
                keepDigits(x, 1 + p.requiredDecimals + p.optionalDecimals, r);
            });
            body = writeScientific(d, p.requiredDecimals, p.exponentDigits, p.exponentSignAlways);
            break;
    }
    if (d.negative && !d.isZero())
        body.insert(body.begin(), '-');
    return QString::fromLatin1(body);
}

}  // namespace

QString formatCellNumber(float value, const QString& pattern) {
    return format(value, pattern, 7);
}

QString formatCellNumber(double value, const QString& pattern) {
    return format(value, pattern, 15);
}
