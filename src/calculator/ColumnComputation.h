// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "calculator/CalculatorState.h"
#include "calculator/DisplayFormat.h"
#include "expression/ColumnFormula.h"
#include "expression/ExpressionEngine.h"
#include "table/ValueTable.h"

namespace calculator {

// How a column computation went.
struct ColumnOutcome {
    int uncomputed = 0;  // data rows left empty: a blank or non-numeric reference, or a failure
    // Of those, the rows that hold data for the formula (a cell it reads is
    // not blank) and still failed, in order; the others are rows with no
    // values, normal in a table not yet filled.
    std::vector<int> failedRows;
    int emptyRows = 0;
    int beeps = 0;  // one per non-numeric reference and per result beyond a double
    // Set when the formula itself is faulty: nothing was computed or stored.
    std::optional<EvalStatus> syntaxFault;
    // False when no row could be computed: the column and its formula were then
    // left as they were, so that a formula that fails everywhere never empties a
    // column of measurements.
    bool applied = false;
    // The failure of the last row evaluated, when that row failed.
    std::optional<EvalStatus> lastFailure;
};

// A column computed into a scratch column, not yet stored in the table.
struct ColumnResult {
    ColumnOutcome outcome;
    std::vector<QString> cells;  // indexed by row; row 0 unused
    // The numbers behind the cells, written again with the column's own
    // format when it has one.
    std::vector<std::optional<double>> values;
    // The calculator's options it was computed with, stored with the formula.
    ValueTable::FormulaOptions options;
};

// The fault of a formula's own writing (ParenthesesError or OperatorError), found
// whatever the numbers its references stand for; nothing when it has none. A
// formula can then fail only row by row, on the values of a row.
std::optional<EvalStatus> formulaSyntaxFault(const std::string& formula);

// Why a row's references could not be replaced.
enum class ReferenceFault { BlankCell, NotANumber };

// The formula of one data row: each "C1" to "C5" replaced by the number of that
// row's cell, written with 7 significant digits and "." ("C1 * 2" with 1,5 in C1
// gives "1.5 * 2"). A digit typed after a reference is joined to the number.
// Gives the fault instead when a referenced cell is blank or holds no number.
struct RowFormula {
    std::string text;
    std::optional<ReferenceFault> fault;
};
RowFormula replaceReferences(const ValueTable& table, int row, const std::string& formula);
RowFormula replaceReferences(const ValueTable& table, int row, const ColumnFormula& formula);

// One data row of a formula evaluated as the calculator evaluates its text
// with the row's numbers in place of the references, straight from the
// formula's tree when it has one for these numbers.
struct RowEvaluation {
    std::optional<ReferenceFault> fault;  // then nothing was evaluated
    EvalStatus status = EvalStatus::Ok;
    int beeps = 0;  // one when the result text cannot be read back
    // When Ok: the number the result is written down as, in the display mode;
    // nothing when that text lies beyond a double.
    std::optional<double> value;
};
RowEvaluation evaluateRow(const ValueTable& table, int row, const ColumnFormula& formula,
                          AngleUnit angleUnit, DisplayMode mode);
// The same through the engine alone, the references written into the text.
RowEvaluation evaluateRowText(const ValueTable& table, int row, const ColumnFormula& formula,
                              AngleUnit angleUnit, DisplayMode mode);

// Checks the formula first: with a syntax fault, the table (column and stored
// formula) is left as it was and the outcome gives the fault. Otherwise computes
// `formula` (UTF-8) for every data row into a scratch column, each result written
// with the table's number format as a double-precision value, a row that cannot
// be computed left empty. When at least one row was computed, the scratch column
// replaces `column` and `formula` becomes its stored formula; when none was, the
// table is left as it was. The calculator state keeps the status of the last row evaluated; its
// last answer is not changed. `progress` is told each row before it is computed.
ColumnOutcome computeColumn(ValueTable& table, int column, const std::string& formula,
                            AngleUnit angleUnit, DisplayMode mode, CalculatorState& state,
                            const std::function<void(int row)>& progress = {});

// The two halves of computeColumn, for a window that shows the storing: the
// computation into a scratch column (the syntax is not checked), then the
// scratch column and its formula stored when outcome.applied, with `progress`
// told each row before it is written.
ColumnResult evaluateColumn(const ValueTable& table, const std::string& formula,
                            AngleUnit angleUnit, DisplayMode mode, CalculatorState& state,
                            const std::function<void(int row)>& progress = {});
void storeColumn(ValueTable& table, int column, const std::string& formula,
                 const ColumnResult& result, const std::function<void(int row)>& progress = {});

// One data row of `formula` computed as a column computation computes it: the
// cell's text, written with the column's number format, or empty when a
// referenced cell is blank or no number or when the evaluation fails. The
// calculator's state is left alone.
QString computeCell(const ValueTable& table, int row, int column, const std::string& formula,
                    AngleUnit angleUnit, DisplayMode mode);
QString computeCell(const ValueTable& table, int row, int column, const ColumnFormula& formula,
                    AngleUnit angleUnit, DisplayMode mode);

// The message after a column computation, empty when every row was computed.
// A failure names its rows: "Une valeur n'a pas été calculée (ligne 3)." or
// " N valeurs n'ont pas été calculées (lignes 3 et 7)."; rows with no values
// are only counted, and alone they are no failure (`failed` false).
struct UncomputedMessage {
    std::string text;  // UTF-8
    bool failed = false;
};
UncomputedMessage uncomputedMessage(const ColumnOutcome& outcome);

}  // namespace calculator
