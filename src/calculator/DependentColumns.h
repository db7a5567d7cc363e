// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <vector>

#include "table/ValueTable.h"

namespace calculator {

// Keeps the columns computed from a formula in step with the cells they read,
// as in a spreadsheet: when a cell that a formula reads changes (typed once the
// cell is left, pasted, noted, imported, filled, written by an aid), that row of
// every column computed from it is computed again, a column's dependents after
// it (C4 = C3 ^ 2 after C3 = C2 / 10), with the options the column was computed
// with. A row that cannot be computed is left empty, without a word.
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
    using Texts = std::vector<std::array<QString, ValueTable::kColumnCount>>;

    // On every change of the table: the cells that changed since the last look,
    // and the dependent rows computed again.
    void follow();
    void computeRow(int row, int column);
    Texts currentTexts() const;

    ValueTable& table_;
    Texts seen_;  // the data cells as last looked at; row 0 unused
    bool following_ = false;
};

}  // namespace calculator
