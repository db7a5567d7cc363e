// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QImage>
#include <optional>

#include "grapher/CurveFit.h"
#include "grapher/ModelChoice.h"
#include "grapher/ModelColumn.h"
#include "ui/Platform.h"

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineSeries;
class QPrinter;
class QPushButton;
class QScatterSeries;
class QValueAxis;
class ValueTable;

// The modelling window: fits a law to the points of one column of the value
// table against another and shows the parameters with their uncertainties,
// the points with the fitted curve and, under them, the residuals. Opened
// modally from the graph window's "Modéliser" and from the table menu.
class ModellingWindow : public QDialog {
    Q_OBJECT
  public:
    ModellingWindow(ValueTable& table, QPrinter& printer, ui::Platform& platform, int xColumn,
                    int yColumn, QWidget* parent = nullptr);

    // Fits the chosen law to the chosen columns and redraws both plots.
    void fitLaw();
    // Whether the results end with the line « g = 4π²/a » that a T² = a·L fit
    // gives, or say why the pupil works it out.
    void setGravityLine(grapher::GravityLine line);

    // The two plots as they are shown: what is copied and printed.
    QImage picture() const;
    const std::optional<grapher::Fit>& fit() const { return fit_; }
    grapher::Model model() const;
    // The law and the two columns of the fit shown; nothing when the law
    // could not be fitted.
    std::optional<grapher::ModelChoice> modelChoice() const;

  private slots:
    // Writes the model's values into the chosen empty column.
    void reportModel();
    // The printer set-up dialog, then the results and the plots on one page.
    void printCurves();
    // The plots on the clipboard as a picture.
    void copyCurves();

  private:
    // Controls, each under its object name.
    QComboBox* abscissaList = nullptr;     // abscissa, "C1" to "C5"
    QComboBox* ordinateList = nullptr;     // ordinate, "C1" to "C5"
    QComboBox* lawList = nullptr;          // the five laws
    QLabel* results = nullptr;             // parameters, or why the law cannot be fitted
    QComboBox* modelColumnList = nullptr;  // the empty columns the model can go into
    QPushButton* reportButton = nullptr;   // "Reporter dans le tableau"
    QPushButton* printButton = nullptr;
    QPushButton* copyButton = nullptr;
    QPushButton* closeButton = nullptr;
    QChartView* curveView = nullptr;     // the points and the fitted curve
    QChartView* residualView = nullptr;  // the residuals

    void buildControls();
    void buildCharts();
    void fillEmptyColumns();
    void drawPlots(const grapher::TablePoints& points);
    void printPage();

    ValueTable& table_;
    QPrinter& printer_;
    ui::Platform& platform_;
    std::optional<grapher::Fit> fit_;
    grapher::GravityLine gravityLine_ = grapher::GravityLine::Shown;
    QWidget* plots_ = nullptr;
    QChart* chart_ = nullptr;
    QChart* residualChart_ = nullptr;
    QScatterSeries* points_ = nullptr;
    QLineSeries* curve_ = nullptr;
    QScatterSeries* residuals_ = nullptr;
    QLineSeries* zero_ = nullptr;
    QValueAxis* axisX_ = nullptr;
    QValueAxis* axisY_ = nullptr;
    QValueAxis* residualX_ = nullptr;
    QValueAxis* residualY_ = nullptr;
};
