// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>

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
    for (QAbstractSeries* series : window.histogramView->chart()->series()) {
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
    EXPECT_TRUE(
        window.resultsLabel->text().endsWith("Résultat\u00a0: 10 T = (20,12 ± 0,03)\u00a0s"))
        << window.resultsLabel->text().toStdString();
    EXPECT_TRUE(window.stepRow->isHidden());
    // Four classes, one per 0,06 s reading, the mean and mean ± u drawn over them.
    EXPECT_EQ(histogramClasses(window), 4);
    EXPECT_EQ(window.histogramView->chart()->series().size(), 4);
    // The unrounded values are one click away.
    window.copyStatistics();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("Valeurs non arrondies"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), window.text());
}

TEST(StatisticsWindow, EqualValuesAskForTheStepAndUseItsUncertainty) {
    ValueTable table;
    fillTimings(table, {"20,10", "20,10", "20,10", "20,10"});
    ScriptedPlatform platform;
    StatisticsWindow window(table, 1, table::columnStatistics(table, 1), platform);
    EXPECT_FALSE(window.stepRow->isHidden());
    // The step the values are written with is offered; the stopwatch's is typed.
    EXPECT_EQ(window.stepEdit->text(), "0,01");
    window.stepEdit->setText("0,06");
    const QString shown = window.resultsLabel->text();
    EXPECT_TRUE(shown.contains("u = pas/√12 = 0,06/√12 = 0,017")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("10 T = (20,100 ± 0,017)\u00a0s")) << shown.toStdString();
    EXPECT_EQ(window.explanationLabel->text(), table::kResolutionExplanation);
    EXPECT_EQ(histogramClasses(window), 1);
    // A step that reads as no number leaves the result out rather than write ± 0.
    window.stepEdit->setText("pas");
    EXPECT_FALSE(window.resultsLabel->text().contains("Résultat"));
}

}  // namespace
