// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "grapher/CurveFit.h"

class ValueTable;

// What the modelling window takes from the value table and writes back to it.
namespace grapher {

// The points of the rows where both cells hold a number, in row order.
struct TablePoints {
    std::vector<int> rows;
    std::vector<double> x;
    std::vector<double> y;
};
TablePoints tablePoints(const ValueTable& table, int xColumn, int yColumn);

// The columns (0 to 4) whose data cells are all empty.
std::vector<int> emptyColumns(const ValueTable& table);

// Writes the law's value for each row whose abscissa holds a number into the
// column (in the table's number format), titles the column with the law and
// drops the column's formula, which no longer describes it. Rows whose
// abscissa holds no number, or where the law has no finite value, stay empty.
void reportModel(ValueTable& table, int column, int xColumn, const Fit& fit);

}  // namespace grapher
