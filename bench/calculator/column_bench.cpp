// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "calculator/ColumnComputation.h"
#include "calculator/DependentColumns.h"
#include "table/ValueTable.h"

// A full table of 100 data rows: lengths in C1, periods in C2.
static void fillLengthsAndPeriods(ValueTable& table) {
    table.setRowCount(ValueTable::kMaxRowCount);
    for (int r = 1; r < table.rowCount(); ++r) {
        table.setCellText(r, 0, QString::number(0.2 + 0.016 * r).replace('.', ','));
        table.setCellText(r, 1, QString::number(0.9 + 0.02 * r).replace('.', ','));
    }
}

// Computing g from lengths and periods down a full table of 100 data rows:
// the references replaced, each row evaluated and written with the free format.
static void BM_ComputeFullColumn(benchmark::State& state) {
    ValueTable table;
    fillLengthsAndPeriods(table);
    CalculatorState calculator;
    const std::string formula = "4 * 3.14159265358979 ^ 2 * C1 / C2 ^ 2";
    for (auto _ : state) {
        const auto outcome = calculator::computeColumn(
            table, 2, formula, AngleUnit::Degrees, calculator::DisplayMode::Standard, calculator);
        benchmark::DoNotOptimize(outcome.uncomputed);
    }
}
BENCHMARK(BM_ComputeFullColumn)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A measurement corrected in a full table whose T = C2 / 10 and T² = C3 ^ 2
// follow it: the change seen among the 500 cells, then one row of each
// computed column written again. This runs at every change of the table.
static void BM_FollowACorrectedMeasurement(benchmark::State& state) {
    ValueTable table;
    table.setRowCount(ValueTable::kMaxRowCount);
    for (int r = 1; r < table.rowCount(); ++r)
        table.setCellText(r, 1, QString::number(8 + 0.1 * r).replace('.', ','));
    CalculatorState calculator;
    calculator::computeColumn(table, 2, "C2 / 10", AngleUnit::Degrees,
                              calculator::DisplayMode::Standard, calculator);
    calculator::computeColumn(table, 3, "C3 ^ 2", AngleUnit::Degrees,
                              calculator::DisplayMode::Standard, calculator);
    calculator::DependentColumns dependents(table);
    int i = 0;
    for (auto _ : state) {
        table.setCellText(50, 1, (++i % 2) ? QStringLiteral("9") : QStringLiteral("9,5"));
        benchmark::DoNotOptimize(table.cellText(50, 3));
    }
}
BENCHMARK(BM_FollowACorrectedMeasurement)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A full table's lengths corrected at once (a block of measurements pasted
// over them) while g = 4 π² C1 / C2² in C3 and C4 = C3 / 9.81 follow them:
// the changes found, then the 100 rows of both computed columns written again.
static void BM_FollowAFullColumnChain(benchmark::State& state) {
    ValueTable table;
    fillLengthsAndPeriods(table);
    CalculatorState calculator;
    calculator::computeColumn(table, 2, "4 * 3.14159265358979 ^ 2 * C1 / C2 ^ 2",
                              AngleUnit::Degrees, calculator::DisplayMode::Standard, calculator);
    calculator::computeColumn(table, 3, "C3 / 9.81", AngleUnit::Degrees,
                              calculator::DisplayMode::Standard, calculator);
    calculator::DependentColumns dependents(table);
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        {
            const ValueTable::UpdateBatch batch(table);
            for (int r = 1; r < table.rowCount(); ++r)
                table.setCellText(
                    r, 0, QString::number((longer ? 0.25 : 0.2) + 0.016 * r).replace('.', ','));
        }
        benchmark::DoNotOptimize(table.cellText(100, 3));
    }
}
BENCHMARK(BM_FollowAFullColumnChain)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
