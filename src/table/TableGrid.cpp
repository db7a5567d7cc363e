// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/TableGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <utility>

#include "table/ValueTable.h"

namespace {

// The refused cell is always the current, selected cell: painted as selected,
// its mark would never be seen. A cell with a background of its own is painted
// unselected, so the pink shows with the text on it.
class MarkedCellDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(Qt::BackgroundRole).isValid())
            option->state &= ~QStyle::State_Selected;
    }
};

// The keys with which the view moves its current cell.
bool movesCurrentCell(int key) {
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return true;
        default:
            return false;
    }
}

}  // namespace

TableGrid::TableGrid(ValueTable& table, QWidget* parent)
    : QTableView(parent), table_(table), model_(table) {
    setObjectName(QStringLiteral("MSFlexGrid1"));
    setAccessibleName(QStringLiteral("Tableau de valeurs"));
    setModel(&model_);
    setItemDelegate(new MarkedCellDelegate(this));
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

    // Connected after the model's own connection: the model has shown the
    // change when the current cell follows.
    connect(&table_, &ValueTable::changed, this, &TableGrid::followActiveCell);
    followActiveCell();
}

void TableGrid::followActiveCell() {
    const QModelIndex active = model_.index(table_.activeRow() - 1, table_.activeColumn());
    if (currentIndex() == active)
        return;
    following_ = true;
    selectionModel()->setCurrentIndex(active, QItemSelectionModel::ClearAndSelect);
    following_ = false;
}

void TableGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // Only the pupil's moves go to the table: not the grid following the table,
    // nor the view moving off a row the table dropped.
    if (following_ || model_.updating() || !current.isValid())
        return;
    table_.moveActiveCell(current.row() + 1, current.column());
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
    } else if (movesCurrentCell(event->key()) && !table_.mayLeaveActiveCell()) {
        // The cell keeps its text and the keys: nothing moves.
    } else if (!text.isEmpty() && text[0].isPrint()) {
        // Every printable character belongs to the table, which ignores what it
        // does not take; none reaches the view's own keyboard search.
        table_.keyTyped(text[0]);
    } else {
        QTableView::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TableGrid::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat())
        table_.keyReleased(event->key());
    QTableView::keyReleaseEvent(event);
}

bool TableGrid::pressLeavesActiveCell(bool overTitles, QPoint position) const {
    // A title press selects its whole column, the active cell's too.
    if (overTitles)
        return horizontalHeader()->logicalIndexAt(position) >= 0;
    const QModelIndex index = indexAt(position);
    return index.isValid() &&
           (index.row() + 1 != table_.activeRow() || index.column() != table_.activeColumn());
}

int TableGrid::twipsFromTitleTop(QWidget* source, QPoint position) const {
    const int y = source->mapTo(this, position).y() - horizontalHeader()->y();
    return y * kTwipsPerPixel + kTwipsPerPixel / 2;
}

bool TableGrid::eventFilter(QObject* watched, QEvent* event) {
    auto* source = qobject_cast<QWidget*>(watched);
    const bool overTitles = watched == horizontalHeader()->viewport();
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        // A double click on another cell moves there as a press does.
        swallowRelease_ = false;
        const QPoint position = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (pressLeavesActiveCell(overTitles, position) && !table_.mayLeaveActiveCell()) {
            swallowRelease_ = true;
            return true;
        }
    }
    switch (type) {
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            emit pointerMoved(twipsFromTitleTop(source, mouse->position().toPoint()));
            break;
        }
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // The header itself selects a column on a left press only; any button
            // pressed on a title makes that column the active one.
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
            if (std::exchange(swallowRelease_, false))
                return true;
            auto* mouse = static_cast<QMouseEvent*>(event);
            emit buttonReleased(mouse->button(),
                                twipsFromTitleTop(source, mouse->position().toPoint()),
                                mouse->globalPosition().toPoint());
            break;
        }
        default:
            break;
    }
    return QTableView::eventFilter(watched, event);
}
