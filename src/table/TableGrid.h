// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPoint>
#include <QTableWidget>

class ValueTable;

// The grid MSFlexGrid1 that shows the value table: one fixed title row (the header, 210 twips
// high) over the data rows, five columns of 1135 twips, no in-place editor. It only
// displays the ValueTable, re-reading it on every change, and reports keys, cell
// moves and pointer events to it: typed characters go to the table's active cell,
// F2 and a double click edit it, Escape gives its value back, leaving a cell
// normalises it, pressing a title selects its column.
//
// Pointer positions are reported in twips (15 per pixel) from the top of the title
// row, at the centre of the pixel under the pointer, as the table's rules are
// written in twips.
class TableGrid : public QTableWidget {
    Q_OBJECT
  public:
    static constexpr int kTwipsPerPixel = 15;
    static constexpr int kTitleRowTwips = 210;
    static constexpr int kTitleRowPixels = kTitleRowTwips / kTwipsPerPixel;  // 14
    static constexpr int kColumnPixels = 76;                                 // 1135 twips
    static constexpr int kDataRowPixels = 16;

    // The background of a typed text refused as no number.
    static constexpr QColor kRefusedColour{255, 200, 200};

    explicit TableGrid(ValueTable& table, QWidget* parent = nullptr);

    // Shows the table's row count, texts, titles and active cell.
    void refresh();

  signals:
    void pointerMoved(int yTwips);
    // Ctrl+V (the platform's paste keys) on the grid.
    void pasteRequested();
    void buttonReleased(Qt::MouseButton button, int yTwips, QPoint globalPosition);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void currentMoved(int row, int column);
    int twipsFromTitleTop(QWidget* source, QPoint position) const;

    ValueTable& table_;
    bool refreshing_ = false;
};
