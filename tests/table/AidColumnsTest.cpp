// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QStringList>

#include "table/AidColumns.h"
#include "table/CellNumber.h"
#include "table/ValueTable.h"

using table::AidQuantity;

namespace {

// A table with these titles (empty for the column's own « Cn ») and formulas.
void titled(ValueTable& t, const QStringList& titles, const QStringList& formulas = {}) {
    // Titles go into row 0, the title row; an empty entry leaves the default title, so {"L (m)",
    // ""} titles C1 only and C2 keeps « C2 ».
    for (int c = 0; c < titles.size(); ++c)
        if (!titles[c].isEmpty())
            t.setCellText(0, c, titles[c]);
    // Each formula's index is its column: {"", "", "C2 / 10"} makes C3 a column computed from C2,
    // and empty entries leave columns without a formula.
    for (int c = 0; c < formulas.size(); ++c)
        if (!formulas[c].isEmpty())
            t.setFormula(c, formulas[c]);
}

// The pendulum exercise: C1 the length, C2 ten periods, C3 the period and C4 its square, so only
// C3 names the period.
const QStringList kLengthExercise = {QStringLiteral("L (m)"), QStringLiteral("10 T (s)"),
                                     QStringLiteral("T (s)"), QStringLiteral("T² (s²)")};

}  // namespace

