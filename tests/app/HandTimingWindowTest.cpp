// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "LabelNames.h"
#include "MainWindowFixture.h"
#include "pendulum/HandTimingWindow.h"

namespace {

// The pupil presses « Marche » and « Arrêt » twice each, late, on passages of
// the swinging pendulum: the ticks are the test's, the presses fall on them.
void timeTwice(MainWindow& window) {
    Lesson& lesson = window.lesson();
    ASSERT_TRUE(lesson.setup().releaseAt(10 / 57.296));
    const double delays[] = {70, 110, 90, 90};
    for (double late : delays) {
        double before = lesson.setup().pendulum().angle;
        for (;;) {
            lesson.tick();
            const double after = lesson.setup().pendulum().angle;
            if ((before < 0) != (after < 0) && after < 0)  // to the left
                break;
            before = after;
        }
        // The passage is inside the tick just made: late by about `late` ms.
        lesson.tick();
        lesson.pressStopwatch(late - 60);
    }
    for (int i = 0; i < 60; ++i)
        lesson.tick();
}

}  // namespace

// « Mon chronométrage » opens from the stopwatch and shows the pupil's own
// delays, their bias and spread, their histogram and what they mean for u(T).
TEST_F(MainWindowTest, HandTimingWindowShowsThePupilsDelays) {
    timeTwice(*window);
    ASSERT_EQ(window->lesson().handTiming().delays().size(), 4u);
    auto* button = window->findChild<QToolButton*>("handTimingButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Mon chronométrage"));
    EXPECT_TRUE(button->isVisibleTo(window.get()));

    int opened = 0;
    platform.onModal = [&](QDialog& dialog) {
        ++opened;
        auto& timing = dynamic_cast<HandTimingWindow&>(dialog);
        EXPECT_EQ(timing.windowTitle(), QStringLiteral("Mon chronométrage"));
        ASSERT_EQ(timing.delayList->count(), 4);
        EXPECT_TRUE(
            timing.delayList->item(0)->text().startsWith(QStringLiteral("1. Marche\u00a0: +")))
            << timing.delayList->item(0)->text().toStdString();
        EXPECT_TRUE(
            timing.delayList->item(1)->text().startsWith(QStringLiteral("2. Arrêt\u00a0: +")));
        EXPECT_TRUE(
            timing.resultsLabel->text().contains(QStringLiteral("Appuis chronométrés\u00a0: 4")));
        EXPECT_TRUE(
            timing.resultsLabel->text().contains(QStringLiteral("Retard moyen (biais)\u00a0: ")));
        EXPECT_TRUE(timing.meaningLabel->text().contains(QStringLiteral("u(T)")));
        int bars = 0;
        for (QAbstractSeries* series : timing.histogramView->chart()->series())
            bars += qobject_cast<QAreaSeries*>(series) != nullptr;
        EXPECT_EQ(bars, 1);
        EXPECT_EQ(labelsNamedOtherwise(timing), QStringList());
    };
    button->click();
    EXPECT_EQ(opened, 1);

    // After « Remise à zéro » the window has nothing to show but what to do.
    window->findChild<QPushButton*>("RAZ")->click();
    platform.onModal = [&](QDialog& dialog) {
        ++opened;
        auto& timing = dynamic_cast<HandTimingWindow&>(dialog);
        EXPECT_EQ(timing.delayList->count(), 0);
        EXPECT_TRUE(timing.meaningLabel->text().contains(QStringLiteral("au moins deux appuis")));
        EXPECT_TRUE(timing.histogramView->chart()->series().isEmpty());
    };
    button->click();
    EXPECT_EQ(opened, 2);
}
