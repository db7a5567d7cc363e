// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/ColumnStatistics.h"

#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <string>

#include "expression/CommaText.h"
#include "table/CellNumber.h"
#include "table/ColumnName.h"
#include "table/ValueTable.h"

namespace table {

const QString kUncertaintyExplanation = QStringLiteral(
    "u = s/√n est l'incertitude-type de type A de la moyenne\u00a0: elle estime de combien "
    "la moyenne de n mesures faites de cette façon s'écarte typiquement de la valeur vraie.");

const QString kResolutionExplanation = QStringLiteral(
    "u = pas/√12 est l'incertitude-type de type B due à la résolution\u00a0: la valeur mesurée "
    "peut se trouver n'importe où à un demi-pas de part et d'autre de la valeur lue (loi "
    "uniforme), d'où u = (pas/2)/√3 = pas/√12.");

const QString kHandTimingNote = QStringLiteral(
    "Chronométrée à la main, une durée dépend aussi du temps de réaction au départ et à "
    "l'arrêt, que ce type B tiré du seul pas du chronomètre ne compte pas\u00a0: "
    "l'incertitude réelle est plus grande.");

namespace {

using expression::chars;
using expression::parsed;
using expression::withComma;

// Digits can only be written fixed within these bounds; beyond, the E form.
constexpr int kMaxDecimals = 20;
// At or beyond this magnitude, and for more than kMaxDecimals decimals, fixedText writes the E
// form with 6 decimals.
constexpr double kMaxFixed = 1e15;

// A negative number of decimals is written with none, so rounding to places left of the comma is
// done by roundedText.
QString fixedText(double value, int decimals) {
    if (decimals > kMaxDecimals || std::fabs(value) >= kMaxFixed)
        return withComma(chars(value, std::chars_format::scientific, 6));
    return withComma(chars(value, std::chars_format::fixed, std::max(0, decimals)));
}

// The decimal place of the last of two significant figures of a positive value,
// after the rounding (0,0996 is 0,10: its last figure is the second decimal).
int lastDecimal(double value) {
    // Writing with one decimal in E form rounds to two significant figures first, and the floor of
    // log10 of the rounded value gives its exponent: 0,0996 gives "1.0e-01", 0,1, exponent -1, so
    // decimal 2; 123 gives 1,2E+02, exponent 2, so decimal -1 (the tens). The value must be
    // positive for log10.
    const double r = parsed(chars(value, std::chars_format::scientific, 1));
    return 1 - int(std::floor(std::log10(r)));
}

QString twoFigures(double value) {
    // Zero is handled apart because log10(0) has no finite value.
    if (value == 0)
        return QStringLiteral("0");
    return fixedText(value, lastDecimal(value));
}

// Every figure a double holds, with a decimal comma.
QString fullText(double value) {
    char buffer[64];
    // to_chars without a precision writes the shortest text that reads back as the same double.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return withComma(std::string(buffer, end));
}

// A value rounded to the place 10^-decimals, also for places left of the
// comma (123 rounded to the hundreds is 100).
QString roundedText(double value, int decimals) {
    if (decimals >= 0)
        return fixedText(value, decimals);
    // 123 with decimals -2: the place is 100, round(1,23) is 1, so the text is 100.
    const double place = std::pow(10.0, -decimals);
    return fixedText(std::round(value / place) * place, 0);
}

}  // namespace

std::optional<Statistics> describe(std::span<const double> values) {
    // With one value n - 1 would be zero, so no variance exists.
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
    // The mean is shifted by the mean deviation, and the variance subtracts the squared sum of the
    // deviations over n; max keeps a rounding result below zero from reaching sqrt.
    s.mean += deviations / n;
    const double variance = std::max(0.0, (squares - deviations * deviations / n) / (n - 1));
    s.standardDeviation = std::sqrt(variance);
    s.standardUncertainty = s.standardDeviation / std::sqrt(n);
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    s.minimum = *low;
    s.maximum = *high;
    return s;
}

namespace {

// lastFigurePlace of a text already known to be a number.
double figurePlace(const QString& number) {
    // Non-digits before the number (a sign) are skipped, integer digits may hold blanks, the
    // digits after a full stop or comma are captured as decimals and an optional exponent is
    // captured: "1,5E-03" has 1 decimal and exponent -3, so the place is 10^(-3-1) = 0,0001.
    static const QRegularExpression pattern(
        QStringLiteral("^[^0-9]*[0-9 \u00a0\u202f]*(?:[.,]([0-9]*))?\\s*(?:[eE]([+-]?[0-9]+))?"));
    const QRegularExpressionMatch m = pattern.match(number.trimmed());
    const int decimals = int(m.captured(1).size());
    const int exponent = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
    return std::pow(10.0, exponent - decimals);
}

}  // namespace

ColumnSample columnSample(const ValueTable& table, int column) {
    ColumnSample sample;
    for (int row = 1; row < table.rowCount(); ++row) {
        const QString text = table.cellText(row, column);
        // A blank cell counts as empty; a cell that has text but no number counts as a text cell,
        // and neither gives a value.
        if (text.trimmed().isEmpty()) {
            ++sample.emptyCells;
        } else if (const std::optional<float> value = table.number(row, column)) {
            sample.values.push_back(double(*value));
            const double place = figurePlace(text);
            // The smallest place among the cells is kept: "20,1" and "20,10" give 0,01.
            if (place > 0 && (sample.shownStep == 0 || place < sample.shownStep))
                sample.shownStep = place;
        } else {
            ++sample.textCells;
        }
    }
    return sample;
}

ColumnStatistics columnStatistics(const ValueTable& table, int column) {
    ColumnStatistics outcome;
    outcome.sample = columnSample(table, column);
    outcome.statistics = describe(outcome.sample.values);
    if (!outcome.statistics) {
        const QString name = columnName(table, column);
        // The sentence names the column and says whether it has no value or a single one; the same
        // reason for needing two measures follows either.
        outcome.error = outcome.sample.values.empty()
                            ? QStringLiteral("La colonne %1 ne contient aucune valeur.").arg(name)
                            : QStringLiteral("La colonne %1 ne contient qu'une valeur.").arg(name);
        outcome.error += QStringLiteral(
            " Il faut au moins deux mesures pour calculer un écart-type et une incertitude.");
    }
    return outcome;
}

std::optional<double> lastFigurePlace(const QString& text) {
    // The text is checked as a number first, since figurePlace reads any text without failing.
    if (!parseCellNumber(text))
        return std::nullopt;
    return figurePlace(text);
}

bool spreadBelowResolution(const ColumnStatistics& outcome) {
    return outcome.statistics && outcome.statistics->standardDeviation == 0;
}

double resolutionUncertainty(double step) {
    return step / std::sqrt(12.0);
}

double resultUncertainty(const ColumnStatistics& outcome, double step) {
    if (!outcome.statistics)
        return 0;
    if (!spreadBelowResolution(outcome))
        return outcome.statistics->standardUncertainty;
    // Equal values with a step that is not positive or not finite give u = 0.
    return step > 0 && std::isfinite(step) ? resolutionUncertainty(step) : 0;
}

Quantity quantityOfTitle(const QString& title, int column) {
    // The unit is the last parenthesised group at the end of the title and the symbol all before
    // it, trailing blanks dropped: "10 T (s)" gives "10 T" and "s".
    static const QRegularExpression withUnit(QStringLiteral("^(.*\\S)\\s*\\(([^()]*)\\)$"));
    const QString trimmed = title.trimmed();
    if (const QRegularExpressionMatch m = withUnit.match(trimmed); m.hasMatch())
        return {m.captured(1), m.captured(2).trimmed()};
    if (trimmed.isEmpty())
        return {QStringLiteral("C%1").arg(column + 1), QString()};
    return {trimmed, QString()};
}

MeanText roundedResult(double mean, double uncertainty) {
    // The negated test also catches a NaN uncertainty, which compares false with zero.
    if (!(uncertainty > 0) || !std::isfinite(uncertainty))
        return {formatCellNumber(mean, kFreeFormat), QStringLiteral("0")};
    // "1.4e-02": the first two figures after the rounding, and their place.
    const std::string two = chars(uncertainty, std::chars_format::scientific, 1);
    // In "1.4e-02" the first character is the first figure and the third the figure after the
    // point: 0,014 keeps two figures and 3 decimals (1 - (-2)); 0,0104 gives "1.0e-02", so one
    // figure, "1e-02", and 2 decimals; 0,04 gives "4e-02" and 2 decimals.
    const bool keepTwo = two[0] == '1' && two[2] != '0';
    const std::string kept = keepTwo ? two : chars(uncertainty, std::chars_format::scientific, 0);
    int exponent = 0;
    const size_t e = kept.find('e') + 1;
    // The exponent starts after the e; a leading + is skipped because from_chars reads only a
    // minus sign.
    std::from_chars(kept.data() + e + (kept[e] == '+'), kept.data() + kept.size(), exponent);
    const int decimals = (keepTwo ? 1 : 0) - exponent;
    // The uncertainty is the rounded E text read back, written at the same place as the mean.
    return {roundedText(mean, decimals), roundedText(parsed(kept), decimals)};
}

QString resultText(const Quantity& quantity, double mean, double uncertainty) {
    const MeanText text = roundedResult(mean, uncertainty);
    const QString value = text.mean + QStringLiteral(" ± ") + text.uncertainty;
    if (quantity.unit.isEmpty())
        return quantity.symbol + QStringLiteral(" = ") + value;
    // The degree sign follows its number; other units stand a space apart.
    const QString gap = quantity.unit == u"°" ? QString() : QStringLiteral("\u00a0");
    return quantity.symbol + QStringLiteral(" = (") + value + u')' + gap + quantity.unit;
}

MeanText meanWithUncertainty(double mean, double uncertainty) {
    if (!(uncertainty > 0) || !std::isfinite(uncertainty))
        return {formatCellNumber(mean, kFreeFormat), QStringLiteral("0")};
    // Unlike roundedResult, the mean takes the place of u written with two figures, whatever u's
    // first figure.
    return {fixedText(mean, lastDecimal(uncertainty)), twoFigures(uncertainty)};
}

StatisticsText statisticsText(const ColumnStatistics& outcome, int column, const QString& title,
                              const QString& numberFormat, double step) {
    if (!outcome.statistics)
        return {{outcome.error}, QString(), QString()};
    const Statistics& s = *outcome.statistics;
    // Empty cells and text cells are summed, and the count sentence calls both empty cells.
    const int leftOut = outcome.sample.emptyCells + outcome.sample.textCells;
    QString count = QStringLiteral("Nombre de valeurs\u00a0: n = %1").arg(s.count);
    if (leftOut == 1)
        count += QStringLiteral(" (1 case vide laissée de côté)");
    else if (leftOut > 1)
        count += QStringLiteral(" (%1 cases vides laissées de côté)").arg(leftOut);

    const bool typeB = spreadBelowResolution(outcome);
    const bool stepKnown = step > 0 && std::isfinite(step);
    // For equal values with no known step u is 0; roundedResult then gives the mean in the free
    // format and "0".
    const double u = resultUncertainty(outcome, step);
    // The mean and u with the figures of the result: more would be noise,
    // and the unrounded values are in the copy.
    const MeanText rounded = roundedResult(s.mean, u);
    const Quantity quantity = quantityOfTitle(title, column);
    StatisticsText text;
    text.lines << QStringLiteral("Statistiques de C%1").arg(column + 1) << count
               << QStringLiteral("Moyenne\u00a0: %1").arg(rounded.mean)
               << QStringLiteral("Écart-type expérimental (n − 1)\u00a0: s = %1")
                      .arg(twoFigures(s.standardDeviation));
    if (!typeB) {
        text.lines << QStringLiteral("Incertitude-type (type A)\u00a0: u = s/√n = %1")
                          .arg(rounded.uncertainty);
    } else {
        text.lines << QStringLiteral(
            "Les valeurs sont toutes égales\u00a0: leur dispersion est "
            "inférieure à la résolution de l'instrument.");
        // The step is written as a float in the free format, so a typed 0,01 reads back as 0,01.
        text.lines << (stepKnown ? QStringLiteral("Incertitude-type (type B)\u00a0: u = pas/√12 = "
                                                  "%1/√12 = %2")
                                       .arg(formatCellNumber(float(step), kFreeFormat),
                                            rounded.uncertainty)
                                 : QStringLiteral("Incertitude-type (type B)\u00a0: indiquez le "
                                                  "pas de l'instrument."));
    }
    // The extremes use the table's number format, unlike the mean, which takes the figures of u.
    text.lines << QStringLiteral("Minimum\u00a0: %1\u202f; maximum\u00a0: %2")
                      .arg(formatCellNumber(float(s.minimum), numberFormat),
                           formatCellNumber(float(s.maximum), numberFormat));
    // No result line is written when u is 0, as for equal values without a known step.
    if (u > 0)
        text.lines << QStringLiteral("Résultat\u00a0: ") + resultText(quantity, s.mean, u);
    text.explanation = kUncertaintyExplanation;
    if (typeB) {
        text.explanation = kResolutionExplanation;
        // Equal timings hide the pupil's hands, not remove them.
        if (quantity.unit == u"s")
            text.explanation += u' ' + kHandTimingNote;
    }
    // The copy's line gives the mean, s and u with every figure a double holds.
    text.unrounded = QStringLiteral(
                         "Valeurs non arrondies\u00a0: moyenne = %1\u202f; s = %2\u202f; "
                         "u = %3")
                         .arg(fullText(s.mean), fullText(s.standardDeviation), fullText(u));
    return text;
}

Histogram histogram(std::span<const double> values, double step) {
    Histogram h;
    // No values give a histogram with zero width and no classes.
    if (values.empty())
        return h;
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    const double range = *high - *low;
    const bool stepKnown = step > 0 && std::isfinite(step);
    // Equal values, or a range that is not finite, give one class holding all the values, one step
    // wide (or 1 without a step), centred on the lowest value.
    if (range == 0 || !std::isfinite(range)) {
        h.width = stepKnown ? step : 1;
        h.start = *low - h.width / 2;
        h.counts = {int(values.size())};
        return h;
    }
    // The step the values move by: the greatest common multiple of the shown
    // step that all their gaps share (0,06 s for stopwatch timings shown as 20,10).
    double grid = 0;
    // The ratio bound keeps each rounded count of steps within what llround can hold. For timings
    // 20,10, 20,16 and 20,22 with a step of 0,01, the offsets are 0, 6 and 12 steps, their gcd is
    // 6, so the grid is 0,06.
    if (stepKnown && range / step < 1e12) {
        long long common = 0;
        for (double v : values)
            common = std::gcd(common, std::llround((v - *low) / step));
        // If every offset rounds to zero steps, the gcd stays 0 and the grid falls back to the
        // step.
        grid = common > 0 ? double(common) * step : step;
    }
    // Sturges's rule: 8 values give ceil(log2 8) + 1 = 4 classes.
    const int classes = int(std::ceil(std::log2(double(values.size())))) + 1;
    const double rough = range / classes;
    if (grid > 0) {
        // The width is a whole number of grid steps, at least one; the small tolerance keeps a
        // ratio that lands just above a whole number through rounding from taking one more step.
        h.width = std::max(1.0, std::ceil(rough / grid - 1e-9)) * grid;
        h.start = *low - grid / 2;  // every possible reading sits mid-class
    } else {
        // Without a grid, classes - 1 widths span the range, and starting half a width below the
        // lowest value centres both extremes in the first and last classes.
        h.width = range / (classes - 1);
        h.start = *low - h.width / 2;
    }
    // The number of classes runs from the start up to the class that holds the highest value.
    const int count = int(std::floor((*high - h.start) / h.width)) + 1;
    h.counts.assign(size_t(std::max(1, count)), 0);
    for (double v : values) {
        const int i = int(std::floor((v - h.start) / h.width));
        // The clamp keeps a value that floating-point rounding puts just outside the classes
        // inside the first or last one.
        ++h.counts[size_t(std::clamp(i, 0, int(h.counts.size()) - 1))];
    }
    return h;
}

}  // namespace table
