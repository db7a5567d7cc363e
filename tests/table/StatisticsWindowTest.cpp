// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <cmath>

#include "Controls.h"
#include "support/ScriptedPlatform.h"
#include "table/CellNumber.h"
#include "table/ColumnStatistics.h"
#include "table/StatisticsWindow.h"
#include "table/ValueTable.h"

namespace {

// A column of timings of ten periods, titled as the exercises title it.
void fillTimings(ValueTable& table, const QStringList& texts) {
    table.setNumberFormat(table::kTwoDecimals);
    table.setRowCount(int(texts.size()) + 2);
    table.setCellText(0, 1, "10 T (s)");
    for (int r = 0; r < texts.size(); ++r)
        table.setCellText(r + 1, 1, texts[r]);
}

// The classes of the histogram: its outline climbs, runs and falls once per class.
int histogramClasses(const StatisticsWindow& window) {
    for (QAbstractSeries* series : control<QChartView>(window, "histogram")->chart()->series()) {
        if (auto* bars = qobject_cast<QAreaSeries*>(series))
            return int(bars->upperSeries()->count() - 1) / 3;
    }
    return 0;
}

TEST(StatisticsWindow, WritesTheResultWithItsUnitAndDrawsTheHistogram) {
    ValueTable table;
    fillTimings(table, {"20,10", "20,16", "20,04", "20,10", "20,22"});
    ScriptedPlatform platform;
    StatisticsWindow window(table, 1, table::columnStatistics(table, 1), platform);
    EXPECT_TRUE(control<QLabel>(window, "results")
                    ->text()
                    .endsWith("Résultat\u00a0: 10 T = (20,12 ± 0,03)\u00a0s"))
        << control<QLabel>(window, "results")->text().toStdString();
    EXPECT_TRUE(control<QWidget>(window, "stepRow")->isHidden());
    // Four classes, one per 0,06 s reading.
    EXPECT_EQ(histogramClasses(window), 4);
    // The window shows the figures of the result; the unrounded values are
    // one click away, and only there.
    EXPECT_TRUE(control<QLabel>(window, "results")->text().contains("Moyenne\u00a0: 20,12\n"))
        << control<QLabel>(window, "results")->text().toStdString();
    EXPECT_FALSE(control<QLabel>(window, "results")->text().contains("20,124"));
    window.copyStatistics();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("Valeurs non arrondies"));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("moyenne = 20,124"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), window.text());
}

namespace {

// The histogram as shown, and where a value of the x axis and a count fall on it.
struct Drawn {
    QImage image;
    QPoint at(const StatisticsWindow& window, double x, double count) const {
        QChart* chart = control<QChartView>(window, "histogram")->chart();
        const QPointF scene = chart->mapToPosition(QPointF(x, count), chart->series().front());
        return control<QChartView>(window, "histogram")->mapFromScene(scene);
    }
};

Drawn drawn(StatisticsWindow& window) {
    window.show();
    QCoreApplication::processEvents();
    return {control<QChartView>(window, "histogram")->viewport()->grab().toImage()};
}

bool reddish(QColor c) {
    return c.red() > 180 && c.red() - c.green() > 60 && c.red() - c.blue() > 60;
}

// Some pixel of the column x, between two counts, is a red line's.
bool redLineAt(const Drawn& d, const StatisticsWindow& window, double x, double from, double to) {
    const QPoint low = d.at(window, x, from);
    const QPoint high = d.at(window, x, to);
    for (int y = high.y(); y <= low.y(); ++y)
        for (int dx = -1; dx <= 1; ++dx)
            if (reddish(d.image.pixelColor(low.x() + dx, y)))
                return true;
    return false;
}

}  // namespace

// The values spread by s: dashed lines at the mean ± s; the mean is known to
// u: a band about its line, which no line of the values' spread crosses.
TEST(StatisticsWindow, TheHistogramMarksSAboutTheValuesAndUAboutTheMean) {
    ValueTable table;
    fillTimings(table, {"20,10", "20,16", "20,04", "20,10", "20,22"});
    ScriptedPlatform platform;
    const table::ColumnStatistics outcome = table::columnStatistics(table, 1);
    StatisticsWindow window(table, 1, outcome, platform);
    const Drawn d = drawn(window);
    const table::Statistics& st = *outcome.statistics;
    const double mean = st.mean, s = st.standardDeviation, u = st.standardUncertainty;
    // Over the highest bar (2 values), under the top of the chart (3).
    const double from = 2.2, to = 2.8;
    EXPECT_TRUE(redLineAt(d, window, mean - s, from, to));
    EXPECT_TRUE(redLineAt(d, window, mean + s, from, to));
    EXPECT_FALSE(redLineAt(d, window, mean + (u + s) / 2, from, to)) << "no line between u and s";
    const QColor band = d.image.pixelColor(d.at(window, mean + u / 2, 2.5));
    const QColor clear = d.image.pixelColor(d.at(window, mean + (u + s) / 2, 2.5));
    EXPECT_LT(std::abs(clear.red() - clear.green()), 20) << clear.name().toStdString();
    EXPECT_GT(band.red(), band.green() + 30) << band.name().toStdString();
    EXPECT_GT(band.green(), 120) << "a pale band, not a line";
}

// Equal values have no spread: no dashed lines, the band of the type B u only.
TEST(StatisticsWindow, EqualValuesDrawOnlyTheBandOfTheirUncertainty) {
    ValueTable table;
    fillTimings(table, {"20,10", "20,10", "20,10", "20,10"});
    ScriptedPlatform platform;
    StatisticsWindow window(table, 1, table::columnStatistics(table, 1), platform);
    control<QLineEdit>(window, "step")->setText("0,06");
    const Drawn d = drawn(window);
    const double u = 0.06 / std::sqrt(12.0);
    const QColor band = d.image.pixelColor(d.at(window, 20.10 + u / 2, 4.5));
    EXPECT_GT(band.red(), band.green() + 30) << band.name().toStdString();
    const QColor clear = d.image.pixelColor(d.at(window, 20.10 + 1.5 * u, 4.5));
    EXPECT_LT(std::abs(clear.red() - clear.green()), 20) << clear.name().toStdString();
    EXPECT_FALSE(redLineAt(d, window, 20.10 + 1.5 * u, 4.2, 4.8));
}

TEST(StatisticsWindow, EqualValuesAskForTheStepAndUseItsUncertainty) {
    ValueTable table;
    fillTimings(table, {"20,10", "20,10", "20,10", "20,10"});
    ScriptedPlatform platform;
    StatisticsWindow window(table, 1, table::columnStatistics(table, 1), platform);
    EXPECT_FALSE(control<QWidget>(window, "stepRow")->isHidden());
    // The step the values are written with is offered; the stopwatch's is typed.
    EXPECT_EQ(control<QLineEdit>(window, "step")->text(), "0,01");
    control<QLineEdit>(window, "step")->setText("0,06");
    const QString shown = control<QLabel>(window, "results")->text();
    EXPECT_TRUE(shown.contains("u = pas/√12 = 0,06/√12 = 0,017")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("10 T = (20,100 ± 0,017)\u00a0s")) << shown.toStdString();
    EXPECT_EQ(control<QLabel>(window, "explanation")->text(),
              table::kResolutionExplanation + u' ' + table::kHandTimingNote);
    EXPECT_EQ(histogramClasses(window), 1);
    // A step that reads as no number leaves the result out rather than write ± 0.
    control<QLineEdit>(window, "step")->setText("pas");
    EXPECT_FALSE(control<QLabel>(window, "results")->text().contains("Résultat"));
}

}  // namespace
