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

    QLabel* resultsLabel = nullptr;          // the lines of statisticsLines()
    QLabel* explanationLabel = nullptr;      // what u means
    QComboBox* meanColumnBox = nullptr;      // the cell that takes the mean: column
    QSpinBox* meanRowBox = nullptr;          // and data row
    QPushButton* writeMeanButton = nullptr;  // "Reporter la moyenne"
    QPushButton* copyButton = nullptr;       // "Copier"
    QPushButton* closeButton = nullptr;      // "Fermer"

    // The text "Copier" puts on the clipboard.
    QString text() const;
    // "Copier": that text onto the clipboard.
    void copyStatistics();
    // Writes the mean, in the table's number format, into the chosen cell; a
    // cell that holds something is replaced only after the pupil agrees.
    void writeMean();

  private:
    ValueTable& table_;
    ui::Platform& platform_;
    QStringList lines_;
    double mean_ = 0;
};
