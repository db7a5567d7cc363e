// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPoint>
#include <QTableView>

#include "table/ValueTableModel.h"

class ValueTable;

// The grid MSFlexGrid1 that shows the value table: one fixed title row (the header, 210 twips
// high) over the data rows, five columns of 1135 twips, no in-place editor. It is a view
// of the table's ValueTableModel, and its current cell follows the table's active cell;
// it reports keys, cell moves and pointer events to the table: typed characters go to
// the table's active cell, F2 and a double click edit it, Escape gives its value back,
// leaving a cell normalises it, pressing a title selects its column. A click, a
// title pressed or a key that would leave a cell whose typed text is no number
// asks the table first (ValueTable::mayLeaveActiveCell()); refused, it does
// nothing, so that the grid never shows another cell than the one keys go to.
//
// Pointer positions are reported in twips (15 per pixel) from the top of the title
// row, at the centre of the pixel under the pointer, as the table's rules are
// written in twips.
class TableGrid : public QTableView {
    Q_OBJECT
  public:
    static constexpr int kTwipsPerPixel = 15;
    static constexpr int kTitleRowTwips = 210;
    static constexpr int kTitleRowPixels = kTitleRowTwips / kTwipsPerPixel;  // 14
    static constexpr int kColumnPixels = 76;                                 // 1135 twips
    static constexpr int kDataRowPixels = 16;

    // The background of a typed text refused as no number.
    static constexpr QColor kRefusedColour = ValueTableModel::kRefusedColour;

    explicit TableGrid(ValueTable& table, QWidget* parent = nullptr);

  signals:
    void pointerMoved(int yTwips);
    // Ctrl+V (the platform's paste keys) on the grid.
    void pasteRequested();
    void buttonReleased(Qt::MouseButton button, int yTwips, QPoint globalPosition);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

  private:
    // Makes the table's active cell the current one (selecting it alone) when
    // the current cell is another.
    void followActiveCell();
    int twipsFromTitleTop(QWidget* source, QPoint position) const;
    // A mouse press that would leave the active cell: on another data cell or
    // on a title.
    bool pressLeavesActiveCell(bool overTitles, QPoint position) const;

    ValueTable& table_;
    ValueTableModel model_;
    bool following_ = false;
    // A press refused as leaving the active cell: its release is no click either.
    bool swallowRelease_ = false;
};
