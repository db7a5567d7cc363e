// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "calculator/ColumnComputation.h"
#include "table/ValueTable.h"

// Computing g from lengths and periods down a full table of 100 data rows:
// the references replaced, each row evaluated and written with the free format.
static void BM_ComputeFullColumn(benchmark::State& state) {
    ValueTable table;
    table.setRowCount(ValueTable::kMaxRowCount);
    for (int r = 1; r < table.rowCount(); ++r) {
        table.setCellText(r, 0, QString::number(0.2 + 0.016 * r).replace('.', ','));
        table.setCellText(r, 1, QString::number(0.9 + 0.02 * r).replace('.', ','));
    }
    CalculatorState calculator;
    const std::string formula = "4 * 3.14159265358979 ^ 2 * C1 / C2 ^ 2";
    for (auto _ : state) {
        const auto outcome = calc::computeColumn(table, 2, formula, AngleUnit::Degrees,
                                                 calc::DisplayMode::Standard, calculator);
        benchmark::DoNotOptimize(outcome.uncomputed);
    }
}
BENCHMARK(BM_ComputeFullColumn)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
