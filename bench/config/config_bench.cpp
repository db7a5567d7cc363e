// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and reading back the largest set-up (101 rows, 518 records).
#include <benchmark/benchmark.h>

#include <QBuffer>

#include "config/ConfigurationLoader.h"
#include "config/ConfigurationWriter.h"
#include "pendulum/PendulumSetup.h"
#include "table/ValueTable.h"

namespace {

// Fills every cell of every data row with a distinct text, for example row 3, column 2 gives
// "3,250", so the saved set-up is as large as a table allows.
SavedConfiguration largestSetUp() {
    ValueTable table;
    table.setRowCount(ValueTable::kMaxRowCount);
    for (int row = 1; row < table.rowCount(); ++row) {
        for (int column = 0; column < ValueTable::kColumnCount; ++column) {
            table.setCellText(row, column, QStringLiteral("%1,%2").arg(row).arg(column * 125));
        }
    }
    table.setCellText(0, 0, QStringLiteral("Période"));
    SavedConfiguration c;
    c.releaseAngle = 0.5235988;
    c.takeTable(table);
    return c;
}

void BM_ConfigurationBytes(benchmark::State& state) {
    const SavedConfiguration c = largestSetUp();
    for (auto _ : state)
        benchmark::DoNotOptimize(configurationBytes(c));
}
BENCHMARK(BM_ConfigurationBytes);

void BM_ApplyConfiguration(benchmark::State& state) {
    // The bytes are made once, outside the timed loop, so only reading them back is measured.
    QByteArray bytes = *configurationBytes(largestSetUp());
    for (auto _ : state) {
        // A new set-up and table each iteration, so every application starts from the same state.
        PendulumSetup setup(1);
        ValueTable table;
        // A new buffer each iteration reads the bytes from their start.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(config::applyConfiguration(buffer, setup, table));
    }
}
BENCHMARK(BM_ApplyConfiguration);

}  // namespace

BENCHMARK_MAIN();
