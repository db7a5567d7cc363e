// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <vector>

#include "table/CellNumber.h"
#include "table/ColumnStatistics.h"
#include "table/ValueTable.h"

namespace {

// A sample with its mean and standard deviation worked out by hand, and the tolerance used for
// both s and u.
struct Case {
    const char* name;
    std::vector<double> values;
    double mean;
    double standardDeviation;
    double tolerance;
};

// Expected figures worked out by hand: s with n - 1, u = s/sqrt(n).
const Case kCases[] = {
    {"five timings", {20.10, 20.16, 20.04, 20.10, 20.22}, 20.124, std::sqrt(0.01872 / 4), 1e-9},
    {"two values", {1, 3}, 2, std::sqrt(2.0), 1e-12},
    {"equal values", {2.5, 2.5, 2.5, 2.5}, 2.5, 0, 0},
    {"negative values", {-1, -2, -3, -4}, -2.5, std::sqrt(5.0 / 3), 1e-12},
    // Summing squares about zero would lose every digit of the spread here.
    {"large offset", {1e9 + 4, 1e9 + 7, 1e9 + 13, 1e9 + 16}, 1e9 + 10, std::sqrt(30.0), 1e-6},
    {"offset of a million", {1e6 + 0.25, 1e6 + 0.5, 1e6 + 0.75}, 1e6 + 0.5, 0.25, 1e-9},
};

// For five timings the sum is 100,62, so the mean is 20,124. The squared deviations add up to
// 0,01872, and s = √(0,01872/4) ≈ 0,0684.
TEST(Statistics, MeanDeviationAndUncertaintyOfEachCase) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto s = table::describe(c.values);
        // An assert inside the loop ends the whole test, not only this case, so later cases go
        // unchecked once one has no result.
        ASSERT_TRUE(s);
        EXPECT_EQ(s->count, int(c.values.size()));
        // The mean tolerance grows with the mean's size. For 1e9 + 10 it allows about 1e-3.
        EXPECT_NEAR(s->mean, c.mean, 1e-12 * std::max(1.0, std::fabs(c.mean)));
        EXPECT_NEAR(s->standardDeviation, c.standardDeviation, c.tolerance);
        // u is checked against the expected s divided by √n. For two values that is √2/√2 = 1.
        EXPECT_NEAR(s->standardUncertainty, c.standardDeviation / std::sqrt(double(s->count)),
                    c.tolerance);
        EXPECT_EQ(s->minimum, *std::min_element(c.values.begin(), c.values.end()));
        EXPECT_EQ(s->maximum, *std::max_element(c.values.begin(), c.values.end()));
    }
}

TEST(Statistics, FewerThanTwoValuesGiveNone) {
    // With a single value, s taken with n − 1 would divide by zero, so both the empty and the
    // one-value input give no statistics.
    EXPECT_FALSE(table::describe(std::vector<double>{}));
    EXPECT_FALSE(table::describe(std::vector<double>{4.2}));
}

// Writes the texts into column index 1 (named C2) from row 1 on, leaving row 0 for a title.
ValueTable& column2(ValueTable& table, const QStringList& texts) {
    table.setRowCount(int(texts.size()) + 1);
    for (int r = 0; r < texts.size(); ++r)
        table.setCellText(r + 1, 1, texts[r]);
    return table;
}

