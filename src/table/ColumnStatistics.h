// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

class ValueTable;

// "Statistiques de C" + n: the statistics of a series of repeated measures
// that a lesson on uncertainties asks for (the mean, the experimental standard
// deviation, the type A standard uncertainty of the mean, the extremes).
namespace table {

struct Statistics {
    int count = 0;
    double mean = 0;
    double standardDeviation = 0;    // experimental: divided by n - 1
    double standardUncertainty = 0;  // type A: s / sqrt(n)
    double minimum = 0;
    double maximum = 0;
};

// The statistics of at least two values; nothing for fewer. The deviations are
// summed about the mean in a second pass (with the rounding of the mean
// corrected), so that 1e6 + small spreads keep their digits.
std::optional<Statistics> describe(std::span<const double> values);

// The numbers of a column's data cells; the cells left out are counted.
struct ColumnSample {
    std::vector<double> values;
    int emptyCells = 0;
    int textCells = 0;  // a text that reads as no number (being typed)
};
ColumnSample columnSample(const ValueTable& table, int column);

// The statistics of the column, or the French sentence that says why there
// are none (fewer than two values).
struct ColumnStatistics {
    ColumnSample sample;
    std::optional<Statistics> statistics;
    QString error;
};
ColumnStatistics columnStatistics(const ValueTable& table, int column);

// The window's lines, copied as they are by "Copier": the count, the mean, s
// and u (two significant figures for s and u, the mean to u's last decimal
// place), the extremes in the table's number format, and the result written
// as "x = mean ± u".
QStringList statisticsLines(const ColumnStatistics& outcome, int column,
                            const QString& numberFormat);

// The sentence under the numbers that says what u means.
extern const QString kUncertaintyExplanation;

// "2,0062" and "0,0040": the mean rounded to the last decimal place of u
// written with two significant figures. When u is zero, the mean in the free
// format and "0".
struct MeanText {
    QString mean;
    QString uncertainty;
};
MeanText meanWithUncertainty(double mean, double uncertainty);

}  // namespace table
