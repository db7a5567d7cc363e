// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/ColumnComputation.h"

#include <algorithm>

#include "calculator/Keypad.h"
#include "expression/NumberText.h"
#include "table/CellNumber.h"
#include "table/ValueTable.h"

namespace calculator {

RowFormula replaceReferences(const ValueTable& table, int row, const std::string& formula) {
    RowFormula result{formula, std::nullopt};
    std::string& text = result.text;
    // The length is taken anew after each replacement; the number put in place of
    // a reference holds no "C", so the scan may go over it.
    for (size_t j = 0; j + 1 < text.size(); ++j) {
        for (int n = 1; n <= ValueTable::kColumnCount; ++n) {
            if (text[j] != 'C' || text[j + 1] != char('0' + n))
                continue;
            if (table.cellText(row, n - 1).trimmed().isEmpty()) {
                result.fault = ReferenceFault::BlankCell;
                return result;
            }
            const auto value = table.number(row, n - 1);
            if (!value) {
                result.fault = ReferenceFault::NotANumber;
                return result;
            }
            text.replace(j, 2, referenceText(*value));
        }
    }
    return result;
}

namespace {

// Whether a cell that the formula reads in this row holds anything.
bool readsAValue(const ValueTable& table, int row, const std::string& formula) {
    for (size_t j = 0; j + 1 < formula.size(); ++j) {
        const char digit = formula[j + 1];
        if (formula[j] == 'C' && digit >= '1' && digit <= '5' &&
            !table.cellText(row, digit - '1').trimmed().isEmpty())
            return true;
    }
    return false;
}

// "3", "3 et 7", "3, 5 et 7"; a long list is cut after its first rows.
std::string rowList(const std::vector<int>& rows) {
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

std::optional<EvalStatus> formulaSyntaxFault(const std::string& formula) {
    // A parenthesis left open before a plain number ("C2 / (10") stops the
    // engine's normalisation before its own count of the parentheses, with
    // nothing more than "Calcul impossible"; the count tells the pupil why.
    if (std::count(formula.begin(), formula.end(), '(') !=
        std::count(formula.begin(), formula.end(), ')'))
        return EvalStatus::ParenthesesError;
    // The syntax check looks only at the shape of the text, so any number in
    // place of the references shows the faults of every row at once.
    std::string text = formula;
    for (size_t j = 0; j + 1 < text.size(); ++j) {
        if (text[j] == 'C' && text[j + 1] >= '1' && text[j + 1] <= '5')
            text.replace(j, 2, "1");
    }
    ExpressionEngine engine;
    const EvalStatus status = engine.evaluateExpression(text, AngleUnit::Radians);
    if (status == EvalStatus::ParenthesesError || status == EvalStatus::OperatorError)
        return status;
    return std::nullopt;
}

ColumnResult evaluateColumn(const ValueTable& table, const std::string& formula,
                            AngleUnit angleUnit, DisplayMode mode, CalculatorState& state,
                            const std::function<void(int row)>& progress) {
    const QString format = table.numberFormat();
    ExpressionEngine engine;
    ColumnResult result;
    result.options = {angleUnit == AngleUnit::Radians, mode == DisplayMode::Scientific};
    ColumnOutcome& outcome = result.outcome;
    result.cells.resize(size_t(table.rowCount()));
    result.values.resize(size_t(table.rowCount()));
    for (int row = 1; row < table.rowCount(); ++row) {
        if (progress)
            progress(row);
        const RowFormula rowFormula = replaceReferences(table, row, formula);
        QString& cell = result.cells[size_t(row)];
        if (rowFormula.fault) {
            if (rowFormula.fault == ReferenceFault::NotANumber)
                ++outcome.beeps;
        } else {
            const Evaluation evaluation = evaluateText(engine, rowFormula.text, angleUnit, mode);
            state.lastStatus = evaluation.status;
            outcome.beeps += evaluation.beeps;
            if (evaluation.status == EvalStatus::Ok) {
                // In "Scientifique" the displayed result, rounded to 8 digits, is
                // the one written down.
                if (const auto value = readNumber(evaluation.result)) {
                    cell = formatCellNumber(*value, format);
                    result.values[size_t(row)] = *value;
                }
                outcome.lastFailure.reset();
            } else {
                outcome.lastFailure = evaluation.status;
            }
        }
        if (cell.isEmpty()) {
            ++outcome.uncomputed;
            if (rowFormula.fault == ReferenceFault::BlankCell && !readsAValue(table, row, formula))
                ++outcome.emptyRows;
            else
                outcome.failedRows.push_back(row);
        }
    }
    outcome.applied = outcome.uncomputed < table.rowCount() - 1;
    return result;
}

void storeColumn(ValueTable& table, int column, const std::string& formula,
                 const ColumnResult& result, const std::function<void(int row)>& progress) {
    if (!result.outcome.applied)
        return;
    ValueTable::UpdateBatch batch(table);
    table.setFormula(column, QString::fromStdString(formula), result.options);
    const int rows = std::min(table.rowCount(), int(result.cells.size()));
    const bool ownFormat = !table.columnFormat(column).isEmpty();
    for (int row = 1; row < rows; ++row) {
        if (progress)
            progress(row);
        const auto r = size_t(row);
        const bool reformat = ownFormat && r < result.values.size() && result.values[r];
        table.setCellText(row, column,
                          reformat ? formatCellNumber(*result.values[r], table.numberFormat(column))
                                   : result.cells[r]);
    }
}

ColumnOutcome computeColumn(ValueTable& table, int column, const std::string& formula,
                            AngleUnit angleUnit, DisplayMode mode, CalculatorState& state,
                            const std::function<void(int row)>& progress) {
    if (const auto fault = formulaSyntaxFault(formula)) {
        ColumnOutcome refused;
        refused.syntaxFault = fault;
        return refused;
    }
    const ColumnResult result = evaluateColumn(table, formula, angleUnit, mode, state, progress);
    storeColumn(table, column, formula, result);
    return result.outcome;
}

QString computeCell(const ValueTable& table, int row, int column, const std::string& formula,
                    AngleUnit angleUnit, DisplayMode mode) {
    const RowFormula rowFormula = replaceReferences(table, row, formula);
    if (rowFormula.fault)
        return {};
    ExpressionEngine engine;
    const Evaluation evaluation = evaluateText(engine, rowFormula.text, angleUnit, mode);
    if (evaluation.status != EvalStatus::Ok)
        return {};
    const auto value = readNumber(evaluation.result);
    return value ? formatCellNumber(*value, table.numberFormat(column)) : QString();
}

UncomputedMessage uncomputedMessage(const ColumnOutcome& outcome) {
    UncomputedMessage message;
    const size_t failed = outcome.failedRows.size();
    const std::string rows = rowList(outcome.failedRows);
    if (failed == 1) {
        message.text = "Une valeur n'a pas été calculée (ligne " + rows + ").";
    } else if (failed > 1) {
        message.text = ' ' + std::to_string(failed) + " valeurs n'ont pas été calculées (lignes " +
                       rows + ").";
    }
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
