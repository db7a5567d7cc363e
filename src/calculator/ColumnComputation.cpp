// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/ColumnComputation.h"

#include <algorithm>

#include "calculator/Keypad.h"
#include "expression/NumberText.h"
#include "table/CellNumber.h"
#include "table/ValueTable.h"

namespace calculator {

namespace {

// Why a reference's cell cannot enter the formula; nothing when it holds a number.
std::optional<ReferenceFault> referenceFault(const ValueTable& table, int row, int column) {
    // A cell whose number reads is never faulted. Otherwise, text that is only whitespace counts
    // as a blank cell, and any other text counts as not a number.
    if (table.number(row, column))
        return std::nullopt;
    return table.cellText(row, column).trimmed().isEmpty() ? ReferenceFault::BlankCell
                                                           : ReferenceFault::NotANumber;
}

// Whether a cell that the formula reads in this row holds anything.
bool readsAValue(const ValueTable& table, int row, const ColumnFormula& formula) {
    // Only the columns the formula reads are looked at. A row where each of them is blank or
    // whitespace is counted by evaluateColumn as an empty row, not as a failed one.
    for (int c = 0; c < ValueTable::kColumnCount; ++c) {
        if (formula.reads(c) && !table.cellText(row, c).trimmed().isEmpty())
            return true;
    }
    return false;
}

// "3", "3 et 7", "3, 5 et 7"; a long list is cut after its first rows.
std::string rowList(const std::vector<int>& rows) {
    // For example, {3, 5, 7} gives "3, 5 et 7". Ten rows give the first eight joined by commas and
    // then "…". No " et " appears then, because i + 1 never reaches the full size.
    constexpr size_t kNamed = 8;
    std::string list;
    const size_t named = std::min(rows.size(), kNamed);
    for (size_t i = 0; i < named; ++i) {
        if (i > 0)
            list += (i + 1 == rows.size()) ? " et " : ", ";
        list += std::to_string(rows[i]);
    }
    if (rows.size() > named)
        list += "…";
    return list;
}

}  // namespace

RowFormula replaceReferences(const ValueTable& table, int row, const std::string& formula) {
    // Parses the text into a ColumnFormula and hands it to the overload below.
    return replaceReferences(table, row, ColumnFormula(formula));
}

RowFormula replaceReferences(const ValueTable& table, int row, const ColumnFormula& formula) {
    // The first reference, in the order they stand, whose cell cannot enter
    // the formula gives the fault.
    for (const ColumnFormula::Reference& reference : formula.references()) {
        // On a fault, the formula text comes back unreplaced, with the fault of that first
        // reference.
        if (const auto fault = referenceFault(table, row, reference.column))
            return {formula.text(), fault};
    }
    // The dereference holds because the loop above returned on any reference whose cell has no
    // number. Each reference becomes referenceText of its cell's number.
    return {formula.replaced([&](int column) { return referenceText(*table.number(row, column)); }),
            std::nullopt};
}

RowEvaluation evaluateRowText(const ValueTable& table, int row, const ColumnFormula& formula,
                              AngleUnit angleUnit, DisplayMode mode) {
    RowEvaluation result;
    // This is the text path. On a reference fault, only the fault is set, and status, beeps and
    // value keep their defaults.
    const RowFormula rowFormula = replaceReferences(table, row, formula);
    if (rowFormula.fault) {
        result.fault = rowFormula.fault;
        return result;
    }
    // A new engine for each call, so nothing from one row's evaluation reaches the next.
    ExpressionEngine engine;
    const Evaluation evaluation = evaluateText(engine, rowFormula.text, angleUnit, mode);
    result.status = evaluation.status;
    result.beeps = evaluation.beeps;
    if (evaluation.status == EvalStatus::Ok)
        result.value = readNumber(evaluation.result);
    return result;
}

RowEvaluation evaluateRow(const ValueTable& table, int row, const ColumnFormula& formula,
                          AngleUnit angleUnit, DisplayMode mode) {
    RowEvaluation result;
    // The operands are indexed by column number. The bit mask in taken fetches each column once,
    // so "C1 + C1 * C2" reads C1 a single time.
    std::array<FormulaOperand, ColumnFormula::kColumnCount> operands;
    unsigned taken = 0;
    for (const ColumnFormula::Reference& reference : formula.references()) {
        const unsigned bit = 1u << reference.column;
        if (taken & bit)
            continue;
        const std::optional<float> number = table.number(row, reference.column);
        // The first referenced cell without a number ends the row with its fault, as
        // replaceReferences would give it.
        if (!number) {
            result.fault = referenceFault(table, row, reference.column);
            return result;
        }
        operands[size_t(reference.column)] = referenceOperand(*number);
        taken |= bit;
    }
    // The direct evaluation gives a value or nothing. When it gives nothing, the row is worked out
    // again through the text, which also yields the status and the beeps.
    if (const std::optional<double> value = formula.evaluate(operands, angleUnit)) {
        result.value = displayedValue(*value, mode);
        return result;
    }
    return evaluateRowText(table, row, formula, angleUnit, mode);
}

std::optional<EvalStatus> formulaSyntaxFault(const std::string& formula) {
    // A parenthesis left open before a plain number ("C2 / (10") stops the
    // engine's normalisation before its own count of the parentheses, with
    // nothing more than "Calcul impossible"; the count tells the pupil why.
    if (std::count(formula.begin(), formula.end(), '(') !=
        std::count(formula.begin(), formula.end(), ')'))
        return EvalStatus::ParenthesesError;
    // The syntax check looks only at the shape of the text, so any number in
    // place of the references shows the faults of every row at once.
    std::string text = ColumnFormula(formula).replaced([](int) { return std::string("1"); });
    // Only a parenthesis or operator fault refuses the formula here. Any other status the
    // placeholder text may give is left to the evaluation of each row.
    ExpressionEngine engine;
    const EvalStatus status = engine.evaluateExpression(text, AngleUnit::Radians);
    if (status == EvalStatus::ParenthesesError || status == EvalStatus::OperatorError)
        return status;
    return std::nullopt;
}

ColumnResult evaluateColumn(const ValueTable& table, const std::string& formulaText,
                            AngleUnit angleUnit, DisplayMode mode, CalculatorState& state,
                            const std::function<void(int row)>& progress) {
    const ColumnFormula formula(formulaText);
    const QString format = table.numberFormat();
    ColumnResult result;
    result.options = {angleUnit == AngleUnit::Radians, mode == DisplayMode::Scientific};
    ColumnOutcome& outcome = result.outcome;
    // Both vectors are indexed by row number. Row 0 is never evaluated, so its slots stay empty
    // and unset.
    result.cells.resize(size_t(table.rowCount()));
    result.values.resize(size_t(table.rowCount()));
    for (int row = 1; row < table.rowCount(); ++row) {
        if (progress)
            progress(row);
        const RowEvaluation evaluation = evaluateRow(table, row, formula, angleUnit, mode);
        QString& cell = result.cells[size_t(row)];
        if (evaluation.fault) {
            // A cell holding text that is not a number beeps once. A blank cell makes no sound.
            if (evaluation.fault == ReferenceFault::NotANumber)
                ++outcome.beeps;
        } else {
            // Holds the status of the last row that reached evaluation.
            state.lastStatus = evaluation.status;
            outcome.beeps += evaluation.beeps;
            if (evaluation.status == EvalStatus::Ok) {
                // In "Scientifique" the displayed result, rounded to 8 digits, is
                // the one written down.
                if (evaluation.value) {
                    cell = formatCellNumber(*evaluation.value, format);
                    result.values[size_t(row)] = evaluation.value;
                }
                // A later success clears an earlier failure. lastFailure is therefore set only
                // when the last evaluated row failed.
                outcome.lastFailure.reset();
            } else {
                outcome.lastFailure = evaluation.status;
            }
        }
        // A row with no cell text is uncomputed. It is an empty row only when a blank cell stopped
        // it and every cell the formula reads is blank. Otherwise it is a failed row, which
        // includes an Ok status whose value did not read.
        if (cell.isEmpty()) {
            ++outcome.uncomputed;
            if (evaluation.fault == ReferenceFault::BlankCell && !readsAValue(table, row, formula))
                ++outcome.emptyRows;
            else
                outcome.failedRows.push_back(row);
        }
    }
    // With 11 table rows, rows 1 to 10 are evaluated, and the column applies unless all 10 are
    // uncomputed. A table with a single row never applies.
    outcome.applied = outcome.uncomputed < table.rowCount() - 1;
    return result;
}

void storeColumn(ValueTable& table, int column, const std::string& formula,
                 const ColumnResult& result, const std::function<void(int row)>& progress) {
    // A column that computed no row leaves the table, including its formula, as it was.
    if (!result.outcome.applied)
        return;
    // The formula and every cell written below fall inside this one batch, which lasts until the
    // function returns.
    ValueTable::UpdateBatch batch(table);
    table.setFormula(column, QString::fromStdString(formula), result.options);
    // Bounded by both sizes, so that a result made for a table of another row count never indexes
    // past its vectors.
    const int rows = std::min(table.rowCount(), int(result.cells.size()));
    const bool ownFormat = !table.columnFormat(column).isEmpty();
    for (int row = 1; row < rows; ++row) {
        if (progress)
            progress(row);
        const auto r = size_t(row);
        // A column with its own format rewrites each computed value in that format. Otherwise the
        // text made with the table-wide format is written as it stands. An uncomputed row writes
        // empty text over the old cell.
        const bool reformat = ownFormat && r < result.values.size() && result.values[r];
        table.setCellText(row, column,
                          reformat ? formatCellNumber(*result.values[r], table.numberFormat(column))
                                   : result.cells[r]);
    }
}

ColumnOutcome computeColumn(ValueTable& table, int column, const std::string& formula,
                            AngleUnit angleUnit, DisplayMode mode, CalculatorState& state,
                            const std::function<void(int row)>& progress) {
    // A refused formula returns only its syntax fault, before any row is evaluated. The table and
    // the state are left unchanged.
    if (const auto fault = formulaSyntaxFault(formula)) {
        ColumnOutcome refused;
        refused.syntaxFault = fault;
        return refused;
    }
    const ColumnResult result = evaluateColumn(table, formula, angleUnit, mode, state, progress);
    // No progress callback is passed here, so only the evaluation reports rows.
    storeColumn(table, column, formula, result);
    return result.outcome;
}

QString computeCell(const ValueTable& table, int row, int column, const std::string& formula,
                    AngleUnit angleUnit, DisplayMode mode) {
    return computeCell(table, row, column, ColumnFormula(formula), angleUnit, mode);
}

QString computeCell(const ValueTable& table, int row, int column, const ColumnFormula& formula,
                    AngleUnit angleUnit, DisplayMode mode) {
    const RowEvaluation evaluation = evaluateRow(table, row, formula, angleUnit, mode);
    // A fault, a failed status or a value that did not read all give empty text.
    if (evaluation.fault || evaluation.status != EvalStatus::Ok || !evaluation.value)
        return {};
    return formatCellNumber(*evaluation.value, table.numberFormat(column));
}

UncomputedMessage uncomputedMessage(const ColumnOutcome& outcome) {
    UncomputedMessage message;
    const size_t failed = outcome.failedRows.size();
    const std::string rows = rowList(outcome.failedRows);
    // For example, failedRows {4} gives "Une valeur n'a pas été calculée (ligne 4).".
    if (failed == 1) {
        message.text = "Une valeur n'a pas été calculée (ligne " + rows + ").";
    } else if (failed > 1) {
        message.text = ' ' + std::to_string(failed) + " valeurs n'ont pas été calculées (lignes " +
                       rows + ").";
    }
    // Set only by failed rows. Empty rows alone still give text, but with failed false.
    message.failed = failed > 0;
    if (outcome.emptyRows > 0) {
        if (!message.text.empty())
            message.text += ' ';
        message.text +=
            outcome.emptyRows == 1
                ? std::string("Une ligne sans valeur est restée vide.")
                : std::to_string(outcome.emptyRows) + " lignes sans valeurs sont restées vides.";
    }
    return message;
}

}  // namespace calculator
