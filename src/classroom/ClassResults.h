// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "classroom/BenchReading.h"
#include "classroom/BenchResult.h"
#include "table/ColumnStatistics.h"

// The class's results: one row a bench, the statistics of the class's values,
// and the points of every bench pooled, for the lessons that conclude only from
// the whole class's measurements.
namespace classroom {

// One lesson file of the folder as the table shows it.
struct BenchRow {
    QString fileName;
    BenchReading reading;               // Taken, or Refused with its reason
    std::optional<BenchResult> result;  // for a table that was taken
    QString note;                       // why a taken table gives no result
    std::optional<double> reference;    // the g of the bench's place
    // |g − g_réf| / u(g), for a g measured with an uncertainty.
    std::optional<double> deviationRatio;
};

// Builds a row from a file's reading.
BenchRow benchRow(const QString& fileName, const BenchReading& reading);

// The statistics of the class's values: the results of the benches of the
// lesson most of them did. On places whose g differ (each bench its own
// Planète X), the values are the deviations g − g_réf, which alone can be
// compared from bench to bench.
struct ClassValues {
    BenchKind kind = BenchKind::Gravity;
    bool deviations = false;
    QString symbol;  // "g", "g − g_réf", "T"
    QString unit;    // "N/kg", "s"
    std::vector<double> values;
    std::vector<QString> files;  // the bench of each value
    std::optional<table::Statistics> statistics;
};
std::optional<ClassValues> classValues(const std::vector<BenchRow>& rows);

// The periods of every bench at one value of the varied quantity (a mass, an
// angle), pooled.
struct PooledGroup {
    double x = 0;
    std::vector<double> periods;
    std::optional<table::Statistics> statistics;  // from two periods on
};
struct PooledPoints {
    BenchKind kind = BenchKind::Mass;
    std::vector<QPointF> points;      // (x, T) of every bench
    std::vector<PooledGroup> groups;  // by increasing x
};
// The pooled points of the benches of the lesson most of them did, when it is
// one that varies the mass or the amplitude; none otherwise.
std::optional<PooledPoints> pooledPoints(const std::vector<BenchRow>& rows);

// The texts the window, the CSV and the PDF share.
QString placeText(const BenchRow& row);
QString resultText(const BenchRow& row);
QString kindText(BenchKind kind);                 // "g", "T (masse)", "T (amplitude)"
QString abscissaTitle(BenchKind kind);            // "m (kg)", "θ0 (°)"
QString decimalText(double value, int decimals);  // "9,81"
QStringList statisticsLines(const ClassValues& values);
QStringList pooledLines(const PooledPoints& pooled);

// The column titles of the results table, and one row's cells in that order.
QStringList tableTitles();
QStringList tableCells(const BenchRow& row);

// The results as a CSV file in the table's own export form (UTF-8 with a
// byte-order mark, ";", decimal comma, CR LF): the table, then the class's
// statistics and the pooled points.
QByteArray resultsCsv(const std::vector<BenchRow>& rows);

}  // namespace classroom
