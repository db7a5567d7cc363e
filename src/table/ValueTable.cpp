// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/ValueTable.h"

#include <algorithm>

#include "table/CellNumber.h"

// Row 0 holds the column titles C1, C2, …; storeText fills them without notify, so building the
// table sends no signal.
ValueTable::ValueTable(QObject* parent) : QObject(parent) {
    cells_.resize(kInitialRowCount);
    for (auto& column : numbers_)
        column.resize(kInitialRowCount);
    for (int c = 0; c < kColumnCount; ++c)
        storeText(0, c, defaultTitle(c));
}

QString ValueTable::defaultTitle(int column) {
    return QStringLiteral("C%1").arg(column + 1);
}

// Inside an UpdateBatch the change is only marked, and the outermost batch's end emits once;
// outside a batch it emits at once.
void ValueTable::notify() {
    if (batchDepth_ > 0) {
        batchChanged_ = true;
    } else {
        emitChanges();
        emit changed();
    }
}

// Keeps each data cell's text as it was at its first change since the last emit; noted_ makes
// later changes of the same cell record nothing. Title row changes are never reported.
void ValueTable::noteChange(int row, int column) {
    if (row < 1)
        return;
    bool& noted = noted_[size_t(row * kColumnCount + column)];
    if (noted)
        return;
    noted = true;
    changes_.push_back({{row, column}, settledText(row, column)});
}

// Cells whose text came back to what it was are dropped, as are cells now beyond the row count.
// For example, a cell changed from "3" to "4" and back to "3" in one batch is not reported.
void ValueTable::emitChanges() {
    if (changes_.empty())
        return;
    std::vector<Cell> cells;
    for (const ChangedCell& change : changes_) {
        const auto [row, column] = change.cell;
        noted_[size_t(row * kColumnCount + column)] = false;
        if (row < rowCount() && settledText(row, column) != change.before)
            cells.push_back(change.cell);
    }
    // Taken before the signal, so that the cells its receivers write are the
    // next signal's.
    changes_.clear();
    if (!cells.empty())
        emit cellsChanged(cells);
}

void ValueTable::setRowCount(int rows) {
    rows = std::clamp(rows, kMinRowCount, kMaxRowCount);
    if (rows == rowCount())
        return;
    // The pending parse writes at the active row, which the resize may remove, so it must run
    // before the vectors shrink.
    settleTypedNumber();
    for (int r = rows; r < rowCount(); ++r) {
        for (int c = 0; c < kColumnCount; ++c)
            noteChange(r, c);
    }
    cells_.resize(rows);
    for (auto& column : numbers_)
        column.resize(size_t(rows));
    // moveTo pulls the active cell onto the last row left when the table shrinks under it.
    moveTo(std::min(activeRow_, rows - 1), activeColumn_);
    notify();
}

QString ValueTable::cellText(int row, int column) const {
    return isCell(row, column) ? cells_[row][column] : QString();
}

void ValueTable::setCellText(int row, int column, const QString& text) {
    if (!isCell(row, column))
        return;
    noteChange(row, column);
    // Typing is ended even when the text turns out equal, so the early return below still leaves
    // the cell out of editing.
    if (isTypingCell(row, column))
        endTyping();  // a command overrides the typing in progress
    if (cells_[row][column] == text)
        return;
    storeText(row, column, text);
    // Title edits do not count as values to save.
    if (row > 0)
        modified_ = true;
    notify();
}

void ValueTable::storeText(int row, int column, const QString& text) {
    cells_[row][column] = text;
    numbers_[column][size_t(row)] = parseCellNumber(text);
}

// keyTyped only marks the number as stale, so a keystroke causes no parse; the first read of
// numbers parses the active cell once.
void ValueTable::settleTypedNumber() const {
    if (!typedNumberStale_)
        return;
    typedNumberStale_ = false;
    numbers_[activeColumn_][size_t(activeRow_)] =
        parseCellNumber(cells_[activeRow_][activeColumn_]);
}

std::optional<float> ValueTable::number(int row, int column) const {
    if (!isCell(row, column))
        return std::nullopt;
    settleTypedNumber();
    return numbers_[column][size_t(row)];
}

std::span<const std::optional<float>> ValueTable::columnNumbers(int column) const {
    if (!isColumn(column))
        return {};
    settleTypedNumber();
    // Skips the title row: index 0 of the span is data row 1.
    return std::span(numbers_[column]).subspan(1);
}

