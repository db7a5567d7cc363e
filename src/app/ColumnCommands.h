// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "calculator/CalculatorState.h"
#include "ui/Platform.h"

class TablePanel;
class QWidget;
class ValueTable;

// The commands of the table's column menu and table menu that compute, show,
// name, clear and sort a column, insert and delete rows and clear the table.
// They act on the table's active cell; the column ones on its column, named n
// (1 to 5) in their texts.
class ColumnCommands : public QObject {
    Q_OBJECT
  public:
    // `window` is the main window, which the calculator and the boxes stand over.
    ColumnCommands(ValueTable& table, CalculatorState& calculator, ui::Platform& platform,
                   QWidget* window);

    // Runs the commands from the items of the frame's column and table menus.
    void connectTo(TablePanel& frame);

    void computeColumn();    // "Calculer C" + n: the calculator in column mode
    void recomputeColumn();  // "Recalculer C" + n: the same with the stored formula
    void showFormula();      // "Voir expression C" + n
    void clearFormula();     // "Effacer la formule de C" + n: the values stay
    void nameColumn();       // "Nommer C" + n
    void clearColumn();      // "Effacer C" + n
    void sortAscending();    // ascending sort
    void sortDescending();   // descending sort
    void insertRowAbove();   // "Insérer une ligne au dessus de la cellule active"
    void appendRow();        // "Insérer une ligne à la fin du tableau"
    void deleteRow();        // "Supprimer la ligne de la cellule active"
    void clearTable();       // "Effacer tableau", after confirmation
    void showStatistics();   // "Statistiques de C" + n + "…"

  signals:
    // The statistics window of the column was shown, and closed with the
    // instrument's step it used (0 when none).
    void statisticsShown(int column, double step);

  private:
    int column() const;
    QString columnName() const;  // "C" + n
    void openCalculator(bool withFormula);

    ValueTable& table_;
    CalculatorState& calculator_;
    ui::Platform& platform_;
    QWidget* window_;
};
