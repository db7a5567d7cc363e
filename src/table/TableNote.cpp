// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/TableNote.h"

#include <cmath>

#include "table/AidColumns.h"
#include "table/ValueTable.h"

namespace table {

namespace {

// Cells hold single-precision numbers: a key read back from one is the same
// key within far less than the tenth of a millimetre a length is set to.
bool holdsKey(const ValueTable& table, int row, int column, double key) {
    const auto value = table.number(row, column);
    return value && std::fabs(double(*value) - key) <= 1e-6 * std::max(1.0, std::fabs(key));
}

}  // namespace

int noteRow(const ValueTable& table, int keyColumn, double key, int valueColumn) {
    for (int row = 1; row < table.rowCount(); ++row)
        if (table.cellText(row, valueColumn).trimmed().isEmpty() &&
            holdsKey(table, row, keyColumn, key))
            return row;
    const int row = lastFilledRow(table) + 1;
    return row < ValueTable::kMaxRowCount ? row : -1;
}

NoteResult noteValues(ValueTable& table, int keyColumn, double key, int valueColumn, double value,
                      int* writtenRow) {
    if (keyColumn == valueColumn)
        return NoteResult::SameColumn;
    const int row = noteRow(table, keyColumn, key, valueColumn);
    if (row < 0)
        return NoteResult::TableFull;
    ValueTable::UpdateBatch batch(table);
    if (row >= table.rowCount())
        table.setRowCount(row + 1);
    if (!holdsKey(table, row, keyColumn, key))
        writeValue(table, row, keyColumn, key);
    writeValue(table, row, valueColumn, value);
    if (writtenRow)
        *writtenRow = row;
    return NoteResult::Written;
}

}  // namespace table
