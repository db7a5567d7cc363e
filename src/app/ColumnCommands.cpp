// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ColumnCommands.h"

#include <QAction>
#include <QDialog>

#include "calculator/CalculatorWindow.h"
#include "setup/SetupWriter.h"
#include "table/ColumnOperations.h"
#include "table/ColumnStatistics.h"
#include "table/StatisticsWindow.h"
#include "table/TablePanel.h"
#include "table/ValueTable.h"

// Only references are kept, so the table, the calculator state and the platform must outlive these
// commands; `window_` is the parent of every box and window they open.
ColumnCommands::ColumnCommands(ValueTable& table, CalculatorState& calculator,
                               ui::Platform& platform, QWidget* window)
    : table_(table), calculator_(calculator), platform_(platform), window_(window) {}

void ColumnCommands::connectTo(TablePanel& frame) {
    // Each pair ties a TablePanel signal without arguments to a command of the same `void()`
    // shape, so one loop connects them all, and a new menu item needs only a new pair here.
    const std::pair<void (TablePanel::*)(), void (ColumnCommands::*)()> requests[] = {
        {&TablePanel::computeColumnRequested, &ColumnCommands::computeColumn},
        {&TablePanel::recomputeColumnRequested, &ColumnCommands::recomputeColumn},
        {&TablePanel::showFormulaRequested, &ColumnCommands::showFormula},
        {&TablePanel::clearFormulaRequested, &ColumnCommands::clearFormula},
        {&TablePanel::nameColumnRequested, &ColumnCommands::nameColumn},
        {&TablePanel::clearColumnRequested, &ColumnCommands::clearColumn},
        {&TablePanel::sortAscendingRequested, &ColumnCommands::sortAscending},
        {&TablePanel::sortDescendingRequested, &ColumnCommands::sortDescending},
        {&TablePanel::insertRowAboveRequested, &ColumnCommands::insertRowAbove},
        {&TablePanel::appendRowRequested, &ColumnCommands::appendRow},
        {&TablePanel::deleteRowRequested, &ColumnCommands::deleteRow},
        {&TablePanel::clearTableRequested, &ColumnCommands::clearTable},
        {&TablePanel::statisticsRequested, &ColumnCommands::showStatistics},
    };
    for (const auto& [request, command] : requests)
        connect(&frame, request, this, command);
}

// Every column command reads the active column when it runs, not when it was connected, so it acts
// on the column of the table's current cell.
int ColumnCommands::column() const {
    return table_.activeColumn();
}

// The table's columns count from 0 and the names from 1: column 0 gives "C1", column 4 gives "C5".
QString ColumnCommands::columnName() const {
    return QStringLiteral("C%1").arg(column() + 1);
}

// The calculator window exists only for the modal call. It is built, bound to the active column,
// recomputed with the stored formula when asked, then shown, and `showModal` returns once the
// pupil closes it.
void ColumnCommands::openCalculator(bool withFormula) {
    CalculatorWindow calculatorWindow(calculator_, table_, platform_, window_);
    calculatorWindow.useForColumn(column());
    if (withFormula)
        calculatorWindow.recompute();
    platform_.showModal(calculatorWindow);
}

void ColumnCommands::computeColumn() {
    openCalculator(false);
}

void ColumnCommands::recomputeColumn() {
    // Without a stored formula the command does nothing, and no calculator opens.
    if (!table_.formula(column()).isEmpty())
        openCalculator(true);
}

void ColumnCommands::showFormula() {
    const QString formula = table_.formula(column());
    // An empty formula shows no box at all.
    if (formula.isEmpty())
        return;
    // For column index 2 with formula "C1*2", the title reads "Expression de C3" and the text "C3
    // = C1*2".
    platform_.message(window_, ui::Icon::Information,
                      QStringLiteral("Expression de ") + columnName(),
                      columnName() + QStringLiteral(" = ") + formula, ui::Buttons::Ok);
}

void ColumnCommands::clearFormula() {
    // The column's values become the pupil's own: typed values are taken and
    // no change of its sources rewrites them any more.
    table_.setFormula(column(), QString());
}

void ColumnCommands::nameColumn() {
    // The box starts with row 0's text, the column's current title. A cancelled box gives no
    // value, and an empty string is passed on instead.
    const auto answer = platform_.inputText(
        window_, QStringLiteral("Nommer ") + columnName(),
        QStringLiteral("Saisir le texte à afficher pour la colonne ") + columnName(),
        table_.cellText(0, column()));
    // When `renameColumn` refuses the name, the command stops here and gives no warning.
    if (!table::renameColumn(table_, column(), answer.value_or(QString())))
        return;
    // Said now, while the pupil remembers the title, rather than at the next save.
    const QString title = table_.cellText(0, column());
    // An unstorable title still stays in the table; the pupil is only warned now, and the set-up
    // cannot be saved until it is corrected.
    if (const auto problem = setup::unstorableText(title, setup::titleDescription(column()))) {
        platform_.message(
            window_, ui::Icon::Warning, QStringLiteral("Nommer ") + columnName(),
            *problem + QStringLiteral(" Corrigez-le avant d'enregistrer la configuration."),
            ui::Buttons::Ok);
    }
}

void ColumnCommands::clearColumn() {
    table::clearColumn(table_, column());
}

void ColumnCommands::sortAscending() {
    table::sortRows(table_, column(), table::Order::Ascending);
}

void ColumnCommands::sortDescending() {
    table::sortRows(table_, column(), table::Order::Descending);
}

void ColumnCommands::insertRowAbove() {
    table::insertRowAtActive(table_);
}

void ColumnCommands::appendRow() {
    table::appendRow(table_);
}

void ColumnCommands::deleteRow() {
    table::deleteActiveRow(table_);
}

void ColumnCommands::clearTable() {
    // Cancel is the default answer, and only an explicit Ok resets the table.
    if (platform_.message(window_, ui::Icon::Question, QStringLiteral("Effacer le tableau"),
                          QStringLiteral("Attention: perte des données."), ui::Buttons::OkCancel,
                          ui::Answer::Cancel) == ui::Answer::Ok)
        table_.resetTable();
}

void ColumnCommands::showStatistics() {
    // The value being typed counts, as for the other column commands.
    table_.normaliseCell(table_.activeRow(), table_.activeColumn());
    const table::ColumnStatistics outcome = table::columnStatistics(table_, column());
    // When no statistics could be computed, the reason in `outcome.error` is shown instead of the
    // window.
    if (!outcome.statistics) {
        platform_.message(window_, ui::Icon::Information,
                          QStringLiteral("Statistiques de ") + columnName(), outcome.error,
                          ui::Buttons::Ok);
        return;
    }
    // The column is kept in `shown` so that the signal names the column the window showed, even if
    // the active cell moves while the window is open.
    const int shown = column();
    StatisticsWindow window(table_, shown, outcome, platform_, window_);
    platform_.showModal(window);
    // The step is read after the modal window has closed, and is 0 when none was used.
    emit statisticsShown(shown, window.step());
}
