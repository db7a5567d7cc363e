// SPDX-License-Identifier: GPL-3.0-or-later
// The table's number texts, the rewrite of a full table, and the grid showing it.
#include <benchmark/benchmark.h>

#include "table/CellNumber.h"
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
    const QString patterns[] = {table::kFreeFormat, table::kTwoDecimals, table::kScientific4,
                                table::kFullPrecision};
    const QString& pattern = patterns[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(formatCellNumber(-32135.35f, pattern));
}
BENCHMARK(BM_FormatCellNumber)->DenseRange(0, 3);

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