TEST(Statistics, ColumnLeavesOutEmptyCellsAndCountsThem) {
    ValueTable table;
    table.setNumberFormat(table::kTwoDecimals);
    // The empty text and the text of two blanks both count as empty cells. The other five are the
    // timings of the first case.
    column2(table, {"20,10", "", "20,16", "20,04", "  ", "20,10", "20,22"});
    table.setCellText(0, 1, "10 T (s)");  // the title is never a value
    const table::ColumnStatistics outcome = table::columnStatistics(table, 1);
    ASSERT_TRUE(outcome.statistics) << outcome.error.toStdString();
    EXPECT_EQ(outcome.sample.emptyCells, 2);
    EXPECT_EQ(outcome.statistics->count, 5);
    // The texts are written with two decimals, so the step they show is 0,01.
    EXPECT_DOUBLE_EQ(outcome.sample.shownStep, 0.01);
    // s = 0,0684 and u = 0,0684/√5 ≈ 0,0306. The mean is rounded to 20,12 at the place of u's last
    // figure (0,03). The title "10 T (s)" gives the symbol 10 T and the unit s.
    const table::StatisticsText text =
        table::statisticsText(outcome, 1, table.cellText(0, 1), table.numberFormat(), 0.01);
    EXPECT_EQ(text.lines, (QStringList{
                              "Statistiques de C2",
                              "Nombre de valeurs\u00a0: n = 5 (2 cases vides laissées de côté)",
                              "Moyenne\u00a0: 20,12",
                              "Écart-type expérimental (n − 1)\u00a0: s = 0,068",
                              "Incertitude-type (type A)\u00a0: u = s/√n = 0,03",
                              "Minimum\u00a0: 20,04\u202f; maximum\u00a0: 20,22",
                              "Résultat\u00a0: 10 T = (20,12 ± 0,03)\u00a0s",
                          }));
    EXPECT_EQ(text.explanation, table::kUncertaintyExplanation);
    // The unrounded numbers, for a pupil who goes on computing with them: in
    // the copy only, the lines keep the figures of the result.
    EXPECT_TRUE(text.unrounded.contains("moyenne = 20,124")) << text.unrounded.toStdString();
    // The copy keeps u at 0,0305 while the shown lines round it to 0,03.
    EXPECT_TRUE(text.unrounded.contains("u = 0,0305")) << text.unrounded.toStdString();
}

// Timings that all read the same on a stopwatch moving by 0,06 s: s = 0 says
// nothing of the uncertainty, the instrument's step does (type B).
TEST(Statistics, EqualValuesTakeTheUncertaintyOfTheInstrumentsStep) {
    ValueTable table;
    table.setNumberFormat(table::kTwoDecimals);
    // Three equal values give s = 0, which is the case spreadBelowResolution reports.
    column2(table, {"20,10", "20,10", "20,10"});
    table.setCellText(0, 1, "10 T (s)");
    const table::ColumnStatistics outcome = table::columnStatistics(table, 1);
    ASSERT_TRUE(table::spreadBelowResolution(outcome));
    // With a step of 0,06, u = 0,06/√12 ≈ 0,0173, written 0,017. The mean is then written to three
    // decimals, 20,100, to match.
    const table::StatisticsText typed =
        table::statisticsText(outcome, 1, "10 T (s)", table.numberFormat(), 0.06);
    EXPECT_TRUE(
        typed.lines.contains("Les valeurs sont toutes égales\u00a0: leur dispersion est "
                             "inférieure à la résolution de l'instrument."));
    EXPECT_TRUE(
        typed.lines.contains("Incertitude-type (type B)\u00a0: u = pas/√12 = 0,06/√12 = "
                             "0,017"))
        << typed.lines.join('\n').toStdString();
    EXPECT_EQ(typed.lines.last(), "Résultat\u00a0: 10 T = (20,100 ± 0,017)\u00a0s");
    EXPECT_TRUE(typed.lines.contains("Moyenne\u00a0: 20,100"));
    EXPECT_TRUE(typed.explanation.startsWith(table::kResolutionExplanation));
    EXPECT_NEAR(table::resultUncertainty(outcome, 0.06), 0.06 / std::sqrt(12.0), 1e-15);
    // Without a step the pupil is asked for one, and no result is written.
    const table::StatisticsText none =
        table::statisticsText(outcome, 1, "10 T (s)", table.numberFormat(), 0);
    EXPECT_FALSE(none.lines.last().startsWith("Résultat"));
}

