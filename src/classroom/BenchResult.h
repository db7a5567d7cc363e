// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

#include "classroom/BenchReading.h"

// A bench's result computed again from its own table, as the program's own
// windows compute it: g from the fit of T² = a·L (the modelling window's
// y = a·x, g = 4π²/a), or the mean period and its type A uncertainty for the
// lessons that vary the mass or the amplitude, whose points are then pooled.
namespace classroom {

enum class BenchKind {
    Gravity,    // a length and a period: g
    Mass,       // a mass and a period: T against m
    Amplitude,  // an angle and a period: T against θ0
};

// Which columns of a table the result reads, found by their titles: the
// shipped lessons title them "L (m)", "m (kg)", "angle (°)", "10 T (s)",
// "T (s)" and "T² (s²)"; other spellings of the same quantities are taken too.
struct BenchColumns {
    BenchKind kind = BenchKind::Gravity;
    int abscissa = -1;
    double abscissaScale = 1;  // to metres, kilograms or degrees
    int period = -1;           // T
    double periodScale = 1;    // to seconds
    int tenPeriods = -1;       // 10 T, read where T holds no number
    double tenPeriodsScale = 1;
    int squaredPeriod = -1;  // T², when the table has it
};
std::optional<BenchColumns> benchColumns(const std::array<QString, kBenchColumns>& titles);

struct BenchResult {
    BenchKind kind = BenchKind::Gravity;
    int points = 0;  // rows where both quantities hold a number
    // g in N/kg, or the mean period in s; none with fewer than two points.
    std::optional<double> value;
    double uncertainty = 0;
    // The bench's (abscissa, T) points, for the lessons whose points are pooled.
    std::vector<QPointF> periods;
};

// The bench's result, or the French sentence that says why the table gives none.
struct BenchOutcome {
    std::optional<BenchResult> result;
    QString error;
};
BenchOutcome benchResult(const BenchTable& table);

// The g the simulator used at the bench's place, none for an exported table.
std::optional<double> referenceGravity(const BenchTable& table);

}  // namespace classroom
