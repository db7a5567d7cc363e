// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting each law to a full table's hundred points, and opening the modelling
// window on such a table.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPrinter>
#include <cmath>
#include <random>
#include <vector>

#include "grapher/CurveFit.h"
#include "grapher/ModellingWindow.h"
#include "table/CellNumber.h"
#include "table/ValueTable.h"
#include "ui/QtPlatform.h"

namespace {

using grapher::Model;

// A hundred noisy points of the law, with abscissas from 0,1 to 10.
struct Points {
    std::vector<double> x;
    std::vector<double> y;
};

Points noisyPoints(Model model) {
    const std::vector<std::vector<double>> laws = {
        {2.5}, {2.5, -1}, {1.5, 0.5}, {3, -0.3}, {0.5, -2, 4}};
    const auto& parameters = laws[size_t(model)];
    std::mt19937 random(11);
    std::normal_distribution<double> noise(0, 0.01);
    Points points;
    for (int i = 1; i <= 100; ++i) {
        const double x = i * 0.1;
        points.x.push_back(x);
        points.y.push_back(grapher::modelValue(model, parameters, x) * (1 + noise(random)));
    }
    return points;
}

void BM_Fit100Points(benchmark::State& state) {
    const Model model = grapher::kModels[size_t(state.range(0))];
    const Points points = noisyPoints(model);
    for (auto _ : state) {
        auto outcome = grapher::fitModel(model, points.x, points.y);
        if (!outcome.fit)
            state.SkipWithError("the fit failed");
        benchmark::DoNotOptimize(outcome);
    }
    state.SetLabel(grapher::modelTitle(model).toStdString());
}
BENCHMARK(BM_Fit100Points)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// Building the window, fitting the first law and showing both plots painted.
void BM_OpenModellingWindow(benchmark::State& state) {
    ValueTable table;
    table.setRowCount(ValueTable::kMaxRowCount);
    const Points points = noisyPoints(Model::Proportional);
    for (int r = 1; r <= 100; ++r) {
        table.setCellText(r, 0, formatCellNumber(float(points.x[r - 1]), QString()));
        table.setCellText(r, 1, formatCellNumber(float(points.y[r - 1]), QString()));
    }
    QPrinter printer;
    ui::QtPlatform platform;
    for (auto _ : state) {
        ModellingWindow window(table, printer, platform, 0, 1);
        window.show();
        benchmark::DoNotOptimize(window.picture());
    }
}
BENCHMARK(BM_OpenModellingWindow)->Unit(benchmark::kMillisecond);

}  // namespace
