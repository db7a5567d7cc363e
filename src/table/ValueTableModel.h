// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QColor>

class ValueTable;

// The value table as an item model, for the grid: one model row per data row
// (model row r is table row r + 1), the titles as the horizontal header, and
// the cell refused as no number with a pink background. Nothing is copied: every
// answer is read from the ValueTable when a view asks.
//
// On each change of the table the model reports rows appended or dropped at the
// end (the table grows and shrinks there, as the grid always did), then every
// cell and title as changed, so that a view is never out of date.
class ValueTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // The background of a typed text refused as no number.
    static constexpr QColor kRefusedColour{255, 200, 200};

    explicit ValueTableModel(ValueTable& table, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // True while the model reports a change of the table: a view's own moves of
    // its current cell then (a dropped row) are no pupil's moves.
    bool updating() const { return updating_; }

  private:
    void showChange();

    ValueTable& table_;
    int rows_;  // the data rows the views were last told about
    bool updating_ = false;
};
