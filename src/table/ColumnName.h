// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class ValueTable;

namespace table {

// How a window names a column: its address, which formulas and the graph use,
// and its title when the pupil gave it one (« C2 — 10 T (s) »); the address
// alone (« C2 ») for an untitled column or one outside the table.
QString columnName(const ValueTable& table, int column);

}  // namespace table
