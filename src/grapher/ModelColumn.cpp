// SPDX-License-Identifier: GPL-3.0-or-later
#include "grapher/ModelColumn.h"

#include <cmath>
#include <limits>

#include "table/CellNumber.h"
#include "table/ValueTable.h"

namespace grapher {

TablePoints tablePoints(const ValueTable& table, int xColumn, int yColumn) {
    TablePoints points;
    const auto xs = table.columnNumbers(xColumn);
    const auto ys = table.columnNumbers(yColumn);
    for (size_t i = 0; i < xs.size() && i < ys.size(); ++i) {
        // A row missing either number is skipped, so x, y and rows stay aligned index for index.
        if (!xs[i] || !ys[i])
            continue;
        points.rows.push_back(int(i) + 1);  // the spans start at row 1
        points.x.push_back(*xs[i]);
        points.y.push_back(*ys[i]);
    }
    return points;
}

std::vector<int> emptyColumns(const ValueTable& table) {
    std::vector<int> columns;
    for (int c = 0; c < ValueTable::kColumnCount; ++c) {
        bool empty = true;
        // Row 0 holds the title and is not checked. A cell of only spaces counts as empty, and
        // with no row below the title every column is listed.
        for (int r = 1; r < table.rowCount() && empty; ++r)
            empty = table.cellText(r, c).trimmed().isEmpty();
        if (empty)
            columns.push_back(c);
    }
    return columns;
}

void reportModel(ValueTable& table, int column, int xColumn, const Fit& fit) {
    ValueTable::UpdateBatch batch(table);
    for (int r = 1; r < table.rowCount(); ++r) {
        const auto x = table.number(r, xColumn);
        QString text;
        // A row without an x number, or whose model value is not finite or is too large, gets an
        // empty cell.
        if (x) {
            const double y = modelValue(fit.model, fit.parameters, *x);
            // Cells hold single-precision values: a larger one would not read back.
            if (std::isfinite(y) && std::abs(y) <= std::numeric_limits<float>::max())
                text = formatCellNumber(float(y), table.numberFormat(column));
        }
        table.setCellText(r, column, text);
    }
    // Row 0, which the loop skips, takes the model's title.
    table.setCellText(0, column, modelTitle(fit.model));
    table.setFormula(column, QString());
}

}  // namespace grapher
