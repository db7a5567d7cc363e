// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers the value table keeps beside its texts stay those the texts read
// as, whichever way the texts change.
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <functional>

#include "pendulum/PendulumSetup.h"
#include "setup/SetupReader.h"
#include "setup/SetupWriter.h"
#include "table/CellNumber.h"
#include "table/ColumnOperations.h"
#include "table/TableArithmetic.h"
#include "table/TableCsv.h"
#include "table/TableNote.h"
#include "table/TablePaste.h"
#include "table/ValueTable.h"

namespace {

// Feeds each character to the table as a typed key, so the cell goes through the table's editing
// path rather than setCellText.
void type(ValueTable& t, const char* keys) {
    for (const char* k = keys; *k; ++k)
        t.keyTyped(QChar::fromLatin1(*k));
}

// Numbers, a text that is no number (as a file may hold), blanks and empty cells.
void fill(ValueTable& t) {
    // Cells are set from row 1 down, leaving the title row with its default titles and the table
    // with its default 11 rows.
    t.setCellText(1, 0, "3,5");
    t.setCellText(2, 0, "-1E2");
    t.setCellText(3, 0, "abc");
    t.setCellText(4, 0, " ");
    t.setCellText(1, 1, "0,25");
    t.setCellText(2, 1, "7");
    t.setCellText(5, 4, "1E-50");  // below single precision: reads as zero
    t.setCellText(6, 4, "1E50");   // beyond it: no number
}

// For every column, columnNumbers must hold one entry per data row, entry r - 1 for row r, and
// number(r, c) must equal what parseCellNumber reads from the cell's text, the titles of row 0
// included.
void expectInStep(const ValueTable& t, const char* name) {
    for (int c = 0; c < ValueTable::kColumnCount; ++c) {
        const auto column = t.columnNumbers(c);
        // ASSERT returns from this helper when the sizes differ, so the loop below never indexes
        // past the column's end.
        ASSERT_EQ(int(column.size()), t.rowCount() - 1) << name << ", C" << c + 1;
        for (int r = 0; r < t.rowCount(); ++r) {
            const std::optional<float> read = parseCellNumber(t.cellText(r, c));
            EXPECT_EQ(t.number(r, c), read) << name << ", row " << r << ", C" << c + 1;
            if (r > 0) {
                EXPECT_EQ(column[size_t(r - 1)], read) << name << ", row " << r << ", C" << c + 1;
            }
        }
    }
}

TEST(TableNumbers, FollowEveryKindOfChange) {
    struct Case {
        const char* name;
        std::function<void(ValueTable&)> change;
    };
    // Each change runs on a freshly filled table. Changes that type without setActiveCell type
    // into row 1 of column 0, the default active cell, as the Escape case shows by reading 99
    // there. The 30-term fill and the block pasted at row 9 both need more rows than the default.
    const Case cases[] = {
        {"a number written", [](ValueTable& t) { t.setCellText(2, 1, "12,5E-1"); }},
        {"a number replaced by a word", [](ValueTable& t) { t.setCellText(1, 0, "x"); }},
        {"a title that reads as a number", [](ValueTable& t) { t.setCellText(0, 2, "12"); }},
        {"keys typed, the cell still edited",
         [](ValueTable& t) {
             t.setActiveCell(2, 0);
             type(t, "-1,5E2");
         }},
        {"Backspace while editing",
         [](ValueTable& t) {
             type(t, "4,5E");
             t.keyTyped(u'\b');
         }},
        {"Backspace on a cell not edited", [](ValueTable& t) { t.keyTyped(u'\b'); }},
        {"a typed cell left by Enter",
         [](ValueTable& t) {
             type(t, "0.125");
             t.enterPressed();
         }},
        {"a typed text refused when left",
         [](ValueTable& t) {
             type(t, "2E");
             t.moveActiveCell(3, 3);
         }},
        {"typing given up by Escape",
         [](ValueTable& t) {
             type(t, "99");
             // While the cell is still being edited its number already follows the typed text.
             EXPECT_EQ(t.number(1, 0), 99.0f);  // a reader looks while the pupil types
             t.cancelEditing();
         }},
        {"a typed cell left without normalising",
         [](ValueTable& t) {
             type(t, "4,50");
             t.setActiveCell(1, 1);
         }},
        {"a typed row dropped",
         [](ValueTable& t) {
             t.setActiveCell(5, 1);
             type(t, "6");
             // Row 5, still being edited, is dropped with the rows beyond 3.
             t.setRowCount(3);
         }},
        {"a typed cell overwritten by a command",
         [](ValueTable& t) {
             type(t, "8");
             t.setCellText(1, 0, "abc");
         }},
        {"Delete released", [](ValueTable& t) { t.keyReleased(Qt::Key_Delete); }},
        {"rows added", [](ValueTable& t) { t.setRowCount(40); }},
        {"rows dropped", [](ValueTable& t) { t.setRowCount(3); }},
        {"the table reset", [](ValueTable& t) { t.resetTable(); }},
        {"every cell reformatted",
         [](ValueTable& t) {
             t.setNumberFormat(table::kTwoDecimals);
             t.reformatAll();
         }},
        {"a row inserted",
         [](ValueTable& t) {
             t.setActiveCell(2, 0);
             table::insertRowAtActive(t);
         }},
        {"a row appended", [](ValueTable& t) { table::appendRow(t); }},
        {"a row deleted",
         [](ValueTable& t) {
             t.setActiveCell(2, 0);
             table::deleteActiveRow(t);
         }},
        {"rows sorted", [](ValueTable& t) { table::sortRows(t, 0, table::Order::Descending); }},
        {"a column cleared", [](ValueTable& t) { table::clearColumn(t, 0); }},
        {"a block pasted",
         [](ValueTable& t) {
             t.setActiveCell(9, 0);
             table::pasteBlock(t, "1.5\tabc\n-3\t2 500\n4\t5\n6\t7\n");
         }},
        {"a CSV file imported",
         [](ValueTable& t) {
             const auto content = table::readCsv("t;x\n0,1;2\n0,2;abc\n;3\n");
             // ASSERT returns from this lambda only; the check after it still runs on the filled
             // table.
             ASSERT_TRUE(std::holds_alternative<table::CsvContent>(content));
             table::applyCsv(t, std::get<table::CsvContent>(content));
         }},
        {"a set-up file loaded",
         [](ValueTable& t) {
             PendulumSetup setup(1);
             ValueTable saved;
             saved.setRowCount(5);
             saved.setCellText(0, 1, "T");
             saved.setCellText(1, 1, "1,25");
             saved.setCellText(4, 0, "-2");
             setup::putSavedSetup(savedSetup(setup, saved), setup, t);
         }},
        {"an arithmetic fill", [](ValueTable& t) { applyArithmeticFill(t, 0, 0.5f, 30); }},
        {"values noted", [](ValueTable& t) { table::noteValues(t, 2, 0.5, 3, 1.42); }},
    };
    for (const Case& c : cases) {
        ValueTable t;
        fill(t);
        c.change(t);
        expectInStep(t, c.name);
    }
}

TEST(TableNumbers, ReadOutsideTheTableAsNothing) {
    ValueTable t;
    fill(t);
    EXPECT_EQ(t.number(-1, 0), std::nullopt);
    // rowCount() is one past the last row, so it is outside too.
    EXPECT_EQ(t.number(t.rowCount(), 0), std::nullopt);
    EXPECT_EQ(t.number(1, ValueTable::kColumnCount), std::nullopt);
    EXPECT_TRUE(t.columnNumbers(-1).empty());
    EXPECT_TRUE(t.columnNumbers(ValueTable::kColumnCount).empty());
}

}  // namespace
