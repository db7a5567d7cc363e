// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "table/CellNumber.h"

namespace {

struct ParseCase {
    const char* name;
    const char* text;
    // An empty optional means the text is refused as a number.
    std::optional<float> expected;
};

TEST(CellNumber, ParsesTheTableSyntax) {
    const std::string fiftyNines(50, '9');  // outlives the table that points into it
    // The cases set the syntax: the comma is the only decimal mark, digits on either side of it
    // are enough, a single leading minus is the only sign, and E or e needs digits on both sides;
    // values beyond the largest float are refused, while values too small read as zero.
    const ParseCase cases[] = {
        {"integer", "12", 12.0f},
        {"decimal comma", "1,5", 1.5f},
        {"blanks around", "  -0,25 ", -0.25f},
        {"leading comma", ",5", 0.5f},
        {"trailing comma", "3,", 3.0f},
        {"exponent", "2E3", 2000.0f},
        {"lower-case exponent", "2e3", 2000.0f},
        {"signed exponent", "1,5E-2", 0.015f},
        {"largest single", "3,4028234E38", FLT_MAX},
        {"below single range reads as zero", "1E-60", 0.0f},
        {"zero with a huge exponent", "0E999999999999", 0.0f},
        {"empty", "", std::nullopt},
        {"blanks only", "   ", std::nullopt},
        {"full stop", "1.5", std::nullopt},
        {"two commas", "1,2,3", std::nullopt},
        {"two minus signs", "--3", std::nullopt},
        {"plus sign", "+3", std::nullopt},
        {"comma only", ",", std::nullopt},
        {"exponent without digits", "1E", std::nullopt},
        {"exponent without mantissa", "E3", std::nullopt},
        {"intermediate typing", "1-,E", std::nullopt},
        {"text", "abc", std::nullopt},
        {"beyond single precision", "3,5E38", std::nullopt},
        {"far beyond single precision", "1E99999999999999999999", std::nullopt},
        {"negative beyond range", "-1E39", std::nullopt},
        {"long digits beyond range", fiftyNines.c_str(), std::nullopt},
    };
    // An empty optional equals only another empty one, so a refused text passes only where the
    // case expects a refusal.
    for (const auto& c : cases) {
        EXPECT_EQ(parseCellNumber(QString::fromLatin1(c.text)), c.expected) << c.name;
    }
}

struct FormatCase {
    const char* name;
    float value;
    QString pattern;
    const char* expected;
};

TEST(CellNumber, FormatsSingleValuesWithEachPattern) {
    using namespace table;
    // Free format keeps seven significant digits, stays plain from 1E-4 up to seven integer digits
    // and turns to exponent form otherwise: 123456789 gives 1,234568E+08, and 9999999.5 rounds to
    // eight digits' worth, 1E+07; fixed decimals round half away from zero, 0.125 giving 0,13, and
    // -2.675f, though stored just inside -2.675, still gives -2,68.
    const FormatCase cases[] = {
        {"free whole", 2000.0f, kFreeFormat, "2000"},
        {"free decimal", 1.5f, kFreeFormat, "1,5"},
        {"free seven digits", 3.1415927f, kFreeFormat, "3,141593"},
        {"free negative", -32135.35f, kFreeFormat, "-32135,35"},
        {"free small", 0.0258f, kFreeFormat, "0,0258"},
        {"free 1E-4 stays plain", 0.0001f, kFreeFormat, "0,0001"},
        {"free 1E-5 in exponent form", 0.00001f, kFreeFormat, "1E-05"},
        {"free seven integer digits", 1234567.0f, kFreeFormat, "1234567"},
        {"free large", 123456789.0f, kFreeFormat, "1,234568E+08"},
        {"free rounding carries into the exponent", 9999999.5f, kFreeFormat, "1E+07"},
        {"free negative zero", -0.0f, kFreeFormat, "0"},
        {"two decimals", 1.5f, kTwoDecimals, "1,50"},
        {"two decimals rounds", 1.23456f, kTwoDecimals, "1,23"},
        {"two decimals half away from zero", 0.125f, kTwoDecimals, "0,13"},
        {"two decimals negative half", -2.675f, kTwoDecimals, "-2,68"},
        {"two decimals tiny negative is zero", -0.001f, kTwoDecimals, "0,00"},
        {"two decimals no thousands separator", 1234567.0f, kTwoDecimals, "1234567,00"},
        {"three decimals", 2.0f, kThreeDecimals, "2,000"},
        {"three decimals negative", -0.5f, kThreeDecimals, "-0,500"},
        {"three decimals carry", 9.9996f, kThreeDecimals, "10,000"},
        {"three decimals round once from eight digits", 12345.678f, kThreeDecimals, "12345,678"},
        {"two decimals round once from eight digits", 12345.675f, kTwoDecimals, "12345,68"},
        {"scientific 3", 2000.0f, kScientificThreeFigures, "2,00E+03"},
        {"scientific 3 pi", 3.14159f, kScientificThreeFigures, "3,14E+00"},
        {"scientific 3 small", 0.0258f, kScientificThreeFigures, "2,58E-02"},
        {"scientific 3 carry", 9.999f, kScientificThreeFigures, "1,00E+01"},
        {"scientific 3 zero", 0.0f, kScientificThreeFigures, "0,00E+00"},
        {"scientific 4 negative", -32135.35f, kScientificFourFigures, "-3,214E+04"},
        // 3,403E+38 would be beyond the range: a cell could not read it again
        {"scientific largest is cut, not rounded up", FLT_MAX, kScientificFourFigures, "3,402E+38"},
        {"full precision", 0.1f, kFullPrecision, "0,1"},
        {"full precision whole", 2000.0f, kFullPrecision, "2000"},
        {"full precision large", 3e10f, kFullPrecision, "30000000000"},
        {"full precision keeps every typed digit", 3.1415927f, kFullPrecision, "3,1415927"},
        {"full precision beyond 30 decimals", 1e-35f, kFullPrecision, "0"},
        {"computed sum rounds from its seven digits", 0.1f + 0.1f * 6, kFreeFormat, "0,7"},
        {"free shows 1E28 as typed", 1e28f, kFreeFormat, "1E+28"},
        {"free never rounds past the largest value", std::numeric_limits<float>::max(), kFreeFormat,
         "3,402823E+38"},
    };
    // Expected texts are Latin-1 and compared as whole strings.
    for (const auto& c : cases) {
        EXPECT_EQ(formatCellNumber(c.value, c.pattern), QString::fromLatin1(c.expected)) << c.name;
    }
}

TEST(CellNumber, DoubleValuesKeepFifteenDigitsInTheFreeFormatOnly) {
    // A double keeps fifteen significant digits in the free format, 0,333333333333333, while the
    // other patterns treat it as a float would be treated; the exponent may take three digits,
    // E+300.
    EXPECT_EQ(formatCellNumber(1.0 / 3.0, table::kFreeFormat), "0,333333333333333");
    EXPECT_EQ(formatCellNumber(1e20, table::kFreeFormat), "1E+20");
    EXPECT_EQ(formatCellNumber(1.0 / 3.0, table::kTwoDecimals), "0,33");
    EXPECT_EQ(formatCellNumber(1e300, table::kScientificThreeFigures), "1,00E+300");
}

TEST(CellNumber, NonFiniteValuesGiveTheEmptyText) {
    // Infinity and NaN give the empty text under both patterns tested.
    EXPECT_EQ(formatCellNumber(INFINITY, table::kFreeFormat), "");
    EXPECT_EQ(formatCellNumber(std::nan(""), table::kTwoDecimals), "");
}

// The cases read 0 and # as digit places, the full stop as the decimal comma, and E+ or E-
// followed by zeros as the exponent; other text is dropped. Traced: "0.0" writes -1.25 as -1,3;
// "000.0" pads 1.5 to 001,5; E- shows only a negative sign (1,5E3) while E+ always shows one
// (1,5E+003); "E+" without digit places falls back to the free format.
TEST(CellNumber, UnknownPatternsAreReadByTheirPlaceholders) {
    const struct {
        const char* pattern;
        float value;
        const char* expected;
    } cases[] = {
        {"Standard", 1.5f, "1,5"},  // no placeholder: the free format
        {"General Number", 2e3f, "2000"},
        {"0", 2.5f, "3"},
        {"0.0", -1.25f, "-1,3"},
        {"000.0", 1.5f, "001,5"},
        {"#.##", 0.5f, "0,5"},  // at least one digit before the comma
        {"0.0#", 1.5f, "1,5"},
        {"0.0#", 1.25f, "1,25"},
        {"#,##0.00", 1234.5f, "1234,50"},  // never a thousands separator
        {"0.00 m", 1.5f, "1,50"},          // literal text is dropped
        {"0.0E-0", 1500.0f, "1,5E3"},
        {"0.0E-0", 0.0015f, "1,5E-3"},
        {"0.##E+000", 1500.0f, "1,5E+003"},
        {"0E+", 1500.0f, "2E+3"},
        {"E+", 1.5f, "1,5"},
        {".", 1.5f, "1,5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatCellNumber(c.value, QString::fromLatin1(c.pattern)),
                  QString::fromLatin1(c.expected))
            << c.pattern;
    }
}

TEST(CellNumber, HugePatternsAreCapped) {
    // Ten thousand decimal places are capped at thirty, and ten thousand exponent places at four:
    // 1,0E+0000.
    const QString manyDecimals = "0." + QString(10000, u'0');
    EXPECT_EQ(formatCellNumber(1.0f, manyDecimals), "1," + QString(30, u'0'));
    const QString manyExponentDigits = "0.0E+" + QString(10000, u'0');
    EXPECT_EQ(formatCellNumber(1.0f, manyExponentDigits), "1,0E+0000");
}

// Whatever a pattern is, a written number reads back, and rewriting it changes
// nothing more: normalising twice is normalising once.
TEST(CellNumber, WrittenNumbersReadBackAndAreStable) {
    const QString patterns[] = {table::kFreeFormat,
                                table::kTwoDecimals,
                                table::kThreeDecimals,
                                table::kScientificThreeFigures,
                                table::kScientificFourFigures,
                                table::kFullPrecision,
                                "0.0E-0",
                                "000.#"};
    // The values reach the float's ends: its largest value, 1e-45 near the smallest, 1e-38 near
    // the least full-precision value, and three numbers whose seven-digit text reads back as a
    // neighbouring float.
    const float values[] = {0.0f, 1.0f, -1.0f, 0.1f, 3.1415927f, -32135.35f, 0.0258f, 1e-5f,
                            123456789.0f, 3e38f, -3e38f, 1e-38f, 0.005f,
                            // seven digits that read back as a neighbour written otherwise
                            -1.00000006e28f, 9.99999944e27f, 8.58993562e9f,
                            std::numeric_limits<float>::max(), 1e-45f};
    // Each pattern meets each value: 8 patterns by 18 values; an ASSERT failure ends the whole
    // test at the first text that does not read back.
    for (const QString& pattern : patterns) {
        for (float v : values) {
            const QString once = formatCellNumber(v, pattern);
            const auto back = parseCellNumber(once);
            ASSERT_TRUE(back.has_value()) << pattern.toStdString() << " " << once.toStdString();
            // Texts are compared, not floats: the value read back may differ from v, as 1e-45
            // under two decimals reads back as zero, yet it must write the same text.
            EXPECT_EQ(formatCellNumber(*back, pattern), once) << pattern.toStdString();
        }
    }
}

}  // namespace
