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
// deviation, the type A standard uncertainty of the mean, the extremes), the
// result written as the lycée programme writes it, and the values' histogram.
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
    // The place of the last figure the cells show (0,01 for "20,10"): the
    // resolution the values were written with; 0 without values.
    double shownStep = 0;
};
ColumnSample columnSample(const ValueTable& table, int column);

// The place of the last figure of a number's text: 0,01 for "20,10", 1 for
// "12", 0,0001 for "1,5E-03"; nothing for a text that is no number.
std::optional<double> lastFigurePlace(const QString& text);

// The statistics of the column, or the French sentence that says why there
// are none (fewer than two values).
struct ColumnStatistics {
    ColumnSample sample;
    std::optional<Statistics> statistics;
    QString error;
};
ColumnStatistics columnStatistics(const ValueTable& table, int column);

// Equal values: their spread is below the instrument's resolution, and the
// uncertainty comes from that resolution (type B) rather than from s.
bool spreadBelowResolution(const ColumnStatistics& outcome);

// The type B standard uncertainty of a reading on an instrument that moves by
// `step`: the value lies within half a step, evenly, so (step/2)/√3 = step/√12.
double resolutionUncertainty(double step);

// The u the result is written with: s/√n, or step/√12 for equal values (0
// when the step is not a positive number).
double resultUncertainty(const ColumnStatistics& outcome, double step);

// What a column's title names: "T (s)" is the quantity "T" in "s", "10 T (s)"
// is "10 T" in "s"; a title without unit names the quantity alone, and an
// empty title the column ("C3").
struct Quantity {
    QString symbol;
    QString unit;
};
Quantity quantityOfTitle(const QString& title, int column);

// A result as the programme writes it: the uncertainty with one significant
// figure, or two when the first is a 1 followed by another figure (0,014 stays
// 0,014: 0,01 would shrink it by almost a third), and the mean rounded to the
// same decimal place. When u is not positive, the mean in the free format and "0".
struct MeanText {
    QString mean;
    QString uncertainty;
};
MeanText roundedResult(double mean, double uncertainty);
// "T = (2,010 ± 0,004) s", "angle = (10,0 ± 0,1)°", "Essai = 3,0 ± 0,7".
QString resultText(const Quantity& quantity, double mean, double uncertainty);

// "2,0062" and "0,0040": the mean rounded to the last decimal place of u
// written with two significant figures (s alone is shown so in the window).
// When u is zero, the mean in the free format and "0".
MeanText meanWithUncertainty(double mean, double uncertainty);

// The window's texts, copied as they are by "Copier". `step` is the
// instrument's resolution, used only when the spread is below it. The window
// shows the mean and u with the figures of the result; only the copy adds
// them with every figure.
struct StatisticsText {
    QStringList lines;    // the heading, then what the window shows
    QString explanation;  // what u means
    QString unrounded;    // the mean, s and u with every figure
};
StatisticsText statisticsText(const ColumnStatistics& outcome, int column, const QString& title,
                              const QString& numberFormat, double step);

// The sentence under the numbers that says what u means (type A), and the one
// for equal values (type B, from the resolution).
extern const QString kUncertaintyExplanation;
extern const QString kResolutionExplanation;
// Added to the latter for equal durations (a unit of "s"): timed by hand, they
// also hold the reaction time, which the stopwatch's step does not count.
extern const QString kHandTimingNote;

// The values' histogram: `counts[i]` values lie in [start + i·width,
// start + (i + 1)·width). About 1 + log2(n) classes (Sturges), each as wide
// as a whole number of the steps the values move by (0,06 s for timings read
// on the stopwatch), so that no class falls between two possible readings;
// equal values make one class one `step` wide centred on them.
struct Histogram {
    double start = 0;
    double width = 0;
    std::vector<int> counts;
};
Histogram histogram(std::span<const double> values, double step);

}  // namespace table
