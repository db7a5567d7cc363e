// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/ColumnOperations.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "table/CellNumber.h"
#include "table/ValueTable.h"

namespace table {
namespace {

using Row = std::array<QString, ValueTable::kColumnCount>;

// Copies every column of the row, so whole rows move together when sorting, inserting or deleting.
Row rowTexts(const ValueTable& table, int row) {
    Row texts;
    for (int c = 0; c < ValueTable::kColumnCount; ++c)
        texts[c] = table.cellText(row, c);
    return texts;
}

void setRowTexts(ValueTable& table, int row, const Row& texts) {
    for (int c = 0; c < ValueTable::kColumnCount; ++c)
        table.setCellText(row, c, texts[c]);
}

}  // namespace

void clearColumn(ValueTable& table, int column) {
    // The batch lives until the function returns, so every cell change below falls within it.
    ValueTable::UpdateBatch batch(table);
    // The loop starts at row 1, so row 0, the title, is left.
    for (int r = 1; r < table.rowCount(); ++r)
        table.setCellText(r, column, QString());
}

bool renameColumn(ValueTable& table, int column, const QString& answer) {
    // Only the test trims; the stored title keeps the answer's blanks.
    if (answer.trimmed().isEmpty())
        return false;
    table.setCellText(0, column, answer);
    return true;
}

void sortRows(ValueTable& table, int column, Order order) {
    ValueTable::UpdateBatch batch(table);
    // The table format and each column's format are saved and cleared, so that reformatAll
    // rewrites every cell with kFullPrecision and the sort keys read all the typed digits rather
    // than rounded texts.
    const QString format = table.numberFormat();
    std::array<QString, ValueTable::kColumnCount> columnFormats;
    for (int c = 0; c < ValueTable::kColumnCount; ++c) {
        columnFormats[size_t(c)] = table.columnFormat(c);
        table.setColumnFormat(c, QString());
    }
    table.setNumberFormat(table::kFullPrecision);
    table.reformatAll();

    struct Keyed {
        std::optional<float> key;
        Row texts;
    };
    std::vector<Keyed> rows;
    for (int r = 1; r < table.rowCount(); ++r)
        rows.push_back({table.number(r, column), rowTexts(table, r)});
    // A row with a key goes before a keyless one; two keyless rows compare as not less, so
    // stable_sort keeps their order, as it does for equal keys.
    std::stable_sort(rows.begin(), rows.end(), [order](const Keyed& a, const Keyed& b) {
        if (!a.key || !b.key)
            return a.key.has_value() && !b.key.has_value();
        return order == Order::Ascending ? *a.key < *b.key : *a.key > *b.key;
    });
    // The sorted rows are written back from row 1, below the titles.
    for (size_t i = 0; i < rows.size(); ++i)
        setRowTexts(table, int(i) + 1, rows[i].texts);

    // The saved formats are put back, then a second reformatAll rewrites the moved cells with
    // them.
    table.setNumberFormat(format);
    for (int c = 0; c < ValueTable::kColumnCount; ++c)
        table.setColumnFormat(c, columnFormats[size_t(c)]);
    table.reformatAll();
}

void insertRowAtActive(ValueTable& table) {
    const int rows = table.rowCount();
    // A full table is left unchanged rather than growing past kMaxRowCount.
    if (rows >= ValueTable::kMaxRowCount)
        return;
    ValueTable::UpdateBatch batch(table);
    const int active = table.activeRow();
    table.setRowCount(rows + 1);
    // Copying from the bottom up moves each row before it is overwritten: with 5 rows and active
    // row 2, the new row 5 takes row 4, row 4 takes row 3, row 3 takes row 2, and row 2 is then
    // emptied.
    for (int r = rows; r > active; --r)
        setRowTexts(table, r, rowTexts(table, r - 1));
    setRowTexts(table, active, Row{});
}

void appendRow(ValueTable& table) {
    if (table.rowCount() < ValueTable::kMaxRowCount)
        table.setRowCount(table.rowCount() + 1);
}

void deleteActiveRow(ValueTable& table) {
    const int rows = table.rowCount();
    const int active = table.activeRow();
    // Row 0 holds the titles and is never deleted; fewer than 3 rows means a single data row,
    // which stays.
    if (active < 1 || rows < 3)
        return;
    ValueTable::UpdateBatch batch(table);
    // Each row from the active one takes the row below it; the last row, now a copy of the one
    // above, is then dropped by the smaller row count.
    for (int r = active; r < rows - 1; ++r)
        setRowTexts(table, r, rowTexts(table, r + 1));
    table.setRowCount(rows - 1);
}

}  // namespace table
