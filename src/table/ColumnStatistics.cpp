// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/ColumnStatistics.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "expression/CommaText.h"
#include "table/CellNumber.h"
#include "table/ValueTable.h"

namespace table {

const QString kUncertaintyExplanation = QStringLiteral(
    "u = s/√n est l'incertitude-type de type A de la moyenne\u00a0: elle estime de combien "
    "la moyenne de n mesures faites de cette façon s'écarte typiquement de la valeur vraie.");

namespace {

using commatext::chars;
using commatext::parsed;
using commatext::withComma;

// Digits can only be written fixed within these bounds; beyond, the E form.
constexpr int kMaxDecimals = 20;
constexpr double kMaxFixed = 1e15;

QString fixedText(double value, int decimals) {
    if (decimals > kMaxDecimals || std::fabs(value) >= kMaxFixed)
        return withComma(chars(value, std::chars_format::scientific, 6));
    return withComma(chars(value, std::chars_format::fixed, std::max(0, decimals)));
}

// The decimal place of the last of two significant figures of a positive value,
// after the rounding (0,0996 is 0,10: its last figure is the second decimal).
int lastDecimal(double value) {
    const double r = parsed(chars(value, std::chars_format::scientific, 1));
    return 1 - int(std::floor(std::log10(r)));
}

QString twoFigures(double value) {
    if (value == 0)
        return QStringLiteral("0");
    return fixedText(value, lastDecimal(value));
}

}  // namespace

std::optional<Statistics> describe(std::span<const double> values) {
    if (values.size() < 2)
        return std::nullopt;
    const double n = double(values.size());
    double sum = 0;
    for (double v : values)
        sum += v;
    Statistics s;
    s.count = int(values.size());
    s.mean = sum / n;
    // Second pass about the mean; the sum of the deviations, zero in exact
    // arithmetic, corrects the rounding of the mean itself.
    double squares = 0;
    double deviations = 0;
    for (double v : values) {
        squares += (v - s.mean) * (v - s.mean);
        deviations += v - s.mean;
    }
    s.mean += deviations / n;
    const double variance = std::max(0.0, (squares - deviations * deviations / n) / (n - 1));
    s.standardDeviation = std::sqrt(variance);
    s.standardUncertainty = s.standardDeviation / std::sqrt(n);
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    s.minimum = *low;
    s.maximum = *high;
    return s;
}

ColumnSample columnSample(const ValueTable& table, int column) {
    ColumnSample sample;
    for (int row = 1; row < table.rowCount(); ++row) {
        const QString text = table.cellText(row, column);
        if (text.trimmed().isEmpty())
            ++sample.emptyCells;
        else if (const std::optional<float> value = parseCellNumber(text))
            sample.values.push_back(double(*value));
        else
            ++sample.textCells;
    }
    return sample;
}

ColumnStatistics columnStatistics(const ValueTable& table, int column) {
    ColumnStatistics outcome;
    outcome.sample = columnSample(table, column);
    outcome.statistics = describe(outcome.sample.values);
    if (!outcome.statistics) {
        const QString name = QStringLiteral("C%1").arg(column + 1);
        outcome.error = outcome.sample.values.empty()
                            ? QStringLiteral("La colonne %1 ne contient aucune valeur.").arg(name)
                            : QStringLiteral("La colonne %1 ne contient qu'une valeur.").arg(name);
        outcome.error += QStringLiteral(
            " Il faut au moins deux mesures pour calculer un écart-type et une incertitude.");
    }
    return outcome;
}

MeanText meanWithUncertainty(double mean, double uncertainty) {
    if (!(uncertainty > 0) || !std::isfinite(uncertainty))
        return {formatCellNumber(mean, kFreeFormat), QStringLiteral("0")};
    return {fixedText(mean, lastDecimal(uncertainty)), twoFigures(uncertainty)};
}

QStringList statisticsLines(const ColumnStatistics& outcome, int column,
                            const QString& numberFormat) {
    QStringList lines;
    if (!outcome.statistics)
        return {outcome.error};
    const Statistics& s = *outcome.statistics;
    const QString name = QStringLiteral("C%1").arg(column + 1);
    const int leftOut = outcome.sample.emptyCells + outcome.sample.textCells;
    QString count = QStringLiteral("Nombre de valeurs\u00a0: n = %1").arg(s.count);
    if (leftOut == 1)
        count += QStringLiteral(" (1 case vide laissée de côté)");
    else if (leftOut > 1)
        count += QStringLiteral(" (%1 cases vides laissées de côté)").arg(leftOut);
    const MeanText result = meanWithUncertainty(s.mean, s.standardUncertainty);
    lines
        << QStringLiteral("Statistiques de %1").arg(name) << count
        << QStringLiteral("Moyenne\u00a0: %1").arg(result.mean)
        << QStringLiteral("Écart-type expérimental (n − 1)\u00a0: s = %1")
               .arg(twoFigures(s.standardDeviation))
        << QStringLiteral("Incertitude-type (type A)\u00a0: u = s/√n = %1").arg(result.uncertainty)
        << QStringLiteral("Minimum\u00a0: %1\u202f; maximum\u00a0: %2")
               .arg(formatCellNumber(float(s.minimum), numberFormat),
                    formatCellNumber(float(s.maximum), numberFormat))
        << QStringLiteral("Résultat\u00a0: %1 = %2 ± %3")
               .arg(name, result.mean, result.uncertainty);
    return lines;
}

}  // namespace table
