// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "calculator/CalculatorState.h"
#include "ui/Platform.h"

class TableFrame;
class QWidget;
class ValueTable;

// The commands of the table's column menu and table menu that compute, show,
// name, clear and sort a column, insert and delete rows and clear the table.
// They act on the table's active cell; the column ones on its column, named n
// (1 to 5) in their texts.
class ColumnCommands : public QObject {
    Q_OBJECT
  public:
    // `window` is the main window: the parent of the calculator and the boxes.
    ColumnCommands(ValueTable& table, CalculatorState& calculator, ui::Platform& platform,
                   QWidget* window);

    // Runs the commands from the items of the frame's column and table menus.
    void connectTo(TableFrame& frame);

    void calcutab_Click();     // "Calculer C" + n: the calculator in column mode
    void recalc_Click();       // "Recalculer C" + n: the same with the stored formula
    void vexpress_Click();     // "Voir expression C" + n
    void titrecol_Click();     // "Nommer C" + n
    void effcol_Click();       // "Effacer C" + n
    void triertab_Click();     // ascending sort
    void triertab2_Click();    // descending sort
    void insligsous_Click();   // "Insérer une ligne au dessus de la cellule active"
    void insereligne_Click();  // "Insérer une ligne à la fin du tableau"
    void efflig_Click();       // "Supprimer la ligne de la cellule active"
    void efftableau_Click();   // "Effacer tableau", after confirmation
    void statcol_Click();      // "Statistiques de C" + n + "…"

  private:
    int column() const;
    QString columnName() const;  // "C" + n
    void openCalculator(bool withFormula);

    ValueTable& table_;
    CalculatorState& calculator_;
    ui::Platform& platform_;
    QWidget* window_;
};
