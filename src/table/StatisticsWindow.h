// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "table/ColumnStatistics.h"
#include "ui/Platform.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class ValueTable;

// "Statistiques de C" + n: the statistics of a column of repeated measures,
// with a button that copies them and one that writes the mean into a cell the
// pupil chooses. Opened only for a column of at least two values.
class StatisticsWindow : public QDialog {
    Q_OBJECT
  public:
    StatisticsWindow(ValueTable& table, int column, const table::ColumnStatistics& outcome,
                     ui::Platform& platform, QWidget* parent = nullptr);

    QLabel* Resultats = nullptr;          // the lines of statisticsLines()
    QLabel* Explication = nullptr;        // what u means
    QComboBox* ColonneMoyenne = nullptr;  // the cell that takes the mean: column
    QSpinBox* LigneMoyenne = nullptr;     // and data row
    QPushButton* Reporter = nullptr;      // "Reporter la moyenne"
    QPushButton* Copier = nullptr;        // "Copier"
    QPushButton* Fermer = nullptr;        // "Fermer"

    // The text "Copier" puts on the clipboard.
    QString text() const;
    void Copier_Click();
    // Writes the mean, in the table's number format, into the chosen cell; a
    // cell that holds something is replaced only after the pupil agrees.
    void Reporter_Click();

  private:
    ValueTable& table_;
    ui::Platform& platform_;
    QStringList lines_;
    double mean_ = 0;
};
