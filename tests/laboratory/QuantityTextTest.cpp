// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "laboratory/QuantityText.h"

// Checks how laboratory::number renders values as text. Plain values use a decimal comma and at
// most three significant figures, with trailing zeros dropped. Very small or large values become
// two figures times a superscript power of ten, joined by non-breaking spaces. NaN becomes a dash.
TEST(QuantityText, WritesNumbersAsThePupilReadsThem) {
    const struct {
        const char* name;
        double value;
        const char16_t* text;
    } cases[] = {
        {"zero", 0, u"0"},
        {"three figures", 0.8869, u"0,887"},
        {"trailing zeros dropped", 0.5, u"0,5"},
        {"tens", 12.345, u"12,3"},
        {"a whole number", 745.2, u"745"},
        {"thousandths stay plain", 0.001314, u"0,00131"},
        {"rounded up to the next power", 9.9996, u"10"},
        {"small: a power of ten", 1.31e-5, u"1,3\u00a0×\u00a010⁻⁵"},
        {"large: a power of ten", 123456, u"1,2\u00a0×\u00a010⁵"},
        {"negative", -2.5e-7, u"-2,5\u00a0×\u00a010⁻⁷"},
        {"not a number", std::nan(""), u"—"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(laboratory::number(c.value), QString::fromUtf16(c.text)) << c.name;
    // withUnit appends the unit to number's text for the same value (1,3 × 10⁻⁵), joined by one
    // more non-breaking space.
    EXPECT_EQ(laboratory::withUnit(1.31e-5, QStringLiteral("J")),
              QStringLiteral("1,3\u00a0×\u00a010⁻⁵\u00a0J"));
}
