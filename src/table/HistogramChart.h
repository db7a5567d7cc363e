// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <span>

class QChart;
class QChartView;
class QWidget;

// The histogram of a series of measures, as the windows on uncertainties draw
// it: the classes as one filled staircase, the mean as a red line, the mean ±
// a spread of the values as two dashed ones, and the uncertainty of the mean
// as a pale band about it, in French number writing.
namespace table {

struct HistogramMarks {
    double mean = 0;
    double spread = 0;   // no dashed lines when not positive
    QString spreadName;  // the legend of the dashed lines: "Moyenne ± s"
    QString axisTitle;   // the values' quantity and unit
    double meanUncertainty = 0;  // no band when not positive
    QString meanUncertaintyName = QStringLiteral("Moyenne ± u");  // the band's legend
};

// A chart view of width × height for such histograms, empty until drawn.
QChartView* newHistogramView(QWidget* parent, int width, int height);

// Draws the values' histogram (classes a whole number of step wide, see
// table::histogram) in place of what the chart showed.
void drawHistogram(QChart& chart, std::span<const double> values, double step,
                   const HistogramMarks& marks);

}  // namespace table
