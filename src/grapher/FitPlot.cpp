// SPDX-License-Identifier: GPL-3.0-or-later
#include "grapher/FitPlot.h"

#include <algorithm>
#include <cmath>

namespace grapher {

namespace {

constexpr int kCurveSamples = 200;

// The smallest range holding every value with a 5 % margin each side; a
// single value gets a range of its own size around it.
Range rangeOf(const std::vector<double>& values) {
    if (values.empty())
        return {};
    auto [low, high] = std::minmax_element(values.begin(), values.end());
    double a = *low;
    double b = *high;
    double margin = (b - a) * 0.05;
    if (!(margin > 0))
        margin = a == 0 ? 1 : std::abs(a) * 0.5;
    // Values on one side of zero keep the axis on that side.
    return {a >= 0 ? std::max(0.0, a - margin) : a - margin,
            b <= 0 ? std::min(0.0, b + margin) : b + margin};
}

}  // namespace

PlotData plotData(const TablePoints& table, const std::optional<Fit>& fit) {
    PlotData plot;
    std::vector<double> xs = table.x;
    std::vector<double> ys = table.y;
    if (fit && fit->model == Model::Proportional && !xs.empty()) {
        xs.push_back(0);
        ys.push_back(0);
    }
    for (size_t i = 0; i < table.x.size(); ++i)
        plot.points.emplace_back(table.x[i], table.y[i]);
    plot.x = rangeOf(xs);

    if (fit) {
        // The curve spans the points (and the origin for y = a·x), not the
        // margins, where a power law or an exponential may not be defined.
        const auto [lowIt, highIt] = std::minmax_element(xs.begin(), xs.end());
        const double low = *lowIt;
        const double high = *highIt;
        for (int i = 0; i <= kCurveSamples; ++i) {
            const double x = low + (high - low) * i / kCurveSamples;
            const double y = modelValue(fit->model, fit->parameters, x);
            if (std::isfinite(y)) {
                plot.curve.emplace_back(x, y);
                ys.push_back(y);
            }
        }
        double largest = 0;
        for (size_t i = 0; i < table.x.size(); ++i) {
            const double r = table.y[i] - modelValue(fit->model, fit->parameters, table.x[i]);
            plot.residuals.emplace_back(table.x[i], r);
            largest = std::max(largest, std::abs(r));
        }
        // An exact fit leaves residuals of rounding size only: they are shown
        // on a scale of 1 % of the values rather than blown up.
        double scale = 0;
        for (double y : table.y)
            scale = std::max(scale, std::abs(y));
        const double half = largest > scale * 1e-9 ? largest * 1.1 : (scale > 0 ? scale * 0.01 : 1);
        plot.residual = {-half, half};
    } else {
        plot.residual = {-1, 1};
    }
    plot.y = rangeOf(ys);
    return plot;
}

QString axisLabelFormat(double low, double high, int ticks) {
    const double step = ticks > 1 ? (high - low) / (ticks - 1) : high - low;
    const double largest = std::max(std::abs(low), std::abs(high));
    if (!(step > 0) || largest >= 1e6 || step < 1e-5)
        return QStringLiteral("%.2e");
    // One more decimal for steps such as 0,25 that need two.
    const int decimals = int(std::ceil(-std::log10(step) - 1e-9));
    const double scaled = step * std::pow(10.0, std::max(0, decimals));
    const int extra = std::abs(scaled - std::round(scaled)) > 1e-6 ? 1 : 0;
    return QStringLiteral("%.%1f").arg(std::max(0, decimals) + extra);
}

}  // namespace grapher
