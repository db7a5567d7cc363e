// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/TableNote.h"

#include "table/CellNumber.h"
#include "table/ValueTable.h"

namespace table {

NoteResult noteValues(ValueTable& table, int firstColumn, double first, int secondColumn,
                      double second, int* writtenRow) {
    if (firstColumn == secondColumn)
        return NoteResult::SameColumn;
    int row = table.rowCount();
    while (row > 1 && table.cellText(row - 1, firstColumn).isEmpty() &&
           table.cellText(row - 1, secondColumn).isEmpty())
        --row;
    if (row >= ValueTable::kMaxRowCount)
        return NoteResult::TableFull;
    ValueTable::UpdateBatch batch(table);
    if (row >= table.rowCount())
        table.setRowCount(row + 1);
    table.setCellText(row, firstColumn, formatCellNumber(float(first), table.numberFormat()));
    table.setCellText(row, secondColumn, formatCellNumber(float(second), table.numberFormat()));
    if (writtenRow)
        *writtenRow = row;
    return NoteResult::Written;
}

}  // namespace table
