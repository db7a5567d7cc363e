// SPDX-License-Identifier: GPL-3.0-or-later
#include "classroom/ClassResults.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "grapher/FitText.h"
#include "pendulum/Planet.h"
#include "table/TableCsv.h"

namespace classroom {

namespace {

// The non-breaking space keeps a value and its unit on one line.
QString withUnit(const QString& value, const QString& unit) {
    return value + QStringLiteral("\u00a0") + unit;
}

// "(9,81 ± 0,05)": the modelling window's writing of a value and its uncertainty.
QString measured(double value, double uncertainty) {
    // Parentheses are added only around a text that has " ± " and is not already parenthesized; a
    // bare value stays as it is.
    const QString text = grapher::measureText(value, uncertainty);
    return text.contains(QStringLiteral(" ± ")) && !text.startsWith(u'(')
               ? QStringLiteral("(%1)").arg(text)
               : text;
}

QString unitOf(BenchKind kind) {
    return kind == BenchKind::Gravity ? QStringLiteral("N/kg") : QStringLiteral("s");
}

QString symbolOf(BenchKind kind) {
    return kind == BenchKind::Gravity ? QStringLiteral("g") : QStringLiteral("T");
}

// The lesson most benches did, among those with a result; the order of the
// kinds breaks ties.
std::optional<BenchKind> classKind(const std::vector<BenchRow>& rows) {
    // Only rows whose result has a value are counted, and nullopt comes back when there are none.
    // std::map visits the kinds in enum order and the strict > keeps the first kind to reach the
    // highest count. With three Mass rows and three Gravity rows, the kind earlier in the enum
    // wins.
    std::map<BenchKind, int> counts;
    for (const BenchRow& row : rows) {
        if (row.result && row.result->value)
            ++counts[row.result->kind];
    }
    std::optional<BenchKind> kind;
    int most = 0;
    for (const auto& [k, count] : counts) {
        if (count > most)
            kind = k, most = count;
    }
    return kind;
}

// Two abscissae closer than this (relative) are one value of the quantity:
// "0,5" and "0,50" typed by two benches.
bool sameAbscissa(double a, double b) {
    // The 1.0 floor makes the tolerance absolute near zero. For 0,5 and 0,5000004 the gap is 4e-7
    // ≤ 1e-6, so they are one value; for 1000 and 1000,0005 the tolerance grows to 1e-3.
    return std::abs(a - b) <= 1e-6 * std::max({1.0, std::abs(a), std::abs(b)});
}

// Each field goes through table::csvField, then the fields are joined by ";" and the line ends in
// CR LF, as resultsCsv needs for every line.
QString csvLine(const QStringList& fields) {
    QStringList quoted;
    for (const QString& field : fields)
        quoted << table::csvField(field);
    return quoted.join(u';') + QStringLiteral("\r\n");
}

}  // namespace

// Only a Taken reading is turned into a result, and only a g result gets a reference. The ratio
// also needs a value, a reference and a positive uncertainty. For example g = 9,90, g_réf = 9,81
// and u = 0,05 give 0,09 / 0,05 = 1,8.
BenchRow benchRow(const QString& fileName, const BenchReading& reading) {
    BenchRow row;
    row.fileName = fileName;
    row.reading = reading;
    if (reading.state != ReadingState::Taken)
        return row;
    const BenchOutcome outcome = benchResult(reading.table);
    row.result = outcome.result;
    row.note = outcome.error;
    if (!row.result || row.result->kind != BenchKind::Gravity)
        return row;
    row.reference = referenceGravity(reading.table);
    const BenchResult& r = *row.result;
    if (r.value && row.reference && r.uncertainty > 0)
        row.deviationRatio = std::abs(*r.value - *row.reference) / r.uncertainty;
    return row;
}

// The benches are the rows of the class's kind whose result has a value. files is kept parallel to
// values. statistics may be absent; statisticsLines then says that two benches are needed.
std::optional<ClassValues> classValues(const std::vector<BenchRow>& rows) {
    const std::optional<BenchKind> kind = classKind(rows);
    if (!kind)
        return std::nullopt;
    ClassValues v;
    v.kind = *kind;
    v.symbol = symbolOf(*kind);
    v.unit = unitOf(*kind);
    std::vector<const BenchRow*> benches;
    for (const BenchRow& row : rows) {
        if (row.result && row.result->value && row.result->kind == *kind)
            benches.push_back(&row);
    }
    if (*kind == BenchKind::Gravity) {
        std::vector<double> references;
        for (const BenchRow* row : benches) {
            // References are compared exactly. Two benches on 9,81 and one on 3,7 give two
            // references, so the values become deviations.
            if (row->reference && std::none_of(references.begin(), references.end(),
                                               [&](double g) { return g == *row->reference; }))
                references.push_back(*row->reference);
        }
        v.deviations = references.size() > 1;
    }
    if (v.deviations)
        v.symbol = QStringLiteral("g − g_réf");
    for (const BenchRow* row : benches) {
        // In deviation mode a bench without a reference has nothing to subtract, so it is left
        // out. A bench at g = 9,85 with g_réf = 9,81 contributes 0,04.
        if (v.deviations && !row->reference)
            continue;
        const double value = *row->result->value;
        v.values.push_back(v.deviations ? value - *row->reference : value);
        v.files.push_back(row->fileName);
    }
    v.statistics = table::describe(v.values);
    return v;
}

// nullopt for a g lesson or when no row has a value. Every row of the kind adds its periods,
// including one whose result has no value.
std::optional<PooledPoints> pooledPoints(const std::vector<BenchRow>& rows) {
    const std::optional<BenchKind> kind = classKind(rows);
    if (!kind || *kind == BenchKind::Gravity)
        return std::nullopt;
    PooledPoints pooled;
    pooled.kind = *kind;
    for (const BenchRow& row : rows) {
        if (row.result && row.result->kind == *kind)
            pooled.points.insert(pooled.points.end(), row.result->periods.begin(),
                                 row.result->periods.end());
    }
    // A sorted copy leaves points in bench order for the chart. The stable sort keeps equal x in
    // bench order inside a group.
    std::vector<QPointF> sorted = pooled.points;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    for (const QPointF& p : sorted) {
        // Each point is compared with the x of the group's first point, so x = 0,1, 0,1, 0,2 give
        // two groups, holding two periods and one period.
        if (pooled.groups.empty() || !sameAbscissa(pooled.groups.back().x, p.x()))
            pooled.groups.push_back({p.x(), {}, std::nullopt});
        pooled.groups.back().periods.push_back(p.y());
    }
    for (PooledGroup& group : pooled.groups)
        group.statistics = table::describe(group.periods);
    return pooled;
}

// Empty unless the table was Taken and names a place.
QString placeText(const BenchRow& row) {
    const std::optional<int> place = row.reading.table.placeIndex;
    if (row.reading.state != ReadingState::Taken || !place)
        return QString();
    return placeName(*place);
}

// Empty when there is no value; otherwise the symbol, the measured text and the unit, as in "g =
// (9,81 ± 0,05) N/kg".
QString resultText(const BenchRow& row) {
    if (!row.result || !row.result->value)
        return QString();
    const BenchResult& r = *row.result;
    return symbolOf(r.kind) + QStringLiteral(" = ") +
           withUnit(measured(*r.value, r.uncertainty), unitOf(r.kind));
}

QString kindText(BenchKind kind) {
    switch (kind) {
        case BenchKind::Gravity:
            return QStringLiteral("g par T² = f(L)");
        case BenchKind::Mass:
            return QStringLiteral("T en fonction de m");
        case BenchKind::Amplitude:
            return QStringLiteral("T en fonction de θ0");
    }
    // Reached only by a value outside the three kinds the switch handles.
    return QString();
}

QString abscissaTitle(BenchKind kind) {
    return kind == BenchKind::Amplitude ? QStringLiteral("θ0 (°)") : QStringLiteral("m (kg)");
}

QString decimalText(double value, int decimals) {
    return grapher::fixedText(value, decimals);
}

// The first line, with the symbol and the number of values, is always there. Without statistics
// only the explanation follows.
QStringList statisticsLines(const ClassValues& v) {
    QStringList lines;
    lines << QStringLiteral("Valeurs de la classe (%1)\u00a0: %2 poste(s)")
                 .arg(v.symbol)
                 .arg(v.values.size());
    if (!v.statistics) {
        lines << QStringLiteral("Il faut au moins deux postes pour la moyenne et l'écart-type.");
        return lines;
    }
    const table::Statistics& s = *v.statistics;
    const table::MeanText detailed = table::meanWithUncertainty(s.mean, s.standardUncertainty);
    lines << QStringLiteral("Moyenne\u00a0: %1").arg(withUnit(detailed.mean, v.unit));
    lines << QStringLiteral("Écart-type s\u00a0: %1")
                 .arg(withUnit(grapher::significantText(s.standardDeviation, 2), v.unit));
    lines << QStringLiteral("Incertitude-type u = s/√n\u00a0: %1")
                 .arg(withUnit(detailed.uncertainty, v.unit));
    lines << QStringLiteral("Résultat de la classe\u00a0: ") +
                 table::resultText({v.symbol, v.unit}, s.mean, s.standardUncertainty);
    return lines;
}

// One line per group, in increasing x. The mass unit carries its own non-breaking space and "°"
// does not.
QStringList pooledLines(const PooledPoints& pooled) {
    QStringList lines;
    const QString name =
        pooled.kind == BenchKind::Amplitude ? QStringLiteral("θ0") : QStringLiteral("m");
    const QString unit =
        pooled.kind == BenchKind::Amplitude ? QStringLiteral("°") : QStringLiteral("\u00a0kg");
    for (const PooledGroup& g : pooled.groups) {
        const QString at = name + QStringLiteral(" = ") + grapher::significantText(g.x, 3) + unit;
        // A group without statistics shows its first period to four significant digits.
        const QString period =
            g.statistics
                ? table::resultText({QStringLiteral("T"), QStringLiteral("s")}, g.statistics->mean,
                                    g.statistics->standardUncertainty)
                : QStringLiteral("T = ") +
                      withUnit(grapher::significantText(g.periods.front(), 4), QStringLiteral("s"));
        lines
            << QStringLiteral("%1\u00a0: %2 (%3 mesure(s))").arg(at, period).arg(g.periods.size());
    }
    return lines;
}

QStringList tableTitles() {
    return {QStringLiteral("Fichier"),      QStringLiteral("Élèves"),
            QStringLiteral("Lieu"),         QStringLiteral("Code"),
            QStringLiteral("Points"),       QStringLiteral("Résultat"),
            QStringLiteral("g_réf (N/kg)"), QStringLiteral("|g − g_réf| / u(g)"),
            QStringLiteral("Remarque")};
}

// The cells must stay in the order and number of tableTitles (nine), because the window and the
// CSV pair them column by column.
QStringList tableCells(const BenchRow& row) {
    const BenchTable& t = row.reading.table;
    const bool taken = row.reading.state == ReadingState::Taken;
    QString pupils = t.pupilNames;
    if (!t.className.isEmpty())
        pupils += (pupils.isEmpty() ? QString() : QStringLiteral(" ")) +
                  QStringLiteral("(%1)").arg(t.className);
    // The planet code is shown only for a taken table set on Planète X.
    const bool planetX = taken && t.placeIndex == kPlanetXIndex;
    QString note = row.note;
    // A refused or pending reading replaces the note with its reason; a refused one is prefixed
    // "refusé".
    if (row.reading.state == ReadingState::Refused)
        note = QStringLiteral("refusé\u00a0: ") + row.reading.reason;
    else if (row.reading.state == ReadingState::Pending)
        note = row.reading.reason;
    return {row.fileName,
            taken ? pupils : QString(),
            placeText(row),
            planetX ? planetCodeText(t.planetCode) : QString(),
            row.result ? QString::number(row.result->points) : QString(),
            resultText(row),
            row.reference ? decimalText(*row.reference, 3) : QString(),
            row.deviationRatio ? decimalText(*row.deviationRatio, 1) : QString(),
            note};
}

// The bench table comes first, then, each after a blank line, the class's statistics and the
// pooled points when they exist. Each text line is written as a one-field CSV line.
QByteArray resultsCsv(const std::vector<BenchRow>& rows) {
    QString text = csvLine(tableTitles());
    for (const BenchRow& row : rows)
        text += csvLine(tableCells(row));
    if (const std::optional<ClassValues> values = classValues(rows)) {
        text += QStringLiteral("\r\n");
        for (const QString& line : statisticsLines(*values))
            text += csvLine({line});
    }
    if (const std::optional<PooledPoints> pooled = pooledPoints(rows)) {
        text += QStringLiteral("\r\n") + csvLine({QStringLiteral("Points de la classe")});
        for (const QString& line : pooledLines(*pooled))
            text += csvLine({line});
    }
    // The byte-order mark goes before the UTF-8 text.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

}  // namespace classroom
