// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <vector>

#include "table/ValueTable.h"

namespace calculator {

// Keeps the columns computed from a formula in step with the cells they read,
// as in a spreadsheet: when a cell that a formula reads changes (typed once the
// cell is left, pasted, noted, imported, filled, written by an aid), that row of
// every column computed from it is computed again, a column's dependents after
// it (C4 = C3 ^ 2 after C3 = C2 / 10), with the options the column was computed
// with. A row that cannot be computed is left empty, without a word. Only the
// rows of the cells the table reports changed are computed.
//
// What a writer puts into a computed cell stands: a row whose computed cell was
// written with its sources (a file opened, rows sorted or moved, a block pasted
// over both) keeps what was written. A column whose formula reads itself, or
// that reads itself through others, is computed only on request ("Recalculer"):
// following it would feed each result back into the next.
class DependentColumns : public QObject {
    Q_OBJECT
  public:
    explicit DependentColumns(ValueTable& table, QObject* parent = nullptr);

    // The columns with a formula that follow their sources, in the order they
    // are computed: each after the columns it reads.
    static std::vector<int> followingOrder(const ValueTable& table);

  private:
    // The cells the table reports changed, and the dependent rows computed again.
    void follow(const std::vector<ValueTable::Cell>& cells);
    // Computes a row of a column again; true when its text changed.
    bool computeRow(int row, int column);

    ValueTable& table_;
    bool following_ = false;
};

}  // namespace calculator
