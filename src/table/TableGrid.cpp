// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/TableGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "table/ValueTable.h"

TableGrid::TableGrid(ValueTable& table, QWidget* parent) : QTableWidget(parent), table_(table) {
    setObjectName(QStringLiteral("MSFlexGrid1"));
    setAccessibleName(QStringLiteral("Tableau de valeurs"));
    setColumnCount(ValueTable::kColumnCount);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setTabKeyNavigation(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kDataRowPixels);
    verticalHeader()->setMinimumSectionSize(kDataRowPixels);

    QHeaderView* titles = horizontalHeader();
    titles->setSectionResizeMode(QHeaderView::Fixed);
    titles->setDefaultSectionSize(kColumnPixels);
    titles->setMinimumSectionSize(kColumnPixels);
    titles->setFixedHeight(kTitleRowPixels);
    titles->setHighlightSections(false);
    titles->setSectionsClickable(true);

    for (QWidget* surface : {viewport(), titles->viewport()}) {
        surface->setMouseTracking(true);
        surface->installEventFilter(this);
    }
    setCursor(Qt::IBeamCursor);

    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { currentMoved(row, column); });
    connect(&table_, &ValueTable::changed, this, &TableGrid::refresh);
    refresh();
}

void TableGrid::refresh() {
    refreshing_ = true;
    const int dataRows = table_.rowCount() - 1;
    if (rowCount() != dataRows)
        setRowCount(dataRows);
    for (int c = 0; c < ValueTable::kColumnCount; ++c) {
        QTableWidgetItem* title = horizontalHeaderItem(c);
        if (!title) {
            title = new QTableWidgetItem;
            setHorizontalHeaderItem(c, title);
        }
        if (title->text() != table_.cellText(0, c))
            title->setText(table_.cellText(0, c));
        for (int r = 0; r < dataRows; ++r) {
            QTableWidgetItem* cell = item(r, c);
            if (!cell) {
                cell = new QTableWidgetItem;
                cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
                setItem(r, c, cell);
            }
            const QString text = table_.cellText(r + 1, c);
            if (cell->text() != text)
                cell->setText(text);
            // A typed text refused as no number is marked until it is mended.
            const bool refused = table_.holdsRejectedText() && r + 1 == table_.activeRow() &&
                                 c == table_.activeColumn();
            const QBrush background = refused ? QBrush(kRefusedColour) : QBrush();
            if (cell->background() != background)
                cell->setBackground(background);
        }
    }
    if (currentRow() != table_.activeRow() - 1 || currentColumn() != table_.activeColumn())
        setCurrentCell(table_.activeRow() - 1, table_.activeColumn(),
                       QItemSelectionModel::ClearAndSelect);
    refreshing_ = false;
}

void TableGrid::currentMoved(int row, int column) {
    if (refreshing_ || row < 0 || column < 0)
        return;
    table_.moveActiveCell(row + 1, column);
}

void TableGrid::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    if (event->matches(QKeySequence::Paste)) {
        emit pasteRequested();
    } else if (event->key() == Qt::Key_Backspace) {
        table_.keyTyped(u'\b');
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        table_.enterPressed();
    } else if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
        table_.startEditing();
    } else if (event->key() == Qt::Key_Escape && table_.editing()) {
        table_.cancelEditing();
    } else if (!text.isEmpty() && text[0].isPrint()) {
        // Every printable character belongs to the table, which ignores what it
        // does not take; none reaches the view's own keyboard search.
        table_.keyTyped(text[0]);
    } else {
        QTableWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TableGrid::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat())
        table_.keyReleased(event->key());
    QTableWidget::keyReleaseEvent(event);
}

int TableGrid::twipsFromTitleTop(QWidget* source, QPoint position) const {
    const int y = source->mapTo(this, position).y() - horizontalHeader()->y();
    return y * kTwipsPerPixel + kTwipsPerPixel / 2;
}

bool TableGrid::eventFilter(QObject* watched, QEvent* event) {
    auto* source = qobject_cast<QWidget*>(watched);
    const bool overTitles = watched == horizontalHeader()->viewport();
    switch (event->type()) {
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            emit pointerMoved(twipsFromTitleTop(source, mouse->position().toPoint()));
            break;
        }
        case QEvent::MouseButtonPress: {
            // The header itself selects a column on a left press only; any button
            // pressed on a title makes that column the active one.
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (overTitles && mouse->button() != Qt::LeftButton) {
                const int column = horizontalHeader()->logicalIndexAt(mouse->position().toPoint());
                if (column >= 0)
                    selectColumn(column);
            }
            break;
        }
        case QEvent::MouseButtonDblClick: {
            // A double click on the active cell edits its text, as F2 does.
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QModelIndex index = indexAt(mouse->position().toPoint());
            if (!overTitles && index.row() + 1 == table_.activeRow() &&
                index.column() == table_.activeColumn())
                table_.startEditing();
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            emit buttonReleased(mouse->button(),
                                twipsFromTitleTop(source, mouse->position().toPoint()),
                                mouse->globalPosition().toPoint());
            break;
        }
        default:
            break;
    }
    return QTableWidget::eventFilter(watched, event);
}
