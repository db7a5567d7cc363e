// SPDX-License-Identifier: GPL-3.0-or-later
// The table's number texts, the rewrite of a full table, the readers of its
// numbers, and the grid showing it.
#include <benchmark/benchmark.h>

#include "grapher/GraphDrawing.h"
#include "grapher/ModelColumn.h"
#include "table/CellNumber.h"
#include "table/ColumnStatistics.h"
#include "table/TableGrid.h"
#include "table/ValueTable.h"

namespace {

void fillFullTable(ValueTable& table) {
    ValueTable::UpdateBatch batch(table);
    table.setRowCount(ValueTable::kMaxRowCount);
    for (int r = 1; r < table.rowCount(); ++r) {
        for (int c = 0; c < ValueTable::kColumnCount; ++c)
            table.setCellText(r, c, formatCellNumber(float(r) * 0.37f - float(c) * 12.5f, ""));
    }
}

void BM_ParseCellNumber(benchmark::State& state) {
    const QString text = QStringLiteral("-32135,35");
    for (auto _ : state)
        benchmark::DoNotOptimize(parseCellNumber(text));
}
BENCHMARK(BM_ParseCellNumber);

void BM_FormatCellNumber(benchmark::State& state) {
    const QString patterns[] = {table::kFreeFormat, table::kTwoDecimals,
                                table::kScientificFourFigures, table::kFullPrecision};
    const QString& pattern = patterns[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(formatCellNumber(-32135.35f, pattern));
}
BENCHMARK(BM_FormatCellNumber)->DenseRange(0, 3);

// Writing all 500 data cells of a full table: each text is read as a number
// as it is stored.
void BM_FillFullTable(benchmark::State& state) {
    ValueTable table;
    fillFullTable(table);
    bool negative = false;
    for (auto _ : state) {
        negative = !negative;
        ValueTable::UpdateBatch batch(table);
        for (int r = 1; r < table.rowCount(); ++r) {
            for (int c = 0; c < ValueTable::kColumnCount; ++c)
                table.setCellText(r, c, formatCellNumber(negative ? -float(r) : float(r), ""));
        }
    }
}
BENCHMARK(BM_FillFullTable);

// Every number of a full table, as the readers take them: the numbers kept
// beside the texts, against parsing each text as every reader once did.
void BM_ReadFullTableNumbers(benchmark::State& state) {
    ValueTable table;
    fillFullTable(table);
    for (auto _ : state) {
        for (int c = 0; c < ValueTable::kColumnCount; ++c) {
            for (const std::optional<float> number : table.columnNumbers(c))
                benchmark::DoNotOptimize(number);
        }
    }
}
BENCHMARK(BM_ReadFullTableNumbers);

void BM_ParseFullTableTexts(benchmark::State& state) {
    ValueTable table;
    fillFullTable(table);
    for (auto _ : state) {
        for (int c = 0; c < ValueTable::kColumnCount; ++c) {
            for (int r = 1; r < table.rowCount(); ++r)
                benchmark::DoNotOptimize(parseCellNumber(table.cellText(r, c)));
        }
    }
}
BENCHMARK(BM_ParseFullTableTexts);

// Readers of a full table: the fit's points, the statistics of every column,
// the graph (its drawing included).
void BM_TablePoints(benchmark::State& state) {
    ValueTable table;
    fillFullTable(table);
    for (auto _ : state)
        benchmark::DoNotOptimize(grapher::tablePoints(table, 0, 1));
}
BENCHMARK(BM_TablePoints);

void BM_ColumnSamples(benchmark::State& state) {
    ValueTable table;
    fillFullTable(table);
    for (auto _ : state) {
        for (int c = 0; c < ValueTable::kColumnCount; ++c)
            benchmark::DoNotOptimize(table::columnSample(table, c));
    }
}
BENCHMARK(BM_ColumnSamples);

void BM_DrawGraph(benchmark::State& state) {
    ValueTable table;
    fillFullTable(table);
    QImage surface = grapher::blankSurface();
    for (auto _ : state)
        benchmark::DoNotOptimize(grapher::drawGraph(surface, table, grapher::GraphChoice{}));
}
BENCHMARK(BM_DrawGraph);

// Rewriting all 500 data cells, twice (two patterns), as a sort does.
void BM_ReformatFullTable(benchmark::State& state) {
    ValueTable table;
    fillFullTable(table);
    for (auto _ : state) {
        table.setNumberFormat(table::kFullPrecision);
        table.reformatAll();
        table.setNumberFormat(table::kFreeFormat);
        table.reformatAll();
    }
}
BENCHMARK(BM_ReformatFullTable);

// The grid re-reading a full table after one change to every cell.
void BM_GridShowsFullTableChange(benchmark::State& state) {
    ValueTable table;
    fillFullTable(table);
    TableGrid grid(table);
    bool twoDecimals = false;
    for (auto _ : state) {
        twoDecimals = !twoDecimals;
        table.setNumberFormat(twoDecimals ? table::kTwoDecimals : table::kFreeFormat);
        table.reformatAll();
    }
}
BENCHMARK(BM_GridShowsFullTableChange);

// The grid after a single typed key.
void BM_GridShowsTypedKey(benchmark::State& state) {
    ValueTable table;
    fillFullTable(table);
    TableGrid grid(table);
    for (auto _ : state) {
        table.keyTyped(u'7');
        table.keyTyped(u'\b');
    }
}
BENCHMARK(BM_GridShowsTypedKey);

}  // namespace
