// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/ValueTableModel.h"

#include <QBrush>

#include "table/ColumnName.h"
#include "table/ValueTable.h"

ValueTableModel::ValueTableModel(ValueTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table), rows_(table.rowCount() - 1) {
    connect(&table_, &ValueTable::changed, this, &ValueTableModel::showChange);
}

int ValueTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int ValueTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ValueTable::kColumnCount;
}

QVariant ValueTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int row = index.row() + 1;
    const int column = index.column();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return table_.cellText(row, column);
        case Qt::BackgroundRole:
            // A typed text refused as no number is marked until it is mended.
            if (table_.holdsRejectedText() && row == table_.activeRow() &&
                column == table_.activeColumn())
                return QBrush(kRefusedColour);
            return {};
        default:
            return {};
    }
}

QVariant ValueTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // A titled column keeps its address beside its title: formulas, the graph
    // and the modelling window name columns by their address. The tip shows a
    // name the narrow header cuts.
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::ToolTipRole) &&
        section >= 0 && section < ValueTable::kColumnCount)
        return table::columnName(table_, section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ValueTableModel::flags(const QModelIndex& index) const {
    // No in-place editor: the table takes the keys itself.
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void ValueTableModel::showChange() {
    updating_ = true;
    const int rows = table_.rowCount() - 1;
    if (rows > rows_) {
        beginInsertRows(QModelIndex(), rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        // Until the views have let go of the dropped rows they read as empty.
        beginRemoveRows(QModelIndex(), rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
    emit headerDataChanged(Qt::Horizontal, 0, ValueTable::kColumnCount - 1);
    if (rows_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, ValueTable::kColumnCount - 1));
    updating_ = false;
}