// The cases show that case matters (« t » is time, « T » the period), a word alone names the
// quantity with or without a unit, a leading factor or a power keeps a title from naming it, and a
// default title such as « C3 » names nothing.
TEST(AidColumns, TitlesNameTheirQuantityAndNoOther) {
    struct Case {
        const char* title;
        AidQuantity quantity;
        bool names;
    };
    const Case cases[] = {
        {"T (s)", AidQuantity::Period, true},
        {"T", AidQuantity::Period, true},
        {"Période (s)", AidQuantity::Period, true},
        {"T mesurée (s)", AidQuantity::Period, true},
        {"10 T (s)", AidQuantity::Period, false},
        {"T² (s²)", AidQuantity::Period, false},
        {"t (s)", AidQuantity::Period, false},
        {"t (s)", AidQuantity::Time, true},
        {"T (s)", AidQuantity::Time, false},
        {"L (m)", AidQuantity::Length, true},
        {"longueur [m]", AidQuantity::Length, true},
        {"4π²L/T²", AidQuantity::Length, false},
        {"θ (°)", AidQuantity::Angle, true},
        {"ω (rad/s)", AidQuantity::AngularVelocity, true},
        {"C3", AidQuantity::Period, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table::titleNames(QString::fromUtf8(c.title), c.quantity), c.names) << c.title;
}

// « 10 T (s) » is never the period's column; a formula column is never
// written; the title decides, else the first empty column without one.
TEST(AidColumns, PlacesEachQuantityInTheColumnMeantForIt) {
    // periodColumn is -1 when the place is not settled; periodChoices then lists the column
    // indices the pupil is offered, possibly none.
    struct Case {
        const char* name;
        QStringList titles;
        QStringList formulas;
        int lengthColumn;
        int periodColumn;
        std::vector<int> periodChoices;  // when the pupil must be asked
    };
    // Traced: with default titles the length takes C1 (0) and the period the next empty untitled
    // C2 (1); in the exercise « T (s) » gives C3 (2); with « 10 T » in C2 the period falls to C3;
    // when C3 and C4 are formulas only C5 is offered; two period titles offer both; all columns
    // titled otherwise offer nothing.
    const Case cases[] = {
        {"titles C1 to C5", {}, {}, 0, 1, {}},
        {"the length exercise", kLengthExercise, {}, 0, 2, {}},
        {"only 10 T titled", {"L (m)", "10 T (s)"}, {}, 0, 2, {}},
        {"T computed from 10 T: ask, offering the empty C5",
         kLengthExercise,
         {"", "", "C2 / 10", "C3 ^ 2"},
         0,
         -1,
         {4}},
        {"two free period columns: ask between them",
         {"L (m)", "T (s)", "", "Période"},
         {},
         0,
         -1,
         {1, 3}},
        {"every column titled for something else",
         {"L (m)", "10 T (s)", "T² (s²)", "g (N/kg)", "x"},
         {},
         0,
         -1,
         {}},
    };
    for (const Case& c : cases) {
        ValueTable t;
        titled(t, c.titles, c.formulas);
        const table::AidColumns columns;
        // One place comes back per quantity asked, in the order asked, so places[0] is the length
        // and places[1] the period.
        const auto places = columns.place(t, {AidQuantity::Length, AidQuantity::Period});
        ASSERT_EQ(places.size(), 2u) << c.name;
        EXPECT_EQ(places[0].column, c.lengthColumn) << c.name;
        EXPECT_EQ(places[1].column, c.periodColumn) << c.name;
        EXPECT_EQ(places[1].choices, c.periodChoices) << c.name;
    }
}

TEST(AidColumns, AnEmptyColumnWithoutTitleIsTheFallbackNotOneHoldingValues) {
    ValueTable t;
    titled(t, {QStringLiteral("L (m)")});
    // Row 4 of C2 holds a value, so the fallback skips C2 and the period lands in C3, index 2.
    t.setCellText(4, 1, QStringLiteral("3"));  // C2 holds a value under no title
    const auto places = table::AidColumns().place(t, {AidQuantity::Length, AidQuantity::Period});
    EXPECT_EQ(places[1].column, 2);
}

TEST(AidColumns, TheAnswerHoldsForTheLessonWhileItsColumnSuits) {
    ValueTable t;
    titled(t, kLengthExercise, {QString(), QString(), QStringLiteral("C2 / 10")});
    table::AidColumns columns;
    // The remembered column is used while it suits: C5 is empty and untitled, so the period goes
    // there without asking.
    columns.remember(AidQuantity::Period, 4);
    EXPECT_EQ(columns.place(t, {AidQuantity::Period})[0].column, 4);
    // Once C5's title names another quantity the remembered answer no longer holds and the place
    // is -1.
    t.setCellText(0, 4, QStringLiteral("g (N/kg)"));
    EXPECT_EQ(columns.place(t, {AidQuantity::Period})[0].column, -1)
        << "C5 is now meant for another quantity";
    t.setCellText(0, 4, QStringLiteral("C5"));
    // After forget() the period is again unsettled, as in the case where C3 is computed from C2.
    columns.forget();
    EXPECT_FALSE(columns.place(t, {AidQuantity::Period})[0].unambiguous());
    // C3 holds a formula, so remembering it does not settle the place.
    columns.remember(AidQuantity::Period, 2);
    EXPECT_FALSE(columns.place(t, {AidQuantity::Period})[0].unambiguous())
        << "an answer never opens a formula column";
}

// A period has the four significant figures the meter measures, then the
// table's own format.
TEST(AidColumns, APeriodIsWrittenWithFourSignificantFiguresInTheTablesFormat) {
    struct Case {
        const char* name;
        double seconds;
        QString format;
        QString text;
    };
    // Traced: 0.897318… keeps four significant figures, 0,8973; 2.4664999 gives 2,466 and 12.3456
    // gives 12,35; the three-decimal format then writes 0.8973 as 0,897 and 2.5 as 2,500.
    const Case cases[] = {
        {"below a second, free format", 0.897318387973322, table::kFreeFormat, "0,8973"},
        {"above a second, free format", 2.4664999, table::kFreeFormat, "2,466"},
        {"above ten seconds", 12.3456, table::kFreeFormat, "12,35"},
        {"three decimals", 0.897318387973322, table::kThreeDecimals, "0,897"},
        {"three decimals keep the zero", 2.5, table::kThreeDecimals, "2,500"},
    };
    for (const Case& c : cases) {
        ValueTable t;
        t.setNumberFormat(c.format);
        // periodFigures rounds first, then writeValue applies the table's format, so the two
        // roundings happen in that order.
        table::writeValue(t, 1, 0, table::periodFigures(c.seconds));
        EXPECT_EQ(t.cellText(1, 0), c.text) << c.name;
    }
    // decimalFigures rounds to the given number of decimals: -0.0004 to three gives zero, and
    // 29.98765 to two gives 29.99.
    EXPECT_EQ(table::decimalFigures(-0.0004, 3), 0.0);
    EXPECT_EQ(table::decimalFigures(29.98765, 2), 29.99);
}
