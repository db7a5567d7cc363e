// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class ValueTable;

namespace table {

enum class NoteResult { Written, SameColumn, TableFull };

// Writes two values side by side into the next empty row of two columns: the
// row after the last one where either column holds something (rows are added up
// to 100 data rows), each value written with the table's number format as a
// single-precision number. Changes nothing when the columns are the same one or
// when no row is left. The row written goes to `writtenRow` when given.
NoteResult noteValues(ValueTable& table, int firstColumn, double first, int secondColumn,
                      double second, int* writtenRow = nullptr);

}  // namespace table
