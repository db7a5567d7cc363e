// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <span>

class QChart;
class QChartView;
class QWidget;

// The histogram of a series of measures, as the windows on uncertainties draw
// it: the classes as one filled staircase, the mean as a red line and the mean
// ± a spread as two dashed ones, in French number writing.
namespace table {

struct HistogramMarks {
    double mean = 0;
    double spread = 0;   // no dashed lines when not positive
    QString spreadName;  // the legend of the dashed lines: "Moyenne ± u"
    QString axisTitle;   // the values' quantity and unit
};

// A chart view of width × height for such histograms, empty until drawn.
QChartView* newHistogramView(QWidget* parent, int width, int height);

// Draws the values' histogram (classes a whole number of step wide, see
// table::histogram) in place of what the chart showed.
void drawHistogram(QChart& chart, std::span<const double> values, double step,
                   const HistogramMarks& marks);

}  // namespace table
