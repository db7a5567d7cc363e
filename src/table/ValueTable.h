// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "expression/ColumnFormula.h"

// How the calculator computed a column: its angle unit and whether its results
// were rounded as the "Scientifique" display shows them. A column that follows
// its sources is computed again the same way.
struct FormulaOptions {
    bool radians = false;
    bool scientific = false;
    bool operator==(const FormulaOptions&) const = default;
};

// The value table: a small spreadsheet of five columns C1 to C5 whose cells hold
// texts (the text is the value, as the pupil sees it); beside each text the table
// keeps the number it reads as, parsed once when the text changes, so that the
// graph, the fits, the statistics and the calculator never parse a cell again.
// Row 0 holds the
// column titles; rows 1 to rowCount() - 1 are data rows. It runs without any
// window; the grid shows it and reports keys and pointer events to it.
//
// Limits kept by every operation: 2 <= rowCount() <= 101; the active cell is a
// data cell (1 <= activeRow() < rowCount(), 0 <= activeColumn() < 5). Arguments
// outside the limits are brought back inside them (row counts, the active cell)
// or ignored (cell, formula addresses outside the table).
//
// Every change emits changed() once; several changes can be gathered into one
// signal with an UpdateBatch. A view re-reads the whole table on changed();
// cellsChanged() says just before it which data cells took another text.
class ValueTable : public QObject {
    Q_OBJECT
  public:
    static constexpr int kColumnCount = 5;
    static constexpr int kMinRowCount = 2;    // the title row and one data row
    static constexpr int kMaxRowCount = 101;  // the title row and 100 data rows
    static constexpr int kInitialRowCount = 11;

    explicit ValueTable(QObject* parent = nullptr);

    // The number of rows, title row included.
    int rowCount() const { return int(cells_.size()); }
    // Keeps the rows that remain, appends empty rows or drops rows at the end.
    // Clamped to 2..101; the active row is moved up if its row is dropped.
    void setRowCount(int rows);