// Equal durations timed by hand still hold the reaction time, which a type B
// from the stopwatch's step leaves out: the window says so for durations only.
TEST(Statistics, EqualDurationsWarnThatTheStepLeavesOutTheReactionTime) {
    struct Case {
        const char* name;
        const char* title;
        QStringList values;
        bool note;
    };
    // In these cases the note appears only for equal values whose title gives the unit s.
    const Case cases[] = {
        {"equal durations", "10 T (s)", {"20,10", "20,10", "20,10"}, true},
        {"equal durations of an untitled column", "", {"20,10", "20,10"}, false},
        {"equal lengths", "L (m)", {"0,50", "0,50", "0,50"}, false},
        {"spread durations", "10 T (s)", {"20,10", "20,16", "20,04"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ValueTable table;
        column2(table, c.values);
        const table::StatisticsText text = table::statisticsText(
            table::columnStatistics(table, 1), 1, QString::fromUtf8(c.title), QString(), 0.06);
        EXPECT_EQ(text.explanation.contains(table::kHandTimingNote), c.note);
    }
}

// "1,5E-03" ends on the tenths of 1,5, so the step is 0,1 × 1e-3 = 1e-4. The blanks around " 2,010
// " do not count, and the step there is 0,001.
TEST(Statistics, TheLastFigureOfATextGivesTheStepItWasWrittenWith) {
    struct Row {
        const char* name;
        const char* text;
        double place;
    };
    const Row rows[] = {
        {"hundredths", "20,10", 0.01},       {"whole number", "12", 1},
        {"negative", "-0,5", 0.1},           {"exponent", "1,5E-03", 1e-4},
        {"blanks around", " 2,010 ", 0.001},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<double> place = table::lastFigurePlace(QString::fromUtf8(row.text));
        ASSERT_TRUE(place);
        // The tolerance is relative to the expected step, since the steps range from 1e-4 to 1.
        EXPECT_NEAR(*place, row.place, row.place * 1e-12);
    }
    EXPECT_FALSE(table::lastFigurePlace("abc"));
}

TEST(Statistics, TitleNamesTheQuantityAndItsUnit) {
    struct Row {
        const char* name;
        const char* title;
        const char* symbol;
        const char* unit;
    };
    const Row rows[] = {
        {"period", "T (s)", "T", "s"},
        {"ten periods", "10 T (s)", "10 T", "s"},
        {"compound unit", "g (N/kg)", "g", "N/kg"},
        {"no blank before the unit", "T²(s²)", "T²", "s²"},
        {"no unit", "Essai", "Essai", ""},
        {"untitled column", "  ", "C3", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Column index 2 gives the name C3. Only the blank title falls back on it.
        const table::Quantity q = table::quantityOfTitle(QString::fromUtf8(row.title), 2);
        EXPECT_EQ(q.symbol, QString::fromUtf8(row.symbol));
        EXPECT_EQ(q.unit, QString::fromUtf8(row.unit));
    }
}

// u keeps one significant figure, or two when its first figure is 1 and the next is not 0. The
// mean is rounded to the same place: 0,0143 gives 0,014 and 2,006, while 42 gives 40 and 1230.
TEST(Statistics, ResultIsWrittenAsTheProgrammeWritesIt) {
    struct Row {
        const char* name;
        const char* title;
        double mean, u;
        const char* result;
    };
    const Row rows[] = {
        {"one figure", "T (s)", 2.0100, 0.0042, "T = (2,010 ± 0,004)\u00a0s"},
        {"two figures when the first is a 1", "T (s)", 2.00623, 0.0143,
         "T = (2,006 ± 0,014)\u00a0s"},
        {"a 1 followed by a 0 keeps one", "T (s)", 2.0062, 0.0104, "T = (2,01 ± 0,01)\u00a0s"},
        {"rounding up to a 1", "g (N/kg)", 9.81234, 0.0996, "g = (9,8 ± 0,1)\u00a0N/kg"},
        {"rounding carries a 9", "g (N/kg)", 9.7886, 0.0096, "g = (9,79 ± 0,01)\u00a0N/kg"},
        {"tens", "m (g)", 1234.567, 42, "m = (1230 ± 40)\u00a0g"},
        {"degrees", "angle (°)", 10.04, 0.12, "angle = (10,04 ± 0,12)°"},
        {"no unit", "Essai", 3, 0.7, "Essai = 3,0 ± 0,7"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(table::resultText(table::quantityOfTitle(QString::fromUtf8(row.title), 0),
                                    row.mean, row.u),
                  QString::fromUtf8(row.result));
    }
}

TEST(Statistics, HistogramClassesFollowTheStepsOfTheValues) {
    struct Row {
        const char* name;
        std::vector<double> values;
        double step;
        double start, width;
        std::vector<int> counts;
    };
    // The stopwatch classes run from 20,01 by 0,06: 20,04 falls in the first, both 20,10 in the
    // second, then 20,16, then 20,22.
    const Row rows[] = {
        // Stopwatch readings move by 0,06 s: each class holds whole readings.
        {"stopwatch timings", {20.04, 20.10, 20.10, 20.16, 20.22}, 0.01, 20.01, 0.06, {1, 2, 1, 1}},
        {"equal values", {2.5, 2.5, 2.5}, 0.06, 2.47, 0.06, {3}},
        {"eight spread values", {1, 2, 3, 4, 5, 6, 7, 8}, 1, 0.5, 2, {2, 2, 2, 2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const table::Histogram h = table::histogram(row.values, row.step);
        EXPECT_NEAR(h.start, row.start, 1e-9);
        EXPECT_NEAR(h.width, row.width, 1e-9);
        EXPECT_EQ(h.counts, row.counts);
    }
}

TEST(Statistics, ColumnWithFewerThanTwoValuesSaysWhy) {
    struct Row {
        const char* name;
        QStringList texts;
        const char* start;
    };
    const Row rows[] = {
        {"empty column", {"", ""}, "La colonne C2 ne contient aucune valeur."},
        {"one value", {"", "3,5", ""}, "La colonne C2 ne contient qu'une valeur."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ValueTable table;
        const auto outcome = table::columnStatistics(column2(table, row.texts), 1);
        EXPECT_FALSE(outcome.statistics);
        EXPECT_TRUE(outcome.error.startsWith(QString::fromUtf8(row.start)))
            << outcome.error.toStdString();
        // Without statistics, the text is made of the error line alone.
        EXPECT_EQ(table::statisticsText(outcome, 1, QString(), QString(), 0).lines,
                  QStringList{outcome.error});
    }
}

TEST(Statistics, MeanIsRoundedToTheLastFigureOfItsUncertainty) {
    struct Row {
        const char* name;
        double mean, u;
        const char* meanText;
        const char* uText;
    };
    // Here u keeps two significant figures: 0,00404 gives 0,0040, and the mean 2,00623 gives
    // 2,0062 at the same place.
    const Row rows[] = {
        {"hundredths", 2.00623, 0.00404, "2,0062", "0,0040"},
        {"rounding carries into the next decade", 9.81234, 0.0996, "9,81", "0,10"},
        {"uncertainty above ten", 1234.567, 12.3, "1235", "12"},
        {"no spread", 2.5, 0, "2,5", "0"},
        {"offset of a million", 1000000.5, 0.1443, "1000000,50", "0,14"},
        {"negative mean rounded to zero", -0.0004, 0.02, "0,000", "0,020"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const table::MeanText text = table::meanWithUncertainty(row.mean, row.u);
        EXPECT_EQ(text.mean, QString::fromUtf8(row.meanText));
        EXPECT_EQ(text.uncertainty, QString::fromUtf8(row.uText));
    }
}

}  // namespace
