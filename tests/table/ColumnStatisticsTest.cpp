// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <vector>

#include "table/CellNumber.h"
#include "table/ColumnStatistics.h"
#include "table/ValueTable.h"

namespace {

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

TEST(Statistics, MeanDeviationAndUncertaintyOfEachCase) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto s = table::describe(c.values);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->count, int(c.values.size()));
        EXPECT_NEAR(s->mean, c.mean, 1e-12 * std::max(1.0, std::fabs(c.mean)));
        EXPECT_NEAR(s->standardDeviation, c.standardDeviation, c.tolerance);
        EXPECT_NEAR(s->standardUncertainty, c.standardDeviation / std::sqrt(double(s->count)),
                    c.tolerance);
        EXPECT_EQ(s->minimum, *std::min_element(c.values.begin(), c.values.end()));
        EXPECT_EQ(s->maximum, *std::max_element(c.values.begin(), c.values.end()));
    }
}

TEST(Statistics, FewerThanTwoValuesGiveNone) {
    EXPECT_FALSE(table::describe(std::vector<double>{}));
    EXPECT_FALSE(table::describe(std::vector<double>{4.2}));
}

ValueTable& column2(ValueTable& table, const QStringList& texts) {
    table.setRowCount(int(texts.size()) + 1);
    for (int r = 0; r < texts.size(); ++r)
        table.setCellText(r + 1, 1, texts[r]);
    return table;
}

TEST(Statistics, ColumnLeavesOutEmptyCellsAndCountsThem) {
    ValueTable table;
    table.setNumberFormat(table::kTwoDecimals);
    column2(table, {"20,10", "", "20,16", "20,04", "  ", "20,10", "20,22"});
    table.setCellText(0, 1, "10 T (s)");  // the title is never a value
    const table::ColumnStatistics outcome = table::columnStatistics(table, 1);
    ASSERT_TRUE(outcome.statistics) << outcome.error.toStdString();
    EXPECT_EQ(outcome.sample.emptyCells, 2);
    EXPECT_EQ(outcome.statistics->count, 5);
    EXPECT_EQ(table::statisticsLines(outcome, 1, table.numberFormat()),
              (QStringList{
                  "Statistiques de C2",
                  "Nombre de valeurs\u00a0: n = 5 (2 cases vides laissées de côté)",
                  "Moyenne\u00a0: 20,124",
                  "Écart-type expérimental (n − 1)\u00a0: s = 0,068",
                  "Incertitude-type (type A)\u00a0: u = s/√n = 0,031",
                  "Minimum\u00a0: 20,04\u202f; maximum\u00a0: 20,22",
                  "Résultat\u00a0: C2 = 20,124 ± 0,031",
              }));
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
        EXPECT_EQ(table::statisticsLines(outcome, 1, QString()), QStringList{outcome.error});
    }
}

TEST(Statistics, MeanIsRoundedToTheLastFigureOfItsUncertainty) {
    struct Row {
        const char* name;
        double mean, u;
        const char* meanText;
        const char* uText;
    };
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