    // Row 0 addresses the titles. Texts are stored as given, without conversion;
    // an address outside the table reads as empty and is not written.
    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString& text);

    // The cell's text read as a number (parseCellNumber): nothing for an empty
    // text, a text that is no number, or an address outside the table.
    std::optional<float> number(int row, int column) const;
    // The numbers of a column's data rows, rows 1 to rowCount() - 1 in order (the
    // first element is row 1); empty for a column outside the table. The view
    // follows later changes of the cells and holds until the row count changes.
    std::span<const std::optional<float>> columnNumbers(int column) const;

    // True when data cells were written (typed, pasted, noted, computed…) since
    // the table was last loaded or saved, and some data cell holds a text: the
    // table holds measurements that only this window keeps.
    bool hasUnsavedValues() const;
    // The table as it is has just been loaded or saved.
    void markSaved() { modified_ = false; }

    using FormulaOptions = ::FormulaOptions;

    // The formula the column was last computed from; empty when it has none.
    QString formula(int column) const;
    // The same formula, read once when it was set: its references, and its
    // tree when it has one. An empty formula for a column outside the table.
    const ColumnFormula& parsedFormula(int column) const;
    FormulaOptions formulaOptions(int column) const;
    void setFormula(int column, const QString& text, FormulaOptions options = {});

    // The number pattern of the whole table (see formatCellNumber). Setting it
    // does not rewrite the cells: reformatAll() does.
    QString numberFormat() const { return numberFormat_; }
    void setNumberFormat(const QString& pattern);
    // A column's own number pattern, so that lengths show « 0,20 » beside
    // periods in « 2,010 »; empty when the column writes with the table's.
    // Setting it does not rewrite the cells either.
    QString columnFormat(int column) const;
    void setColumnFormat(int column, const QString& pattern);
    // The pattern a column's numbers are written with: its own, else the table's.
    QString numberFormat(int column) const;

    int activeRow() const { return activeRow_; }
    int activeColumn() const { return activeColumn_; }
    // Moves the active cell without touching any text (clamped to the data cells).
    void setActiveCell(int row, int column);
    // The grid's move to another cell: the cell left is normalised first. A cell
    // being edited whose text is no number is left only as mayLeaveActiveCell()
    // allows.
    void moveActiveCell(int row, int column);
    // True when the active cell may be left: no typing in progress, or a typed
    // text that is empty or a number. Otherwise the typed text stays, marked
    // (holdsRejectedText()), and leavingRefused() is emitted so that the view
    // asks the pupil; the answer holds when the view gave the typing up
    // (cancelEditing()) meanwhile. Every way out of a cell asks here first, so
    // that the keys typed next never go on into a text the pupil thought left.
    bool mayLeaveActiveCell();

    // A data cell holding a number is rewritten with the number format, any other
    // data cell is emptied. The titles are never normalised. The active cell being
    // edited is the exception: a text that is not a number gives the cell back the
    // text it held before the editing, and typingRejected() is emitted.
    void normaliseCell(int row, int column);
    // Normalises every data cell, column by column.
    void reformatAll();
    // Back to 11 rows, titles C1 to C5, empty cells and formulas, active cell
    // (1, 0); the number formats are kept.
    void resetTable();

    // Typing into the active cell (there is no in-place editor), as in a
    // spreadsheet: the first key on a cell that is not being edited replaces its
    // text and starts the editing; while editing, a typed character is
    // appended, a full stop as a comma and e as E, and Backspace removes the
    // last character (on a cell not being edited it empties it). A blank or a
    // plus sign, which leave a number's value as it is, are passed over. Every
    // other character stays as typed, a letter too: a text that is no number
    // is refused when the pupil leaves the cell, never mended unseen.
    //
    // A column computed from a formula takes no typing: its values would be
    // replaced when its sources change. Nothing is written and
    // computedColumnTyped() is emitted.
    void keyTyped(QChar key);
    // F2 or a double click: editing the active cell's text where it ends (not
    // in a computed column, as for keyTyped()).
    void startEditing();
    // Escape: the cell being edited gets back the text it had before.
    void cancelEditing();
    bool editing() const { return typingOrigin_.has_value(); }
    // The text the cell being edited had before the typing (Escape gives it back).
    QString textBeforeEditing() const { return typingOrigin_.value_or(QString()); }
    // The active cell is being edited and its text, neither empty nor a number,
    // cannot be left as it is.
    bool typedTextIsNoNumber() const;
    // The active cell is being edited and its text, no number, was refused when
    // the pupil tried to leave it.
    bool holdsRejectedText() const { return rejectedText_; }
    // A key released on the active cell (a Qt::Key): Delete empties the cell.
    void keyReleased(int key);
    // Enter leaves the active cell for the cell below, as in a spreadsheet; on the
    // last row the cell is only left (normalised) where it is. A text that is no
    // number is left only as mayLeaveActiveCell() allows.
    void enterPressed();

    // Enablings of the table menu's row items, from the active row and row count.
    bool canInsertRowAbove() const;   // "Insérer une ligne au dessus de la cellule active"
    bool canDeleteActiveRow() const;  // "Supprimer la ligne de la cellule active"
    bool canAppendRow() const;        // "Insérer une ligne à la fin du tableau"

    // Gathers the changes made while it lives into one changed() signal.
    class UpdateBatch {
      public:
        explicit UpdateBatch(ValueTable& table);
        ~UpdateBatch();
        UpdateBatch(const UpdateBatch&) = delete;
        UpdateBatch& operator=(const UpdateBatch&) = delete;

      private:
        ValueTable& table_;
    };

    // The title a column has at start: "C" followed by its number.
    static QString defaultTitle(int column);

    // A data cell, by row (1 and up) and column.
    struct Cell {
        int row = 0;
        int column = 0;
        bool operator==(const Cell&) const = default;
    };

  signals:
    // The data cells whose texts differ from what they were at the last
    // signal, in the order they were first written since. The cell being typed
    // into keeps its text from before the typing until the typing ends (the
    // cell is left, a command writes it), so that it changes once, not at
    // each key; a text typed and given up (Escape) is no change.
    void cellsChanged(const std::vector<Cell>& cells);
    // Anything changed: row count, a text, a formula, the format or the active cell.
    void changed();
    // A typed text that was not a number was replaced by the cell's previous
    // value when a command normalised the cell. The view beeps.
    void typingRejected();
    // The pupil tried to leave the cell being edited, whose text is no number:
    // the text stays, marked. The view says which cell holds what and lets the
    // pupil correct it or give the typing up (cancelEditing()).
    void leavingRefused();
    // A key was typed into a cell of a column computed from a formula, which
    // takes no typing; nothing was written. The view says how to type there.
    void computedColumnTyped(int column);

  private:
    using Row = std::array<QString, kColumnCount>;

    static bool isColumn(int column) { return column >= 0 && column < kColumnCount; }
    bool isCell(int row, int column) const {
        return row >= 0 && row < rowCount() && isColumn(column);
    }
    void notify();
    void emitChanges();
    void storeText(int row, int column, const QString& text);
    // The text a data cell stands for outside the typing in progress.
    const QString& settledText(int row, int column) const {
        return isTypingCell(row, column) ? *typingOrigin_ : cells_[row][column];
    }
    // Remembers the cell's settled text before it is first changed since the
    // last cellsChanged().
    void noteChange(int row, int column);
    // Reads the number of the cell being typed into, left out of step by the keys
    // typed (see typedNumberStale_).
    void settleTypedNumber() const;
    void moveTo(int row, int column);
    // True, with computedColumnTyped() emitted, when typing would begin in a
    // computed column.
    bool refusesTypingInComputedColumn();
    void endTyping();
    bool isTypingCell(int row, int column) const {
        return typingOrigin_ && row == activeRow_ && column == activeColumn_;
    }

    std::vector<Row> cells_;
    // numbers_[column][row]: the number of cells_[row][column]. Column by column,
    // so that a reader takes a whole column at once.
    mutable std::array<std::vector<std::optional<float>>, kColumnCount> numbers_;
    // The active cell's number waits for its reader while keys are typed: parsing
    // the text again at each key would make typing a long text quadratic.
    mutable bool typedNumberStale_ = false;
    std::array<QString, kColumnCount> formulas_;
    std::array<ColumnFormula, kColumnCount> parsedFormulas_;
    ColumnFormula noFormula_;
    std::array<FormulaOptions, kColumnCount> formulaOptions_;
    QString numberFormat_;
    std::array<QString, kColumnCount> columnFormats_;
    int activeRow_ = 1;
    int activeColumn_ = 0;
    // The active cell's text before the typing in progress began; empty when no
    // typing is in progress, so that a mistyped value never loses the old one.
    std::optional<QString> typingOrigin_;
    // The data cells changed since the last cellsChanged(), with their
    // settled texts then; noted_ marks them by row * kColumnCount + column.
    struct ChangedCell {
        Cell cell;
        QString before;
    };
    std::vector<ChangedCell> changes_;
    std::array<bool, kMaxRowCount * kColumnCount> noted_{};
    int batchDepth_ = 0;
    bool batchChanged_ = false;
    bool modified_ = false;  // a data cell written since the last load or save
    bool rejectedText_ = false;
};
