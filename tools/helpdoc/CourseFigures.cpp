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

constexpr double kRad = std::numbers::pi / 180;

QString cell(const QString& text) {
    return QStringLiteral("<td>") + text + QStringLiteral("</td>");
}

QString headRow(const QStringList& titles) {
    QString row = QStringLiteral("<tr>");
    for (const QString& title : titles)
        row += QStringLiteral("<th>") + title + QStringLiteral("</th>");
    return row + QStringLiteral("</tr>\n");
}

// A place's short name: "Terre" out of "Terre ( g = 9,8 N / kg )".
QString placeName(const Planet& planet) {
    return planet.listText.section(QLatin1Char(' '), 0, 0);
}

// The exact ratio, the first correction and what the program's simulation gives
// for a 1 m pendulum on the Earth.
QString amplitudeTable() {
    const float g = planets()[0].gravity;
    const double t0 = pendulum::smallAnglePeriod(1.0, g);
    QString html = QStringLiteral("<table class=\"valeurs\" id=\"table-amplitude\">\n");
    html += headRow(
        {QStringLiteral("Amplitude θ<sub>0</sub> (°)"), QStringLiteral("T / T<sub>0</sub> exact"),
         QStringLiteral("1 + θ<sub>0</sub>² / 16"), QStringLiteral("Écart de l'approximation (%)"),
         QStringLiteral("T / T<sub>0</sub> simulé")});
    for (int degrees : {5, 10, 20, 30, 45, 60, 75, 90, 120, 150, 170, 179}) {
        const double theta = degrees * kRad;
        const double exact = pendulum::exactPeriodRatio(theta);
        const double approx = pendulum::firstCorrectionRatio(theta);
        const double simulated = pendulum::simulatedPeriod(100, g, theta, 5) / t0;
        html += QStringLiteral("<tr data-amplitude=\"%1\">").arg(degrees) +
                cell(QString::number(degrees)) + cell(frenchNumber(exact, 4)) +
                cell(frenchNumber(approx, 4)) +
                cell(frenchNumber(100 * (exact - approx) / exact, 2)) +
                cell(simulated > 0 ? frenchNumber(simulated, 4) : QStringLiteral("—")) +
                QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

QString placeTable() {
    QString html = QStringLiteral("<table class=\"valeurs\" id=\"table-astres\">\n");
    html += headRow({QStringLiteral("Astre"), QStringLiteral("g (N/kg)"),
                     QStringLiteral("T<sub>0</sub> pour L = 0,50 m (s)"),
                     QStringLiteral("T<sub>0</sub> pour L = 1,00 m (s)"),
                     QStringLiteral("T<sub>0</sub> pour L = 1,50 m (s)"),
                     QStringLiteral("Longueur qui bat la seconde (m)")});
    for (size_t index = 0; index < planets().size(); ++index) {
        // Planète X's g is for the pupil to find: the course does not give it.
        if (!gravityShown(int(index)))
            continue;
        const Planet& planet = planets()[index];
        const double g = planet.gravity;
        // A pendulum that "beats the second" takes one second for each swing: T0 = 2 s.
        const double secondsLength = g / (std::numbers::pi * std::numbers::pi);
        html += QStringLiteral("<tr>") + cell(placeName(planet)) + cell(frenchNumber(g, 2)) +
                cell(frenchNumber(pendulum::smallAnglePeriod(0.5, g), 2)) +
                cell(frenchNumber(pendulum::smallAnglePeriod(1.0, g), 2)) +
                cell(frenchNumber(pendulum::smallAnglePeriod(1.5, g), 2)) +
                cell(frenchNumber(secondsLength, 3)) + QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

// The simulated periods at 10° of the lengths of the T² = f(L) graph.
std::vector<std::pair<double, double>> lengthPeriods() {
    const float g = planets()[0].gravity;
    std::vector<std::pair<double, double>> rows;
    for (int cm = 20; cm <= 180; cm += 20)
        rows.emplace_back(cm / 100.0,
                          pendulum::simulatedPeriod(static_cast<int16_t>(cm), g, 10 * kRad, 5));
    return rows;
}

// The modelling window's line for y = a·x fitted to T² against L of the
// course's table of periods.
QString fitExample() {
    std::vector<double> x;
    std::vector<double> y;
    // T² as the table shows it, with three decimals: what a pupil would type.
    for (const auto& [l, t] : lengthPeriods()) {
        x.push_back(l);
        y.push_back(std::round(t * t * 1000) / 1000);
    }
    const grapher::FitOutcome outcome = grapher::fitModel(grapher::Model::Proportional, x, y);
    return outcome.fit ? grapher::fitLines(*outcome.fit).front() : QStringLiteral("—");
}

// Periods measured on the simulation at 10° for the lengths of the T² = f(L) graph.
QString lengthTable() {
    QString html = QStringLiteral("<table class=\"valeurs\" id=\"table-longueurs\">\n");
    html += headRow({QStringLiteral("L (m)"), QStringLiteral("T (s)"), QStringLiteral("T² (s²)"),
                     QStringLiteral("4π²L / T² (N/kg)")});
    for (const auto& [l, t] : lengthPeriods()) {
        html += QStringLiteral("<tr>") + cell(frenchNumber(l, 2)) + cell(frenchNumber(t, 3)) +
                cell(frenchNumber(t * t, 3)) +
                cell(frenchNumber(4 * std::numbers::pi * std::numbers::pi * l / (t * t), 2)) +
                QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

}  // namespace

QString frenchNumber(double value, int decimals) {
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
}

QMap<QString, QString> courseFigures() {
    const double gEarth = planets()[0].gravity;
    const double t0 = pendulum::smallAnglePeriod(1.0, gEarth);
    QMap<QString, QString> figures;
    figures[QStringLiteral("amplitudeTable")] = amplitudeTable();
    figures[QStringLiteral("placeTable")] = placeTable();
    figures[QStringLiteral("lengthTable")] = lengthTable();
    figures[QStringLiteral("gTerre")] = frenchNumber(gEarth, 2);
    figures[QStringLiteral("ajustementExemple")] = fitExample();
    figures[QStringLiteral("gLune")] = frenchNumber(planets()[1].gravity, 2);
    figures[QStringLiteral("gMars")] = frenchNumber(planets()[2].gravity, 2);
    figures[QStringLiteral("T0un")] = frenchNumber(t0, 3);
    figures[QStringLiteral("T0unLune")] =
        frenchNumber(pendulum::smallAnglePeriod(1.0, planets()[1].gravity), 2);
    figures[QStringLiteral("T0unMars")] =
        frenchNumber(pendulum::smallAnglePeriod(1.0, planets()[2].gravity), 2);
    figures[QStringLiteral("rapportLune")] =
        frenchNumber(std::sqrt(gEarth / planets()[1].gravity), 2);
    figures[QStringLiteral("rapportMars")] =
        frenchNumber(std::sqrt(gEarth / planets()[2].gravity), 2);
    figures[QStringLiteral("ratio90")] = frenchNumber(pendulum::exactPeriodRatio(90 * kRad), 3);
    figures[QStringLiteral("ratio20")] = frenchNumber(pendulum::exactPeriodRatio(20 * kRad), 4);
    figures[QStringLiteral("secondeTerre")] =
        frenchNumber(gEarth / (std::numbers::pi * std::numbers::pi), 3);
    figures[QStringLiteral("dixT0un")] = frenchNumber(10 * t0, 2);
    return figures;
}