// A change that left every data cell empty needs no saving.
bool ValueTable::hasUnsavedValues() const {
    if (!modified_)
        return false;
    for (int r = 1; r < rowCount(); ++r) {
        for (const QString& text : cells_[r]) {
            if (!text.isEmpty())
                return true;
        }
    }
    return false;
}

QString ValueTable::formula(int column) const {
    return isColumn(column) ? formulas_[column] : QString();
}

const ColumnFormula& ValueTable::parsedFormula(int column) const {
    return isColumn(column) ? parsedFormulas_[column] : noFormula_;
}

ValueTable::FormulaOptions ValueTable::formulaOptions(int column) const {
    return isColumn(column) ? formulaOptions_[column] : FormulaOptions{};
}

void ValueTable::setFormula(int column, const QString& text, FormulaOptions options) {
    if (!isColumn(column) || (formulas_[column] == text && formulaOptions_[column] == options))
        return;
    // Only a new text is parsed again; a change of options alone keeps the parsed formula.
    if (formulas_[column] != text)
        parsedFormulas_[column] = ColumnFormula(text.toStdString());
    formulas_[column] = text;
    formulaOptions_[column] = options;
    notify();
}

void ValueTable::setNumberFormat(const QString& pattern) {
    if (numberFormat_ == pattern)
        return;
    numberFormat_ = pattern;
    notify();
}

QString ValueTable::columnFormat(int column) const {
    return isColumn(column) ? columnFormats_[column] : QString();
}

void ValueTable::setColumnFormat(int column, const QString& pattern) {
    if (!isColumn(column) || columnFormats_[column] == pattern)
        return;
    columnFormats_[column] = pattern;
    notify();
}

// The column's own pattern wins, and the table's pattern applies when it is empty.
QString ValueTable::numberFormat(int column) const {
    const QString own = columnFormat(column);
    return own.isEmpty() ? numberFormat_ : own;
}

void ValueTable::setActiveCell(int row, int column) {
    // The title row can never be active: with 11 rows, row 20 becomes 10 and row 0 becomes 1.
    row = std::clamp(row, 1, rowCount() - 1);
    column = std::clamp(column, 0, kColumnCount - 1);
    if (row == activeRow_ && column == activeColumn_)
        return;
    moveTo(row, column);
    notify();
}

void ValueTable::moveTo(int row, int column) {
    settleTypedNumber();
    if (row != activeRow_ || column != activeColumn_)
        endTyping();
    activeRow_ = row;
    activeColumn_ = column;
}

// True only while typing, with a non-empty text that does not parse as a number.
bool ValueTable::typedTextIsNoNumber() const {
    return typingOrigin_ && !cells_[activeRow_][activeColumn_].isEmpty() &&
           !number(activeRow_, activeColumn_);
}

bool ValueTable::mayLeaveActiveCell() {
    if (!typedTextIsNoNumber())
        return true;
    // The typed text stays where it can be mended rather than being lost.
    rejectedText_ = true;
    // notify and the signal let receivers show the refusal; a receiver may cancel the editing or
    // change the text, so the test runs again on what they left.
    notify();
    emit leavingRefused();
    return !typedTextIsNoNumber();
}

void ValueTable::moveActiveCell(int row, int column) {
    // The batch makes normalising the old cell and moving give a single change signal.
    UpdateBatch batch(*this);
    row = std::clamp(row, 1, rowCount() - 1);
    column = std::clamp(column, 0, kColumnCount - 1);
    if (row == activeRow_ && column == activeColumn_)
        return;
    if (!mayLeaveActiveCell())
        return;
    normaliseCell(activeRow_, activeColumn_);
    setActiveCell(row, column);
}

void ValueTable::enterPressed() {
    if (!mayLeaveActiveCell())
        return;
    // On the last row Enter does not move; it only rewrites the cell in its number form.
    if (activeRow_ + 1 < rowCount())
        moveActiveCell(activeRow_ + 1, activeColumn_);
    else
        normaliseCell(activeRow_, activeColumn_);
}

