// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "table/ColumnStatistics.h"
#include "ui/Platform.h"

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;
class ValueTable;

// "Statistiques de C" + n: the statistics of a column of repeated measures,
// the result written with the quantity and unit of the column's title, the
// values' histogram with the mean ± s of the values and the mean's own
// uncertainty u marked, a button that copies them (with the unrounded values) and one that writes
// the mean into a cell the pupil chooses. Opened only for a column of at least two values. When the
// values are all equal, the uncertainty comes from the instrument's step,
// read from the values' last figure or typed by the pupil.
class StatisticsWindow : public QDialog {
    Q_OBJECT
  public:
    StatisticsWindow(ValueTable& table, int column, const table::ColumnStatistics& outcome,
                     ui::Platform& platform, QWidget* parent = nullptr);

    // The text "Copier" puts on the clipboard.
    QString text() const;
    // "Copier": that text onto the clipboard.
    void copyStatistics();
    // Writes the mean, in the table's number format, into the chosen cell; a
    // cell that holds something is replaced only after the pupil agrees.
    void writeMean();
    // The instrument's step the window uses: the one typed, 0 when none reads.
    double step() const;

  private:
    // Controls, each under its object name.
    QLabel* resultsLabel = nullptr;          // the lines of statisticsText()
    QLabel* explanationLabel = nullptr;      // what u means
    QWidget* stepRow = nullptr;              // shown for equal values only
    QLineEdit* stepEdit = nullptr;           // the instrument's step
    QChartView* histogramView = nullptr;     // the values' histogram
    QComboBox* meanColumnBox = nullptr;      // the cell that takes the mean: column
    QSpinBox* meanRowBox = nullptr;          // and data row
    QPushButton* writeMeanButton = nullptr;  // "Reporter la moyenne"
    QPushButton* copyButton = nullptr;       // "Copier"
    QPushButton* closeButton = nullptr;      // "Fermer"

    void refresh();
    void drawHistogram(double uncertainty);

    ValueTable& table_;
    ui::Platform& platform_;
    table::ColumnStatistics outcome_;
    int column_;
    QString title_;
    table::StatisticsText text_;
    QChart* chart_ = nullptr;
};
