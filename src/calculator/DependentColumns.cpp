// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/DependentColumns.h"

#include <QScopedValueRollback>

#include "calculator/ColumnComputation.h"

namespace calculator {

namespace {

// Each column is one bit of an unsigned mask, column c being 1u << c.
constexpr int kColumns = ValueTable::kColumnCount;

}  // namespace

DependentColumns::DependentColumns(ValueTable& table, QObject* parent)
    : QObject(parent), table_(table) {
    // Every change the table reports goes through follow.
    connect(&table_, &ValueTable::cellsChanged, this, &DependentColumns::follow);
}

std::vector<int> DependentColumns::followingOrder(const ValueTable& table) {
    // reads[c] is the mask of columns that column c's formula reads; computed marks the columns
    // whose formula is not empty.
    std::array<unsigned, kColumns> reads{};
    unsigned computed = 0;
    for (int c = 0; c < kColumns; ++c) {
        if (!table.formula(c).isEmpty()) {
            computed |= 1u << c;
            reads[c] = table.parsedFormula(c).readColumns();
        }
    }
    // Which columns each one reads, directly or through computed columns.
    std::array<unsigned, kColumns> reaches = reads;
    // kColumns passes are enough, since a chain through distinct columns has at most kColumns
    // links. Reads pass only through computed columns: with C4 = C3 ^ 2 and C3 = C2 / 10,
    // reaches[C4] gains C2, but a column without a formula adds nothing.
    for (int pass = 0; pass < kColumns; ++pass) {
        for (int c = 0; c < kColumns; ++c) {
            for (int d = 0; d < kColumns; ++d) {
                if ((reaches[c] >> d & 1u) && (computed >> d & 1u))
                    reaches[c] |= reads[d];
            }
        }
    }
    unsigned following = 0;
    for (int c = 0; c < kColumns; ++c) {
        // A column follows only when it does not reach itself, which leaves out C1 = C1 + 1 and a
        // pair C2 = C3, C3 = C2.
        if ((computed >> c & 1u) && !(reaches[c] >> c & 1u))
            following |= 1u << c;
    }
    // Each column after the following columns it reads; what is left is acyclic.
    std::vector<int> order;
    unsigned placed = 0;
    // Two following columns cannot read each other in a cycle, or each would reach itself, so
    // every pass places at least one column and the loop ends. With C3 = C2 / 10 and C4 = C3 ^ 2,
    // C3 is placed before C4.
    while (placed != following) {
        for (int c = 0; c < kColumns; ++c) {
            const unsigned bit = 1u << c;
            if ((following & bit) && !(placed & bit) && (reads[c] & following & ~placed) == 0) {
                order.push_back(c);
                placed |= bit;
            }
        }
    }
    return order;
}

bool DependentColumns::computeRow(int row, int column) {
    // The angle unit and display mode come from the options stored with the column's formula, not
    // from the calculator's current ones.
    const ValueTable::FormulaOptions options = table_.formulaOptions(column);
    const QString before = table_.cellText(row, column);
    table_.setCellText(
        row, column,
        computeCell(table_, row, column, table_.parsedFormula(column),
                    options.radians ? AngleUnit::Radians : AngleUnit::Degrees,
                    options.scientific ? DisplayMode::Scientific : DisplayMode::Standard));
    // Only a changed text counts, so a row whose result is the same does not recompute the columns
    // that read it.
    return table_.cellText(row, column) != before;
}

void DependentColumns::follow(const std::vector<ValueTable::Cell>& cells) {
    // The cells this following writes are already followed here.
    if (following_)
        return;
    const int rows = table_.rowCount();
    // changed[c][r]: the cell changed, by its writer or by this following;
    // written[c][r]: by its writer.
    std::array<std::vector<bool>, kColumns> changed;
    for (auto& column : changed)
        column.assign(size_t(rows), false);
    for (const ValueTable::Cell& cell : cells) {
        // Reported cells outside the table's current rows are ignored.
        if (cell.row < rows)
            changed[size_t(cell.column)][size_t(cell.row)] = true;
    }
    // Copied before any row is computed, so written keeps only the cells the writer changed, while
    // changed also gathers the rows computed here.
    const auto written = changed;
    const QScopedValueRollback<bool> guard(following_, true);
    const ValueTable::UpdateBatch batch(table_);
    for (const int column : followingOrder(table_)) {
        const unsigned reads = table_.parsedFormula(column).readColumns();
        // Data rows start at 1; row 0 is not a data row.
        for (int r = 1; r < rows; ++r) {
            // A cell its writer set keeps what was written, and the cell being edited is not
            // overwritten under the user.
            if (written[column][size_t(r)] ||
                (table_.editing() && r == table_.activeRow() && column == table_.activeColumn()))
                continue;
            bool sourceChanged = false;
            for (int s = 0; s < kColumns; ++s)
                sourceChanged = sourceChanged || ((reads >> s & 1u) && changed[s][size_t(r)]);
            if (sourceChanged)
                changed[column][size_t(r)] = computeRow(r, column);
        }
    }
}

}  // namespace calculator
