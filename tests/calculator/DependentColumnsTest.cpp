// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "calculator/ColumnComputation.h"
#include "calculator/DependentColumns.h"
#include "table/ValueTable.h"

using calculator::DependentColumns;
using calculator::DisplayMode;

namespace {

// Ten periods in C2, T = C2 / 10 in C3 and T² = C3 ^ 2 in C4, as the lesson
// computes them, with the computed columns following their sources.
struct PeriodTable {
    // Row 0 stays empty. Row 1 of C2 is 8,88, which gives C3 = 0,888 and C4 = 0,788544. Row 2 is
    // 12,7, which gives C3 = 1,27.
    PeriodTable() {
        table.setRowCount(3);
        table.setCellText(1, 1, QStringLiteral("8,88"));
        table.setCellText(2, 1, QStringLiteral("12,7"));
        compute(2, "C2 / 10");
        compute(3, "C3 ^ 2");
    }
    // Columns are counted from zero, so 2 is C3. Each call uses a fresh CalculatorState.
    void compute(int column, const char* formula, AngleUnit unit = AngleUnit::Degrees) {
        CalculatorState state;
        calculator::computeColumn(table, column, formula, unit, DisplayMode::Standard, state);
    }
    // Sends each character as a typed key, the way keyboard input reaches the active cell.
    void type(const char* keys) {
        for (const char* k = keys; *k; ++k)
            table.keyTyped(QChar::fromLatin1(*k));
    }

    ValueTable table;
    // Declared after table so that it is constructed after the table it is given.
    DependentColumns dependents{table};
};

// clang-format off
TEST(DependentColumns, ACorrectedMeasurementIsFollowedByEveryColumnComputedFromIt) {
    // Only a value that has been entered, or written directly, moves the computed columns. Typing
    // that is unfinished or cancelled leaves 0,888 and 0,788544. An empty or non-numeric source
    // empties both computed cells.
    const struct {
        const char* name;
        std::function<void(PeriodTable&)> write;
        const char* c3;  // row 1 of C3 and C4 afterwards
        const char* c4;
    } cases[] = {
        {"typed and left", [](auto& t) { t.table.setActiveCell(1, 1); t.type("9"); t.table.enterPressed(); },
         "0,9", "0,81"},
        {"typed, not yet left", [](auto& t) { t.table.setActiveCell(1, 1); t.type("9"); },
         "0,888", "0,788544"},
        {"typing given up", [](auto& t) { t.table.setActiveCell(1, 1); t.type("9"); t.table.cancelEditing(); },
         "0,888", "0,788544"},
        {"written by an aid", [](auto& t) { t.table.setCellText(1, 1, QStringLiteral("10")); },
         "1", "1"},
        {"emptied", [](auto& t) { t.table.setActiveCell(1, 1); t.table.keyReleased(Qt::Key_Delete); },
         "", ""},
        {"no number", [](auto& t) { t.table.setCellText(1, 1, QStringLiteral("x")); }, "", ""},
        {"the middle column typed over", [](auto& t) { t.table.setCellText(1, 2, QStringLiteral("2")); },
         "2", "4"},
        {"written with its computed cells", [](auto& t) {
             // The batch lives until the lambda ends, so both cells are written before the columns
             // follow. C3 keeps the 5 written with it, and C4 becomes 25.
             ValueTable::UpdateBatch batch(t.table);
             t.table.setCellText(1, 1, QStringLiteral("10"));
             t.table.setCellText(1, 2, QStringLiteral("5"));
         },
         "5", "25"},
    };
    for (const auto& c : cases) {
        PeriodTable t;
        // Preconditions: the constructor's computations must be in place before each write.
        ASSERT_EQ(t.table.cellText(1, 2), QStringLiteral("0,888"));
        ASSERT_EQ(t.table.cellText(1, 3), QStringLiteral("0,788544"));
        c.write(t);
        EXPECT_EQ(t.table.cellText(1, 2), QString::fromUtf8(c.c3)) << c.name;
        EXPECT_EQ(t.table.cellText(1, 3), QString::fromUtf8(c.c4)) << c.name;
        // The other row is left as it was.
        EXPECT_EQ(t.table.cellText(2, 2), QStringLiteral("1,27")) << c.name;
    }
}
// clang-format on

TEST(DependentColumns, AColumnFollowsWithTheOptionsItWasComputedWith) {
    // C5 = sin C2 in radians. Writing 90 in row 2 must give sin(90 rad) ≈ 0,893997 rather than the
    // 1 of degrees.
    PeriodTable t;
    t.compute(4, "sin C2", AngleUnit::Radians);
    t.table.setCellText(2, 1, QStringLiteral("90"));
    EXPECT_TRUE(t.table.cellText(2, 4).startsWith(QStringLiteral("0,893996")))
        << t.table.cellText(2, 4).toStdString();
}

// Orders are zero-based. The backwards chain gives C5, C4, C3, that is 4, 3, 2. A column that
// reads itself, or two columns that read each other, are left out. A column that reads such a
// loop, like C4 here, still appears.
TEST(DependentColumns, FollowingOrderPutsEachColumnAfterThoseItReadsAndLeavesLoopsOut) {
    const struct {
        const char* name;
        std::vector<const char*> formulas;  // C1 to C5
        std::vector<int> order;
    } cases[] = {
        {"no formula", {"", "", "", "", ""}, {}},
        {"a chain written backwards", {"", "", "C4 * 2", "C5 + 1", "C1 / 10"}, {4, 3, 2}},
        {"reads itself", {"", "C2 + 1", "C1", "", ""}, {2}},
        {"a loop of two, and one reading it", {"", "C3", "C2", "C3 + 1", ""}, {3}},
        {"two columns of one source", {"", "C1 * 2", "C1 ^ 2", "", ""}, {1, 2}},
    };
    for (const auto& c : cases) {
        ValueTable table;
        // One formula per column C1 to C5; an empty text sets no formula.
        for (int column = 0; column < 5; ++column)
            table.setFormula(column, QString::fromLatin1(c.formulas[size_t(column)]));
        EXPECT_EQ(DependentColumns::followingOrder(table), c.order) << c.name;
    }
}

}  // namespace
