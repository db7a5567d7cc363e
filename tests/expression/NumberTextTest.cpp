// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "expression/NumberText.h"

namespace {

struct ReadCase {
    const char* text;
    double value;
};

// Every text reads to some value. Text with no leading number reads as 0, and only numbers out of
// range give no value, as the next test shows.
TEST(ReadNumber, ReadsTheLongestNumberPrefix) {
    const ReadCase cases[] = {
        {".5", 0.5},
        {"-.25", -0.25},
        {"1E+15", 1e15},
        {"1.5E-07", 1.5e-7},
        {"1E+100", 1e100},
        {"0", 0},
        {"  7", 7},
        {"+3", 3},
        {"1D+6", 1e6},
        {"2.5E-3", 2.5e-3},
        {"5.", 5},
        {"2,5", 2},  // a comma ends the number
        {"2.5)", 2.5},
        {"-4 * 3", -4},
        {"2E", 2},  // an exponent needs a digit
        {"2E+", 2},
        {"1E-999", 0},  // too small to represent
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"", 0},
        {"ABC", 0},
        {"-", 0},
        {".", 0},
        {"E5", 0},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> value = readNumber(c.text);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, c.value);
    }
}

TEST(ReadNumber, GivesNoValueBeyondTheRangeOfADouble) {
    EXPECT_FALSE(readNumber("1E999").has_value());
    EXPECT_FALSE(readNumber("-1E+400").has_value());
    // A long run of leading zeros in the exponent still gives an exponent of 400, beyond range.
    EXPECT_FALSE(readNumber("1E00000000000000000000000400").has_value());
    // The largest double written with 15 digits rounds up past it.
    EXPECT_FALSE(readNumber("1.79769313486232E+308").has_value());
    EXPECT_TRUE(readNumber("1.79769313486231E+308").has_value());
}

struct FormatCase {
    double value;
    const char* text;
};

// Magnitudes from .0001 up to just under 1E+15 are written plainly, with no leading zero before
// the point. Other magnitudes use a mantissa, E, a sign and at least two exponent digits, for
// example 1.5e-7 as "1.5E-07".
TEST(FormatNumber, WritesFifteenSignificantDigits) {
    const FormatCase cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {5, "5"},
        {100, "100"},
        {-2.5, "-2.5"},
        {0.5, ".5"},
        {-0.25, "-.25"},
        {1.0 / 3, ".333333333333333"},
        {2.0 / 3, ".666666666666667"},
        {123456789012345, "123456789012345"},
        {1e15, "1E+15"},
        {999999999999999.6, "1E+15"},  // rounding carries into the exponent form
        {1234567890123456, "1.23456789012346E+15"},
        {0.0001, ".0001"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {-1.5e-7, "-1.5E-07"},
        {1e100, "1E+100"},
        {1e-300, "1E-300"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatNumber(c.value), c.text);
    }
}

// An empty text is the only result for values that are not finite.
TEST(FormatNumber, HasNoTextForInfiniteOrNaN) {
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(formatNumber(-std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::quiet_NaN()), "");
}

// Every intermediate result of the engine goes through both conversions: a
// written number must read back to a value that writes the same text again.
TEST(NumberText, WrittenNumbersReadBackStably) {
    // A fixed seed makes the 20000 values the same on every run.
    std::mt19937_64 random(20261212);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    // Exponents from -320 to 307 with mantissas below 10 reach subnormals at the bottom and stay
    // under the largest double at the top.
    std::uniform_int_distribution<int> exponent(-320, 307);
    for (int i = 0; i < 20000; ++i) {
        const double x = mantissa(random) * std::pow(10.0, exponent(random));
        const std::string text = formatNumber(x);
        const std::optional<double> back = readNumber(text);
        ASSERT_TRUE(back.has_value()) << text;
        ASSERT_EQ(formatNumber(*back), text);
        // Subnormals and values near them carry fewer significant bits, so they get only the text
        // round trip and not the relative check.
        if (std::fabs(x) > 1e-300) {
            ASSERT_NEAR(*back / x, 1, 1e-14) << text;
        }
    }
}

}  // namespace
