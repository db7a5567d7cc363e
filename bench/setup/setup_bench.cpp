// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and reading back the largest set-up (101 rows, 518 records).
#include <benchmark/benchmark.h>

#include <QBuffer>

#include "pendulum/PendulumSetup.h"
#include "setup/SetupReader.h"
#include "setup/SetupWriter.h"
#include "table/ValueTable.h"

namespace {

// Fills every data row of a table of the largest row count, writing "row,column×125" in each cell.
// Row 3, column 2 gets "3,250". Row 0 gets a single title.
SavedSetup largestSetUp() {
    ValueTable table;
    table.setRowCount(ValueTable::kMaxRowCount);
    for (int row = 1; row < table.rowCount(); ++row) {
        for (int column = 0; column < ValueTable::kColumnCount; ++column) {
            table.setCellText(row, column, QStringLiteral("%1,%2").arg(row).arg(column * 125));
        }
    }
    table.setCellText(0, 0, QStringLiteral("Période"));
    SavedSetup c;
    c.releaseAngle = 0.5235988;
    c.takeTable(table);
    return c;
}

void BM_SetupBytes(benchmark::State& state) {
    const SavedSetup c = largestSetUp();
    for (auto _ : state)
        benchmark::DoNotOptimize(setupBytes(c));
}
BENCHMARK(BM_SetupBytes);

void BM_LoadSetup(benchmark::State& state) {
    // The bytes are made once, before the loop, so only loading is timed.
    QByteArray bytes = *setupBytes(largestSetUp());
    for (auto _ : state) {
        // A new set-up, table and buffer on each iteration make every load start from the same
        // empty state.
        PendulumSetup setup(1);
        ValueTable table;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(setup::loadSetupFrom(buffer, setup, table));
    }
}
BENCHMARK(BM_LoadSetup);

}  // namespace

// Supplies main() for the benchmark program.
BENCHMARK_MAIN();
