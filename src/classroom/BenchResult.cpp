// SPDX-License-Identifier: GPL-3.0-or-later
#include "classroom/BenchResult.h"

#include <cmath>
#include <numbers>

#include "grapher/CurveFit.h"
#include "grapher/FitText.h"
#include "pendulum/Planet.h"
#include "table/CellNumber.h"
#include "table/ColumnStatistics.h"

namespace classroom {

namespace {

// A quantity of a title: its symbol without blanks, in lower case, and the
// factor that brings its unit to the one the results use; nothing for a unit
// of another quantity.
struct TitleQuantity {
    QString symbol;
    QString unit;
};

// The symbol is lower-cased and loses ordinary and non-breaking spaces, so "10 T" becomes "10t";
// the unit is only trimmed, so its case counts: "MM" is not "mm".
TitleQuantity titleQuantity(const QString& title, int column) {
    const table::Quantity q = table::quantityOfTitle(title, column);
    QString symbol = q.symbol.toLower();
    symbol.remove(u' ');
    symbol.remove(QChar(0x00A0));
    return {symbol, q.unit.trimmed()};
}

// Returns the factor of the first name equal to the unit. An empty unit matches the u"" entry, so
// a title without a unit is taken as already in the results' unit.
std::optional<double> scaleOf(const QString& unit,
                              std::initializer_list<std::pair<const char16_t*, double>> units) {
    for (const auto& [name, scale] : units) {
        if (unit == QStringView(name))
            return scale;
    }
    return std::nullopt;
}

bool isOneOf(const QString& symbol, std::initializer_list<const char16_t*> names) {
    for (const char16_t* name : names) {
        if (symbol == QStringView(name))
            return true;
    }
    return false;
}

// "l" or any symbol starting with "longueur" is a length, while a mass needs exactly "m" or
// "masse".
std::optional<double> lengthScale(const TitleQuantity& q) {
    if (q.symbol != u"l" && !q.symbol.startsWith(u"longueur"))
        return std::nullopt;
    return scaleOf(q.unit, {{u"", 1}, {u"m", 1}, {u"cm", 0.01}, {u"mm", 0.001}});
}

std::optional<double> massScale(const TitleQuantity& q) {
    if (!isOneOf(q.symbol, {u"m", u"masse"}))
        return std::nullopt;
    return scaleOf(q.unit, {{u"", 1}, {u"kg", 1}, {u"g", 0.001}});
}

std::optional<double> angleScale(const TitleQuantity& q) {
    if (!isOneOf(q.symbol, {u"angle", u"θ", u"θ0", u"θ₀", u"amplitude", u"α"}))
        return std::nullopt;
    // Radians become degrees: 1 rad gives about 57.2958°.
    return scaleOf(q.unit, {{u"", 1}, {u"°", 1}, {u"deg", 1}, {u"rad", 180 / std::numbers::pi}});
}

// Looks at the unit only; the callers pair it with isPeriod or isTenPeriods.
std::optional<double> timeScale(const TitleQuantity& q) {
    return scaleOf(q.unit, {{u"", 1}, {u"s", 1}, {u"ms", 0.001}});
}

bool isPeriod(const TitleQuantity& q) {
    return isOneOf(q.symbol, {u"t", u"période", u"periode"});
}

bool isTenPeriods(const TitleQuantity& q) {
    return isOneOf(q.symbol, {u"10t", u"10×t", u"10*t", u"10périodes"});
}

// Only no unit or a spelling of s² is accepted, so a T² column in another unit is not recognised.
bool isSquaredPeriod(const TitleQuantity& q) {
    return isOneOf(q.symbol, {u"t²", u"t^2", u"t2", u"période²", u"periode²"}) &&
           (q.unit.isEmpty() || q.unit == u"s²" || q.unit == u"s2" || q.unit == u"s^2");
}

// Cell numbers are parsed as float, so values keep float precision; infinities and NaN are dropped
// like text.
std::optional<double> number(const QString& text) {
    const std::optional<float> value = parseCellNumber(text);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return double(*value);
}

// The period of a row in seconds: its T, or its ten periods over ten when T
// holds no number (a bench that did not compute the column).
std::optional<double> rowPeriod(const std::array<QString, kBenchColumns>& row,
                                const BenchColumns& c) {
    // The T column wins when it holds a number; otherwise "10 T" = 12.4 s gives 1.24 s.
    if (c.period >= 0) {
        if (const auto t = number(row[size_t(c.period)]))
            return *t * c.periodScale;
    }
    if (c.tenPeriods >= 0) {
        if (const auto t = number(row[size_t(c.tenPeriods)]))
            return *t * c.tenPeriodsScale / 10;
    }
    return std::nullopt;
}

// The (x, y) of the rows where both hold a number, x in the results' unit and
// y the period, or T² when squared.
struct Points {
    std::vector<double> x;
    std::vector<double> y;
};
enum class Ordinate { Period, SquaredPeriod, SquaredPeriodColumn };
// A row lacking either value is skipped, so x and y always keep the same length. With
// SquaredPeriod the period is squared here: T = 2.0 s gives y = 4.0.
Points points(const BenchTable& t, const BenchColumns& c, Ordinate ordinate) {
    Points p;
    for (const auto& row : t.rows) {
        const auto x = number(row[size_t(c.abscissa)]);
        const auto y = ordinate == Ordinate::SquaredPeriodColumn
                           ? number(row[size_t(c.squaredPeriod)])
                           : rowPeriod(row, c);
        if (!x || !y)
            continue;
        p.x.push_back(*x * c.abscissaScale);
        p.y.push_back(ordinate == Ordinate::SquaredPeriod ? *y * *y : *y);
    }
    return p;
}

// The T² column is preferred; if it gives fewer than two points, the points are built again from T
// or 10 T, squared.
BenchOutcome gravityResult(const BenchTable& t, const BenchColumns& c) {
    Points p;
    if (c.squaredPeriod >= 0)
        p = points(t, c, Ordinate::SquaredPeriodColumn);
    // A bench that timed the periods but did not compute T² is fitted all the same.
    if (p.x.size() < 2)
        p = points(t, c, Ordinate::SquaredPeriod);
    BenchResult r;
    r.kind = BenchKind::Gravity;
    r.points = int(p.x.size());
    if (p.x.size() < 2)
        return {r, QStringLiteral("moins de deux mesures")};
    const grapher::FitOutcome fit = grapher::fitModel(grapher::Model::Proportional, p.x, p.y);
    // A fit counts only with a positive slope and its uncertainty; otherwise the fit's own error
    // is given, or a generic sentence when it has none.
    if (!fit.fit || fit.fit->uncertainties.empty() || !(fit.fit->parameters[0] > 0))
        return {r, fit.error.isEmpty() ? QStringLiteral("pas d'ajustement T² = a·L") : fit.error};
    const grapher::GravityFromSlope g =
        grapher::gravityFromSlope(fit.fit->parameters[0], fit.fit->uncertainties[0]);
    r.value = g.value;
    r.uncertainty = g.uncertainty;
    return {r, QString()};
}

// Every point goes into r.periods for pooling, even below two points; the mean and its uncertainty
// are set only when describe returns statistics.
BenchOutcome periodResult(const BenchTable& t, const BenchColumns& c) {
    const Points p = points(t, c, Ordinate::Period);
    BenchResult r;
    r.kind = c.kind;
    r.points = int(p.x.size());
    for (size_t i = 0; i < p.x.size(); ++i)
        r.periods.emplace_back(p.x[i], p.y[i]);
    const std::optional<table::Statistics> s = table::describe(p.y);
    if (!s)
        return {r, QStringLiteral("moins de deux mesures")};
    r.value = s->mean;
    r.uncertainty = s->standardUncertainty;
    return {r, QString()};
}

}  // namespace

std::optional<BenchColumns> benchColumns(const std::array<QString, kBenchColumns>& titles) {
    BenchColumns c;
    int length = -1, mass = -1, angle = -1;
    double lengthFactor = 1, massFactor = 1, angleFactor = 1;
    // Each match overwrites the one found to its right, so the leftmost column of a quantity
    // remains. The else-if order also means a title taken as a length is never tried as a mass.
    for (int column = kBenchColumns - 1; column >= 0; --column) {
        // Right to left, so that the leftmost column of a quantity is kept.
        const TitleQuantity q = titleQuantity(titles[size_t(column)], column);
        if (const auto s = lengthScale(q))
            length = column, lengthFactor = *s;
        else if (const auto s = massScale(q))
            mass = column, massFactor = *s;
        else if (const auto s = angleScale(q))
            angle = column, angleFactor = *s;
        else if (const auto s = timeScale(q); s && isPeriod(q))
            c.period = column, c.periodScale = *s;
        else if (s && isTenPeriods(q))
            c.tenPeriods = column, c.tenPeriodsScale = *s;
        else if (isSquaredPeriod(q))
            c.squaredPeriod = column;
    }
    // Gravity comes first: a length with any time column or T². Otherwise a period or 10 T is
    // required, and a mass is preferred to an angle; titles "L", "m", "T" give Gravity.
    const bool timed = c.period >= 0 || c.tenPeriods >= 0;
    if (length >= 0 && (timed || c.squaredPeriod >= 0)) {
        c.kind = BenchKind::Gravity;
        c.abscissa = length;
        c.abscissaScale = lengthFactor;
        return c;
    }
    if (!timed)
        return std::nullopt;
    if (mass >= 0) {
        c.kind = BenchKind::Mass;
        c.abscissa = mass;
        c.abscissaScale = massFactor;
        return c;
    }
    if (angle >= 0) {
        c.kind = BenchKind::Amplitude;
        c.abscissa = angle;
        c.abscissaScale = angleFactor;
        return c;
    }
    return std::nullopt;
}

BenchOutcome benchResult(const BenchTable& table) {
    const std::optional<BenchColumns> columns = benchColumns(table.titles);
    if (!columns)
        return {std::nullopt,
                QStringLiteral("colonnes non reconnues (L et T², m et T ou angle et T)")};
    if (columns->kind == BenchKind::Gravity)
        return gravityResult(table, *columns);
    return periodResult(table, *columns);
}

// Only set-up files carry a place; a place index outside the planets' list also gives none.
std::optional<double> referenceGravity(const BenchTable& table) {
    if (!table.placeIndex || *table.placeIndex < 0 || *table.placeIndex >= int(planets().size()))
        return std::nullopt;
    return double(placeGravity(*table.placeIndex, table.planetCode));
}

}  // namespace classroom
