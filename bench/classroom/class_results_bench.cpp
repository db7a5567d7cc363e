// SPDX-License-Identifier: GPL-3.0-or-later
// Gathering a class's folder: 36 saved lessons of 100 rows each, every file
// read whole, its g fitted again, then the class's statistics and histogram.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <numbers>
#include <random>

#include "classroom/ClassFolder.h"
#include "pendulum/Planet.h"
#include "setup/SetupWriter.h"
#include "table/CellNumber.h"
#include "table/ColumnStatistics.h"

namespace {

constexpr int kBenches = 36;
constexpr int kRows = 100;

// A bench's T² = f(L) table on its own Planète X, timed by hand.
SavedSetup benchTable(int code, std::mt19937& draw) {
    std::uniform_real_distribution<double> reaction(-0.1, 0.1);
    const double g = planetXGravity(code);
    SavedSetup saved;
    saved.placeIndex = kPlanetXIndex;
    saved.planetCode = code;
    saved.rowCount = kRows + 1;
    for (const char* title : {"L (m)", "10 T (s)", "T (s)", "T² (s²)", ""})
        saved.cells.push_back(QString::fromUtf8(title));
    for (int row = 1; row <= kRows; ++row) {
        const double length = 0.2 + 1.6 * row / kRows;
        const double ten =
            std::round((20 * std::numbers::pi * std::sqrt(length / g) + reaction(draw)) * 100) /
            100;
        saved.cells.push_back(formatCellNumber(length, table::kThreeDecimals));
        saved.cells.push_back(formatCellNumber(ten, table::kTwoDecimals));
        saved.cells.push_back(formatCellNumber(ten / 10, table::kThreeDecimals));
        saved.cells.push_back(formatCellNumber(ten * ten / 100, table::kThreeDecimals));
        saved.cells.push_back(QString());
    }
    return saved;
}

// The folder, written once for every run, its files dated an hour ago.
const QString& classFolder() {
    static QTemporaryDir dir;
    static const bool written = [] {
        std::mt19937 draw(2026);
        const QDateTime anHourAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);
        for (int bench = 0; bench < kBenches; ++bench) {
            QFile file(
                dir.filePath(QStringLiteral("poste%1.P07").arg(bench + 1, 2, 10, QChar(u'0'))));
            file.open(QIODevice::WriteOnly);
            file.write(*setupBytes(benchTable(1000 + 37 * bench, draw)));
            file.flush();
            file.setFileTime(anHourAgo, QFileDevice::FileModificationTime);
        }
        return true;
    }();
    (void)written;
    static const QString path = dir.path();
    return path;
}

void BM_GatherClass(benchmark::State& state) {
    const QString& folder = classFolder();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (auto _ : state) {
        classroom::ClassFolder gathered(folder);
        gathered.refresh(now);
        const auto values = classroom::classValues(gathered.rows());
        benchmark::DoNotOptimize(table::histogram(values->values, 0));
        if (values->values.size() != size_t(kBenches))
            state.SkipWithError("a bench was not gathered");
    }
}
BENCHMARK(BM_GatherClass)->Unit(benchmark::kMillisecond);

// Looking at the folder again when nothing changed: what the window does every second.
void BM_LookAgain(benchmark::State& state) {
    classroom::ClassFolder gathered(classFolder());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    gathered.refresh(now);
    for (auto _ : state)
        benchmark::DoNotOptimize(gathered.refresh(now));
}
BENCHMARK(BM_LookAgain)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
