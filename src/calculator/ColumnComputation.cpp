// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/ColumnComputation.h"

#include <algorithm>

#include "calculator/Keypad.h"
#include "expression/NumberText.h"
#include "table/CellNumber.h"
#include "table/ValueTable.h"

namespace calc {

RowFormula replaceReferences(const ValueTable& table, int row, const std::string& formula) {
    RowFormula result{formula, std::nullopt};
    std::string& text = result.text;
    // The length is taken anew after each replacement; the number put in place of
    // a reference holds no "C", so the scan may go over it.
    for (size_t j = 0; j + 1 < text.size(); ++j) {
        for (int n = 1; n <= ValueTable::kColumnCount; ++n) {
            if (text[j] != 'C' || text[j + 1] != char('0' + n))
                continue;
            const QString cell = table.cellText(row, n - 1).trimmed();
            if (cell.isEmpty()) {
                result.fault = ReferenceFault::BlankCell;
                return result;
            }
            const auto value = parseCellNumber(cell);
            if (!value) {
                result.fault = ReferenceFault::NotANumber;
                return result;
            }
            text.replace(j, 2, referenceText(*value));
        }
    }
    return result;
}

std::optional<EvalStatus> formulaSyntaxFault(const std::string& formula) {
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
    ColumnOutcome& outcome = result.outcome;
    result.cells.resize(size_t(table.rowCount()));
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
                if (const auto value = readNumber(evaluation.result))
                    cell = formatCellNumber(*value, format);
                outcome.lastFailure.reset();
            } else {
                outcome.lastFailure = evaluation.status;
            }
        }
        if (cell.isEmpty())
            ++outcome.uncomputed;
    }
    outcome.applied = outcome.uncomputed < table.rowCount() - 1;
    return result;
}

void storeColumn(ValueTable& table, int column, const std::string& formula,
                 const ColumnResult& result, const std::function<void(int row)>& progress) {
    if (!result.outcome.applied)
        return;
    ValueTable::UpdateBatch batch(table);
    table.setFormula(column, QString::fromStdString(formula));
    const int rows = std::min(table.rowCount(), int(result.cells.size()));
    for (int row = 1; row < rows; ++row) {
        if (progress)
            progress(row);
        table.setCellText(row, column, result.cells[size_t(row)]);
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

void computeRowFormulas(ValueTable& table, int row) {
    if (row < 1 || row >= table.rowCount())
        return;
    ValueTable::UpdateBatch batch(table);
    ExpressionEngine engine;
    for (int column = 0; column < ValueTable::kColumnCount; ++column) {
        const std::string formula = table.formula(column).toStdString();
        if (formula.empty() || !table.cellText(row, column).isEmpty())
            continue;
        const RowFormula rowFormula = replaceReferences(table, row, formula);
        if (rowFormula.fault)
            continue;
        const Evaluation evaluation =
            evaluateText(engine, rowFormula.text, AngleUnit::Degrees, DisplayMode::Standard);
        if (evaluation.status != EvalStatus::Ok)
            continue;
        if (const auto value = readNumber(evaluation.result))
            table.setCellText(row, column, formatCellNumber(*value, table.numberFormat()));
    }
}

std::string uncomputedMessage(int uncomputed) {
    if (uncomputed <= 0)
        return {};
    if (uncomputed == 1)
        return "Une valeur n'a pas été calculée.";
    return ' ' + std::to_string(uncomputed) + " valeurs n'ont pas été calculées.";
}

}  // namespace calc
