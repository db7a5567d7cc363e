// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QStringList>

#include "calculator/ColumnComputation.h"
#include "table/CellNumber.h"
#include "table/ColumnOperations.h"
#include "table/ValueTable.h"

using table::Order;

namespace {

// A table whose data rows are the given rows of texts (missing cells empty).
ValueTable& fill(ValueTable& table, const std::vector<QStringList>& rows) {
    // Row 0 holds the column titles, so data row r goes to table row r + 1 and the table needs one
    // row more than there are data rows.
    table.setRowCount(int(rows.size()) + 1);
    for (int r = 0; r < int(rows.size()); ++r) {
        // A row shorter than the others writes only its own cells; the cells past its end are not
        // touched.
        for (int c = 0; c < rows[r].size(); ++c)
            table.setCellText(r + 1, c, rows[r][c]);
    }
    return table;
}

// Reads from row 1 to the last row so that the title in row 0 never appears in an expectation.
QStringList column(const ValueTable& table, int c) {
    QStringList texts;
    for (int r = 1; r < table.rowCount(); ++r)
        texts << table.cellText(r, c);
    return texts;
}

// Keys 3, 1, 2 in column 1 sort ascending to 1, 2, 3, and the whole rows move with them, so column
// 0 reads 20, 30, 10; sorting descending then gives 10, 30, 20.
TEST(Sort, WholeRowsFollowTheirKeyBothWays) {
    ValueTable table;
    fill(table, {{"10", "3", "c"}, {"20", "1", "a"}, {"30", "2", "b"}});
    table.setCellText(2, 3, "x1");  // a stray text is emptied, whatever its column
    table::sortRows(table, 1, Order::Ascending);
    EXPECT_EQ(column(table, 1), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(column(table, 0), (QStringList{"20", "30", "10"}));
    // The letters c, a, b in column 2 are expected empty after the sort, just like the stray text,
    // so only texts that read as numbers are kept.
    EXPECT_EQ(column(table, 2), (QStringList{"", "", ""}));
    EXPECT_EQ(column(table, 3), (QStringList{"", "", ""}));
    // The sort leaves row 0 in place, so column 1 keeps its default title C2.
    EXPECT_EQ(table.cellText(0, 1), "C2");

    table::sortRows(table, 1, Order::Descending);
    EXPECT_EQ(column(table, 1), (QStringList{"3", "2", "1"}));
    EXPECT_EQ(column(table, 0), (QStringList{"10", "30", "20"}));
}

TEST(Sort, EmptyKeysGoLastAndEqualKeysKeepTheirOrder) {
    ValueTable table;
    fill(table, {{"", "1"}, {"2", "2"}, {"-1", "3"}, {"2", "4"}, {"", "5"}});
    // Descending puts both 2s first in their first order (rows 2 then 4), then -1 (row 3), then
    // the two empty keys (rows 1 and 5).
    table::sortRows(table, 0, Order::Descending);
    EXPECT_EQ(column(table, 1), (QStringList{"2", "4", "3", "1", "5"}));
    // Ascending on that result gives -1 and then the two 2s, still row 2 before row 4. The empty
    // keys stay last in both directions.
    table::sortRows(table, 0, Order::Ascending);
    EXPECT_EQ(column(table, 0), (QStringList{"-1", "2", "2", "", ""}));
    EXPECT_EQ(column(table, 1), (QStringList{"3", "2", "4", "1", "5"}));
}

TEST(Sort, RestoresTheFormatAndKeepsTheValues) {
    ValueTable table;
    fill(table, {{"3,00E+00", "1,23E+04"}, {"1,00E+00", "-5,00E-03"}});
    // The format is set after the texts are written, so the sort must not bring back any earlier
    // format.
    table.setNumberFormat(table::kScientificThreeFigures);
    table.setFormula(0, "C2 * 2");
    table::sortRows(table, 0, Order::Ascending);
    EXPECT_EQ(table.numberFormat(), table::kScientificThreeFigures);
    EXPECT_EQ(column(table, 0), (QStringList{"1,00E+00", "3,00E+00"}));
    EXPECT_EQ(column(table, 1), (QStringList{"-5,00E-03", "1,23E+04"}));
    // The formula stays attached to column 0 through the sort.
    EXPECT_EQ(table.formula(0), "C2 * 2");

    // In the free format the full-precision rewrite gives every text back.
    const QStringList texts{"0,1234567", "1234567", "1E-05", "-3,5", "1,234568E+08", "0"};
    ValueTable free;
    free.setRowCount(int(texts.size()) + 1);
    for (int r = 0; r < texts.size(); ++r) {
        free.setCellText(r + 1, 0, texts[r]);
        // Column 1 numbers the rows 0, 1, 2 and so on, so an ascending sort on it keeps the order.
        // The check then looks only at how each text is written again.
        free.setCellText(r + 1, 1, QString::number(r));
    }
    table::sortRows(free, 1, Order::Ascending);
    EXPECT_EQ(column(free, 0), texts);
}

TEST(Rows, InsertAtTheActiveRow) {
    ValueTable table;
    // Writing rows 1 to 10 of a new table leaves 11 rows, since one inserted row makes 12.
    for (int r = 1; r < 11; ++r)
        table.setCellText(r, 2, QString::number(r));
    // With the active row at 1, the empty row goes in at row 1 and pushes values 1 to 10 down to
    // rows 2 to 11. The active row stays 1.
    table.setActiveCell(1, 2);
    table::insertRowAtActive(table);
    EXPECT_EQ(table.rowCount(), 12);
    EXPECT_EQ(table.activeRow(), 1);
    EXPECT_EQ(column(table, 2),
              (QStringList{"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));

    // After the first insert, value 10 sits at row 11 of 12 rows.
    table.setActiveCell(11, 0);
    table::insertRowAtActive(table);  // above the last data row
    EXPECT_EQ(table.cellText(11, 2), "");
    EXPECT_EQ(table.cellText(12, 2), "10");

    // At 101 rows, neither insert nor append adds a row, and "last" stays at row 100 instead of
    // being pushed down.
    table.setRowCount(101);
    table.setCellText(100, 0, "last");
    table::insertRowAtActive(table);
    table::appendRow(table);
    EXPECT_EQ(table.rowCount(), 101);
    EXPECT_EQ(table.cellText(100, 0), "last");
}

TEST(Rows, AppendAddsAnEmptyRowAtTheEnd) {
    ValueTable table;
    // Writing row 10 of a new table leaves 11 rows. Appending makes 12, with the new row 11 empty.
    table.setCellText(10, 0, "1");
    table::appendRow(table);
    EXPECT_EQ(table.rowCount(), 12);
    EXPECT_EQ(table.cellText(10, 0), "1");
    EXPECT_EQ(table.cellText(11, 0), "");
}

TEST(Rows, DeleteTheActiveRow) {
    ValueTable table;
    // Two data rows make three table rows. Deleting row 1 moves row 2's cells up and leaves two
    // rows.
    fill(table, {{"1", "a"}, {"2", "b"}});
    table.setActiveCell(1, 0);
    table::deleteActiveRow(table);
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.cellText(1, 0), "2");
    EXPECT_EQ(table.cellText(1, 1), "b");

    table::deleteActiveRow(table);  // the only data row stays
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.cellText(1, 0), "2");

    // fill sets the count to four rows and writes column 0 again over the earlier texts.
    fill(table, {{"1"}, {"2"}, {"3"}});
    table.setActiveCell(3, 0);
    table::deleteActiveRow(table);  // the last data row
    EXPECT_EQ(column(table, 0), (QStringList{"1", "2"}));
    // Deleting the last data row moves the active row up onto the new last row.
    EXPECT_EQ(table.activeRow(), 2);
}

TEST(Columns, RenameKeepsBlanksButIgnoresBlankAnswers) {
    ValueTable table;
    // Names made only of blanks, or a null name, are refused, and the default title C2 stays.
    EXPECT_FALSE(table::renameColumn(table, 1, "   "));
    EXPECT_FALSE(table::renameColumn(table, 1, QString()));
    EXPECT_EQ(table.cellText(0, 1), "C2");
    EXPECT_TRUE(table::renameColumn(table, 1, "  T (s) "));
    EXPECT_EQ(table.cellText(0, 1), "  T (s) ");
}

TEST(Columns, ClearingKeepsTitleAndFormulaSoTheColumnCanBeRecomputed) {
    ValueTable table;
    fill(table, {{"1"}, {"2"}});
    CalculatorState state;
    // Fills column 1 with the square of column 0 and keeps "C1 ^ 2" as the column's formula.
    calculator::computeColumn(table, 1, "C1 ^ 2", AngleUnit::Degrees,
                              calculator::DisplayMode::Standard, state);
    table::renameColumn(table, 1, "T²");
    table::clearColumn(table, 1);
    EXPECT_EQ(column(table, 1), (QStringList{"", ""}));
    EXPECT_EQ(table.cellText(0, 1), "T²");
    EXPECT_EQ(table.formula(1), "C1 ^ 2");

    // Computing again from the stored formula gives 1² = 1 and 2² = 4.
    calculator::computeColumn(table, 1, table.formula(1).toStdString(), AngleUnit::Degrees,
                              calculator::DisplayMode::Standard, state);
    EXPECT_EQ(column(table, 1), (QStringList{"1", "4"}));
}

// A set-up gives lengths two decimals and periods three: whatever writes into a
// column (typing, computing, sorting) writes with that column's format.
TEST(Columns, EachColumnWritesWithItsOwnFormat) {
    ValueTable table;
    // Columns 0 and 2 carry two decimals of their own. Column 1 has none, so it falls back to the
    // table's three decimals.
    table.setNumberFormat(table::kThreeDecimals);
    table.setColumnFormat(0, table::kTwoDecimals);
    table.setColumnFormat(2, table::kTwoDecimals);
    fill(table, {{"0,4", "2,5"}, {"0,2", "1,8"}});
    // Rewrites the texts already in place: 0,4 becomes 0,40 in column 0 and 2,5 becomes 2,500 in
    // column 1.
    table.reformatAll();
    EXPECT_EQ(column(table, 0), (QStringList{"0,40", "0,20"}));
    EXPECT_EQ(column(table, 1), (QStringList{"2,500", "1,800"}));

    table.setActiveCell(1, 0);
    for (QChar key : QStringLiteral("1,2"))
        table.keyTyped(key);
    table.enterPressed();
    EXPECT_EQ(table.cellText(1, 0), "1,20") << "typed";

    CalculatorState state;
    // The computed column 2 uses its own two decimals: 2,5 / 3 = 0,833 gives 0,83, and 1,8 / 3 =
    // 0,6 gives 0,60.
    calculator::computeColumn(table, 2, "C2 / 3", AngleUnit::Degrees,
                              calculator::DisplayMode::Standard, state);
    EXPECT_EQ(column(table, 2), (QStringList{"0,83", "0,60"})) << "computed";
    table.setCellText(2, 1, "1,5");  // the computed column follows in its own format
    // After row 2 of C2 becomes 1,5, the cell computes to 1,5 / 3 = 0,5, written 0,50.
    EXPECT_EQ(calculator::computeCell(table, 2, 2, "C2 / 3", AngleUnit::Degrees,
                                      calculator::DisplayMode::Standard),
              "0,50");

    // Row 2 (0,20) now comes before row 1 (1,20). Column 1 follows and is written again in the
    // table format: 1,500 then 2,500.
    table::sortRows(table, 0, Order::Ascending);
    EXPECT_EQ(column(table, 0), (QStringList{"0,20", "1,20"})) << "sorted";
    EXPECT_EQ(column(table, 1), (QStringList{"1,500", "2,500"}));
    EXPECT_EQ(table.columnFormat(0), table::kTwoDecimals);
    // An empty format means column 1 has no format of its own.
    EXPECT_EQ(table.columnFormat(1), QString());
}

}  // namespace
