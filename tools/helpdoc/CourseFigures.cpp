// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourseFigures.h"

#include <cmath>
#include <numbers>

#include "grapher/CurveFit.h"
#include "grapher/FitText.h"
#include "pendulum/PendulumState.h"
#include "pendulum/PeriodModel.h"
#include "pendulum/Planet.h"

namespace {

// Degrees to radians: 30 degrees times kRad gives about 0.5236 rad.
constexpr double kRad = std::numbers::pi / 180;

// The texts of the course's tables in the page's language.
struct Words {
    // True gives decimal points and the English texts; false gives a decimal comma through
    // frenchNumber and the French texts.
    bool english;
    // Fixed notation with the given decimals: 9.81 at two decimals becomes "9.81" in English and
    // "9,81" otherwise.
    QString number(double value, int decimals) const {
        return english ? QString::number(value, 'f', decimals) : frenchNumber(value, decimals);
    }
    // Both texts are UTF-8 literals, and only the one for the page's language is converted.
    QString pick(const char* french, const char* englishText) const {
        return QString::fromUtf8(english ? englishText : french);
    }
};

// The text goes in unescaped, so headings can carry markup such as <sub>.
QString cell(const QString& text) {
    return QStringLiteral("<td>") + text + QStringLiteral("</td>");
}

// One header cell per title, in order; an empty list still gives a "<tr></tr>" row.
QString headRow(const QStringList& titles) {
    QString row = QStringLiteral("<tr>");
    for (const QString& title : titles)
        row += QStringLiteral("<th>") + title + QStringLiteral("</th>");
    return row + QStringLiteral("</tr>\n");
}

// A place's short name: "Terre" out of "Terre ( g = 9,8 N / kg )", or its
// English name.
QString placeName(const Planet& planet, const Words& words) {
    // Keeps what comes before the first space, or the whole text if it has no space.
    const QString name = planet.listText.section(QLatin1Char(' '), 0, 0);
    if (!words.english)
        return name;
    // Only Terre and Lune are translated; any other name stays as the list shows it.
    if (name == u"Terre")
        return QStringLiteral("Earth");
    if (name == u"Lune")
        return QStringLiteral("Moon");
    return name;
}

// The exact ratio, the first correction and what the program's simulation gives
// for a 1 m pendulum on the Earth.
QString amplitudeTable(const Words& words) {
    const float g = planets()[0].gravity;
    // The small-angle period of a 1 m pendulum on the Earth, which every simulated period is
    // divided by.
    const double t0 = pendulum::smallAnglePeriod(1.0, g);
    QString html = QStringLiteral("<table class=\"valeurs\" id=\"table-amplitude\">\n");
    html += headRow({QStringLiteral("Amplitude θ<sub>0</sub> (°)"),
                     QStringLiteral("T / T<sub>0</sub> exact"),
                     QStringLiteral("1 + θ<sub>0</sub>² / 16"),
                     words.pick("Écart de l'approximation (%)", "Error of the approximation (%)"),
                     words.pick("T / T<sub>0</sub> simulé", "T / T<sub>0</sub> simulated")});
    for (int degrees : {5, 10, 20, 30, 45, 60, 75, 90, 120, 150, 170, 179}) {
        const double theta = degrees * kRad;
        const double exact = pendulum::exactPeriodRatio(theta);
        const double approx = pendulum::firstCorrectionRatio(theta);
        // The length 100 is in centimetres, as in lengthPeriods, so it matches the 1.0 m of t0. A
        // result that is not positive is shown as a dash.
        const double simulated = pendulum::simulatedPeriod(100, g, theta, 5) / t0;
        html += QStringLiteral("<tr data-amplitude=\"%1\">").arg(degrees) +
                cell(QString::number(degrees)) + cell(words.number(exact, 4)) +
                cell(words.number(approx, 4)) +
                cell(words.number(100 * (exact - approx) / exact, 2)) +
                cell(simulated > 0 ? words.number(simulated, 4) : QStringLiteral("—")) +
                QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

QString placeTable(const Words& words) {
    QString html = QStringLiteral("<table class=\"valeurs\" id=\"table-astres\">\n");
    html += headRow(
        {words.pick("Astre", "Body"), QStringLiteral("g (N/kg)"),
         words.pick("T<sub>0</sub> pour L = 0,50 m (s)", "T<sub>0</sub> for L = 0.50 m (s)"),
         words.pick("T<sub>0</sub> pour L = 1,00 m (s)", "T<sub>0</sub> for L = 1.00 m (s)"),
         words.pick("T<sub>0</sub> pour L = 1,50 m (s)", "T<sub>0</sub> for L = 1.50 m (s)"),
         words.pick("Longueur qui bat la seconde (m)", "Length of a seconds pendulum (m)")});
    // Every place is walked in list order, and those whose g gravityShown hides are left out.
    for (size_t index = 0; index < planets().size(); ++index) {
        // Planète X's g is for the pupil to find: the course does not give it.
        if (!gravityShown(int(index)))
            continue;
        const Planet& planet = planets()[index];
        const double g = planet.gravity;
        // A pendulum that "beats the second" takes one second for each swing: T0 = 2 s.
        const double secondsLength = g / (std::numbers::pi * std::numbers::pi);
        html += QStringLiteral("<tr>") + cell(placeName(planet, words)) + cell(words.number(g, 2)) +
                cell(words.number(pendulum::smallAnglePeriod(0.5, g), 2)) +
                cell(words.number(pendulum::smallAnglePeriod(1.0, g), 2)) +
                cell(words.number(pendulum::smallAnglePeriod(1.5, g), 2)) +
                cell(words.number(secondsLength, 3)) + QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

// The simulated periods at 10° of the lengths of the T² = f(L) graph.
std::vector<std::pair<double, double>> lengthPeriods() {
    const float g = planets()[0].gravity;
    std::vector<std::pair<double, double>> rows;
    // Nine lengths from 20 cm to 180 cm in steps of 20, each paired with its length in metres.
    for (int cm = 20; cm <= 180; cm += 20)
        rows.emplace_back(cm / 100.0,
                          pendulum::simulatedPeriod(static_cast<int16_t>(cm), g, 10 * kRad, 5));
    return rows;
}

// The modelling window's line for y = a·x fitted to T² against L of the
// course's table of periods.
QString fitExample(const Words& words) {
    std::vector<double> x;
    std::vector<double> y;
    // T² as the table shows it, with three decimals: what a pupil would type.
    for (const auto& [l, t] : lengthPeriods()) {
        x.push_back(l);
        // For example, t = 2.007 gives t² = 4.028049, which becomes 4028.049 ×1000, rounds to 4028
        // and ends as 4.028.
        y.push_back(std::round(t * t * 1000) / 1000);
    }
    const grapher::FitOutcome outcome = grapher::fitModel(grapher::Model::Proportional, x, y);
    // A fit that fails leaves a dash in place of the line.
    if (!outcome.fit)
        return QStringLiteral("—");
    const QString line = grapher::fitLines(*outcome.fit).front();
    // In English every comma in the line becomes a point, not just the decimal ones.
    return words.english ? QString(line).replace(QLatin1Char(','), QLatin1Char('.')) : line;
}

// Periods measured on the simulation at 10° for the lengths of the T² = f(L) graph.
QString lengthTable(const Words& words) {
    QString html = QStringLiteral("<table class=\"valeurs\" id=\"table-longueurs\">\n");
    html += headRow({QStringLiteral("L (m)"), QStringLiteral("T (s)"), QStringLiteral("T² (s²)"),
                     QStringLiteral("4π²L / T² (N/kg)")});
    // The same inputs as fitExample, so this table shows the periods the fit was made from.
    for (const auto& [l, t] : lengthPeriods()) {
        html += QStringLiteral("<tr>") + cell(words.number(l, 2)) + cell(words.number(t, 3)) +
                cell(words.number(t * t, 3)) +
                cell(words.number(4 * std::numbers::pi * std::numbers::pi * l / (t * t), 2)) +
                QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

}  // namespace

QString frenchNumber(double value, int decimals) {
    // Fixed notation first, then the point becomes a comma: 3.14159 at two decimals gives "3,14".
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Indices 0, 1 and 2 of planets() are read as the Earth, the Moon and Mars, as the keys name them.
// Every value is formatted for the chosen language.
QMap<QString, QString> courseFigures(bool english) {
    const Words words{english};
    const double gEarth = planets()[0].gravity;
    const double t0 = pendulum::smallAnglePeriod(1.0, gEarth);
    QMap<QString, QString> figures;
    figures[QStringLiteral("amplitudeTable")] = amplitudeTable(words);
    figures[QStringLiteral("placeTable")] = placeTable(words);
    figures[QStringLiteral("lengthTable")] = lengthTable(words);
    figures[QStringLiteral("gTerre")] = words.number(gEarth, 2);
    figures[QStringLiteral("ajustementExemple")] = fitExample(words);
    figures[QStringLiteral("gLune")] = words.number(planets()[1].gravity, 2);
    figures[QStringLiteral("gMars")] = words.number(planets()[2].gravity, 2);
    figures[QStringLiteral("T0un")] = words.number(t0, 3);
    figures[QStringLiteral("T0unLune")] =
        words.number(pendulum::smallAnglePeriod(1.0, planets()[1].gravity), 2);
    figures[QStringLiteral("T0unMars")] =
        words.number(pendulum::smallAnglePeriod(1.0, planets()[2].gravity), 2);
    // How many times longer a period is on the Moon than on the Earth, because T0 varies as 1/√g.
    // With 9.8 and 1.6 N/kg this is √6.125 ≈ 2.47.
    figures[QStringLiteral("rapportLune")] =
        words.number(std::sqrt(gEarth / planets()[1].gravity), 2);
    figures[QStringLiteral("rapportMars")] =
        words.number(std::sqrt(gEarth / planets()[2].gravity), 2);
    // The 90° ratio is given to three decimals and the 20° ratio to four.
    figures[QStringLiteral("ratio90")] = words.number(pendulum::exactPeriodRatio(90 * kRad), 3);
    figures[QStringLiteral("ratio20")] = words.number(pendulum::exactPeriodRatio(20 * kRad), 4);
    figures[QStringLiteral("secondeTerre")] =
        words.number(gEarth / (std::numbers::pi * std::numbers::pi), 3);
    // The time of ten periods of the 1 m pendulum on the Earth, given to two decimals.
    figures[QStringLiteral("dixT0un")] = words.number(10 * t0, 2);
    return figures;
}
