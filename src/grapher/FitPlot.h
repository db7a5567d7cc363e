// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

#include "grapher/CurveFit.h"
#include "grapher/ModelColumn.h"

// What the modelling window's two plots show, computed apart from the plots.
namespace grapher {

struct Range {
    double low = 0;
    double high = 1;
};

struct PlotData {
    std::vector<QPointF> points;
    std::vector<QPointF> curve;      // the law sampled across the abscissa range
    std::vector<QPointF> residuals;  // (x, y - law(x)) for each point
    Range x;
    Range y;
    Range residual;  // symmetric about zero
};

// The plots of the points and, when there is a fit, of its law and residuals.
// The ranges hold every point with a margin; the abscissa range also holds 0
// for y = a·x, whose line starts at the origin.
PlotData plotData(const TablePoints& points, const std::optional<Fit>& fit);

// The printf-style format of an axis's labels from low to high with ticks
// labels: enough decimals to tell neighbouring labels apart ("%.2f"), the
// exponent form ("%.2e") for very large or very small values.
QString axisLabelFormat(double low, double high, int ticks);

}  // namespace grapher