void ValueTable::normaliseCell(int row, int column) {
    if (row < 1 || !isCell(row, column))
        return;
    const bool typed = isTypingCell(row, column);
    // The origin is read before endTyping clears it. A typed text that is no number falls back to
    // the value before typing: "2,5" typed over as "abc" becomes 2,5 again, and typingRejected is
    // emitted.
    const QString origin = typed ? *typingOrigin_ : QString();
    endTyping();
    if (cells_[row][column].isEmpty())
        return;
    auto value = number(row, column);
    const bool rejected = typed && !value;
    if (rejected)
        value = parseCellNumber(origin);
    // A cell that was not being typed and holds no number is emptied.
    setCellText(row, column, value ? formatCellNumber(*value, numberFormat(column)) : QString());
    if (rejected)
        emit typingRejected();
}

void ValueTable::reformatAll() {
    UpdateBatch batch(*this);
    for (int c = 0; c < kColumnCount; ++c) {
        for (int r = 1; r < rowCount(); ++r)
            normaliseCell(r, c);
    }
}

void ValueTable::resetTable() {
    // The batch makes the whole reset one change signal; the active cell returns to C1 of the
    // first data row.
    UpdateBatch batch(*this);
    setRowCount(kInitialRowCount);
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < kColumnCount; ++c)
            setCellText(r, c, r == 0 ? defaultTitle(c) : QString());
    }
    for (int c = 0; c < kColumnCount; ++c)
        setFormula(c, QString());
    setActiveCell(1, 0);
}

bool ValueTable::refusesTypingInComputedColumn() {
    // A column with a formula refuses typing and emits the column for an explanation.
    if (formulas_[activeColumn_].isEmpty())
        return false;
    emit computedColumnTyped(activeColumn_);
    return true;
}

void ValueTable::keyTyped(QChar key) {
    // The decimal point is typed as a comma and the exponent as a capital E, so the text takes the
    // table's form.
    if (key == u'.')
        key = u',';
    if (key == u'e')
        key = u'E';
    const bool erases = key == u'\b';
    // A blank or a plus sign leaves a number's value as it is ("1 000", "+5").
    if (!erases && (!key.isPrint() || key.isSpace() || key == u'+'))
        return;
    QString& text = cells_[activeRow_][activeColumn_];
    if (erases && text.isEmpty())
        return;
    if (!typingOrigin_ && refusesTypingInComputedColumn())
        return;
    rejectedText_ = false;
    modified_ = true;
    // As in a spreadsheet, the first key on a cell that is not being edited
    // replaces its text (Backspace empties it); editing goes on from there.
    if (!typingOrigin_) {
        typingOrigin_ = text;
        text.clear();
    } else if (erases) {
        text.chop(1);
    }
    // The text is changed where it lies, so that typing a long text stays linear.
    if (!erases)
        text += key;
    typedNumberStale_ = true;
    notify();
}

void ValueTable::startEditing() {
    if (typingOrigin_ || refusesTypingInComputedColumn())
        return;
    typingOrigin_ = cells_[activeRow_][activeColumn_];
    notify();
}

// storeText parses the restored text again, so the stale mark is cleared.
void ValueTable::cancelEditing() {
    if (!typingOrigin_)
        return;
    storeText(activeRow_, activeColumn_, *typingOrigin_);
    typedNumberStale_ = false;
    endTyping();
    notify();
}

void ValueTable::endTyping() {
    // Typed keys change the text where it lies without noting it, so the change is noted when
    // typing ends.
    if (typingOrigin_)
        noteChange(activeRow_, activeColumn_);
    typingOrigin_.reset();
    rejectedText_ = false;
}

void ValueTable::keyReleased(int key) {
    if (key == Qt::Key_Delete)
        setCellText(activeRow_, activeColumn_, QString());
}

bool ValueTable::canInsertRowAbove() const {
    return activeRow_ > 0 && activeRow_ < rowCount() && rowCount() < kMaxRowCount;
}

bool ValueTable::canDeleteActiveRow() const {
    // Needs two data rows besides the titles, so deleting always leaves one.
    return activeRow_ != 0 && rowCount() >= 3;
}

bool ValueTable::canAppendRow() const {
    return rowCount() < kMaxRowCount;
}

// Batches nest through the depth count; only the outermost one emits.
ValueTable::UpdateBatch::UpdateBatch(ValueTable& table) : table_(table) {
    ++table_.batchDepth_;
}

ValueTable::UpdateBatch::~UpdateBatch() {
    if (--table_.batchDepth_ == 0 && table_.batchChanged_) {
        table_.batchChanged_ = false;
        table_.emitChanges();
        emit table_.changed();
    }
}
