// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's report of a full table (100 rows, 5 columns) with its graph and
// a fitted law: building the document, and building it and writing the PDF.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include "lesson/Lesson.h"
#include "report/Report.h"
#include "report/ReportPages.h"
#include "table/CellNumber.h"

namespace {

// Builds the largest lesson the report is measured on. The pupils, the exercise path and twenty
// copies of one answer line fill the report's header and text, and the table holds a title row and
// a hundred measured rows.
void fillFullTable(Lesson& lesson) {
    lesson.setPupils({QStringLiteral("Léa Martin, Hugo Bernard"), QStringLiteral("1re G3")});
    lesson.setExercisePath(QStringLiteral("/cours/05-LONGUEUR.E10"));
    QTextCursor(&lesson.text())
        .insertText(
            QStringLiteral("Réponse 1 : la période augmente avec la longueur.\n").repeated(20));
    ValueTable& table = lesson.table();
    // 101 rows: row 0 takes the five column titles and rows 1 to 100 the measurements.
    table.setRowCount(101);
    const char* titles[] = {"L (m)", "10 T (s)", "T (s)", "T² (s²)", "m (kg)"};
    for (int column = 0; column < 5; ++column)
        table.setCellText(0, column, QString::fromUtf8(titles[column]));
    for (int row = 1; row <= 100; ++row) {
        const double length = 0.02 * row;
        // The period follows 2π√(L/g), scaled by a factor from 1 to 1.012 that repeats every seven
        // rows, so the points sit close to the law without lying exactly on it. For row 1, L is
        // 0.02 m and T is 0.2837 × 1.002 ≈ 0.2843 s.
        const double period = 2 * 3.14159265 * std::sqrt(length / 9.81) * (1 + 0.002 * (row % 7));
        const double values[] = {length, 10 * period, period, period * period, 1};
        for (int column = 0; column < 5; ++column)
            table.setCellText(row, column,
                              formatCellNumber(values[column], QStringLiteral("0.000")));
    }
    // 0 and 3 are the indexes of the "L (m)" and "T² (s²)" columns.
    lesson.setLastGraph({0, 3});
    lesson.setLastModel({grapher::Model::Proportional, 0, 3});
    // The statistics of the periods, computed again from the hundred rows.
    lesson.setLastStatistics(2, 0);
}

struct FullLesson {
    FullLesson() { fillFullTable(lesson); }
    // Builds a new report input on every call, so each timed iteration includes reportInput. The
    // fixed date gives every run the same document.
    report::ReportInput input() const {
        return report::reportInput(lesson, QStringLiteral("Période et longueur"),
                                   QDate(2026, 12, 13));
    }
    Lesson lesson;
};

void BM_BuildReport(benchmark::State& state) {
    FullLesson full;
    // The writer serves as the device the document is laid out for, at 300 dpi, so the pages match
    // those of a written PDF.
    QPdfWriter layoutDevice(QDir::temp().filePath(QStringLiteral("tavorin-bench-unused.pdf")));
    layoutDevice.setResolution(300);
    const report::PageFrame frame =
        report::pageFrame(QSizeF(layoutDevice.width(), layoutDevice.height()), 300);
    for (auto _ : state) {
        auto document = report::buildReport(full.input(), {}, layoutDevice, frame.body.size());
        // Asking for the page count keeps the built document from being optimised away.
        benchmark::DoNotOptimize(document->pageCount());
    }
}
BENCHMARK(BM_BuildReport)->Unit(benchmark::kMillisecond);

void BM_WriteReportPdf(benchmark::State& state) {
    FullLesson full;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("compte-rendu.pdf"));
    for (auto _ : state) {
        // Every iteration writes over the same file in the temporary folder. If one write fails,
        // the benchmark is reported as skipped with this error.
        if (!report::writeReportPdf(path, full.input(), {}))
            state.SkipWithError("the PDF could not be written");
    }
    // The size comes from the file the last iteration wrote.
    state.counters["bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_WriteReportPdf)->Unit(benchmark::kMillisecond);

}  // namespace
