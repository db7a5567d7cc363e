// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "classroom/ClassResults.h"

class QChart;
class QChartView;
class QWidget;

// The class's two charts, drawn once in their views, which the window shows
// and the PDF paints: the histogram of the class's values and the pooled
// periods of every bench.
namespace classroom {

// Draws the class's values' histogram with their mean and mean ± u; an empty
// chart without values.
void drawClassHistogram(QChart& chart, const std::optional<ClassValues>& values);

// A chart view for the pooled points.
QChartView* newPooledView(QWidget* parent, int width, int height);
// Every bench's period against the varied quantity, and the class's mean at
// each value with its mean ± u; an empty chart without pooled points.
void drawPooled(QChart& chart, const std::optional<PooledPoints>& pooled);

// Writes the results as an A4 PDF: the folder, the table, the refused files,
// the class's statistics, then the two charts as their views show them.
// Written beside the file and put in its place: false when the folder refuses it.
bool writeResultsPdf(const QString& path, const QString& folder, const std::vector<BenchRow>& rows,
                     QChartView& histogram, QChartView& pooled);

}  // namespace classroom
