// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class ValueTable;

namespace table {

enum class NoteResult { Written, SameColumn, TableFull };

// The row a value measured for a key (a period for a length) goes to: the
// first row whose key cell holds that key (« 1 » and « 1,000 » alike) with an
// empty value cell; else the row after the last row of the table that holds
// anything. -1 when that row would be beyond the table's last possible row.
int noteRow(const ValueTable& table, int keyColumn, double key, int valueColumn);

// Writes the value on its noteRow(), and the key too when the row did not hold
// it, each with the table's number format (rows are added up to 100 data
// rows). Changes nothing when the columns are the same one or when no row is
// left. The row written goes to `writtenRow` when given.
NoteResult noteValues(ValueTable& table, int keyColumn, double key, int valueColumn, double value,
                      int* writtenRow = nullptr);

}  // namespace table
