// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QToolButton>

#include "Controls.h"
#include "LabelNames.h"
#include "MainWindowFixture.h"
#include "pendulum/HandTimingWindow.h"

namespace {

// The pupil presses « Marche » and « Arrêt » twice each, late, on passages of
// the swinging pendulum: the ticks are the test's, the presses fall on them.
void timeTwice(Lesson& lesson) {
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

// The cells of one row of the statistics: count, mean, spread.
QStringList statisticsRow(const HandTimingWindow& timing, int row) {
    QStringList cells;
    for (int column = 0; column < 3; ++column)
        cells << control<QTableWidget>(timing, "statistics")->item(row, column)->text();
    return cells;
}

int histogramBars(const HandTimingWindow& timing) {
    int bars = 0;
    for (QAbstractSeries* series : control<QChartView>(timing, "histogram")->chart()->series())
        bars += qobject_cast<QAreaSeries*>(series) != nullptr;
    return bars;
}

// « Mon chronométrage » opens from the stopwatch beside the main window and
// shows the pupil's own delays, at « Marche » and « Arrêt » apart and
// together, the presses left out, their histogram and what they mean for u(T).
TEST_F(MainWindowTest, HandTimingWindowShowsThePupilsDelays) {
    timeTwice(app->lesson());
    ASSERT_EQ(app->lesson().handTiming().delays().size(), 4u);
    auto* button = window->findChild<QToolButton*>("handTimingButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Mon chronométrage"));
    EXPECT_TRUE(button->isVisibleTo(window));

    button->click();
    ASSERT_EQ(platform.shownWindows.size(), 1u);
    auto* timing = qobject_cast<HandTimingWindow*>(platform.shownWindows.back());
    ASSERT_NE(timing, nullptr);
    EXPECT_TRUE(timing->isVisible());
    EXPECT_FALSE(timing->isModal());
    EXPECT_EQ(timing->windowTitle(), QStringLiteral("Mon chronométrage"));
    ASSERT_EQ(control<QListWidget>(*timing, "delays")->count(), 4);
    EXPECT_TRUE(control<QListWidget>(*timing, "delays")
                    ->item(0)
                    ->text()
                    .startsWith(QStringLiteral("1. Marche\u00a0: +")))
        << control<QListWidget>(*timing, "delays")->item(0)->text().toStdString();
    EXPECT_TRUE(control<QListWidget>(*timing, "delays")
                    ->item(1)
                    ->text()
                    .startsWith(QStringLiteral("2. Arrêt\u00a0: +")));
    // Two late presses of each kind: their counts, and a mean and a spread
    // in milliseconds.
    const QRegularExpression milliseconds(QStringLiteral("^\\d+,\\d\u00a0ms$"));
    for (int row = 0; row < 3; ++row) {
        const QStringList cells = statisticsRow(*timing, row);
        EXPECT_EQ(cells[0], row == 2 ? QStringLiteral("4") : QStringLiteral("2")) << row;
        EXPECT_TRUE(milliseconds.match(cells[1]).hasMatch())
            << row << ": " << cells[1].toStdString();
        EXPECT_TRUE(milliseconds.match(cells[2]).hasMatch())
            << row << ": " << cells[2].toStdString();
    }
    EXPECT_TRUE(control<QLabel>(*timing, "leftOut")->text().endsWith(QStringLiteral("\u00a0: 0")))
        << control<QLabel>(*timing, "leftOut")->text().toStdString();
    EXPECT_TRUE(control<QLabel>(*timing, "meaning")->text().contains(QStringLiteral("u(T)")));
    EXPECT_EQ(histogramBars(*timing), 1);
    EXPECT_EQ(labelsNamedOtherwise(*timing), QStringList());
}

// One window for the lesson: each click brings the same one to the front,
// and it follows the presses as they come, across « Remise à zéro ».
TEST_F(MainWindowTest, HandTimingWindowIsOneAndFollowsThePresses) {
    auto* button = window->findChild<QToolButton*>("handTimingButton");
    button->click();
    ASSERT_EQ(platform.shownWindows.size(), 1u);
    auto* timing = qobject_cast<HandTimingWindow*>(platform.shownWindows.back());
    ASSERT_NE(timing, nullptr);
    EXPECT_EQ(control<QListWidget>(*timing, "delays")->count(), 0);
    EXPECT_FALSE(control<QPushButton>(*timing, "clearButton")->isEnabled());

    timeTwice(app->lesson());
    EXPECT_EQ(control<QListWidget>(*timing, "delays")->count(), 4);
    EXPECT_EQ(statisticsRow(*timing, 2)[0], QStringLiteral("4"));
    EXPECT_EQ(histogramBars(*timing), 1);
    window->findChild<QPushButton*>("RAZ")->click();
    timeTwice(app->lesson());
    EXPECT_EQ(control<QListWidget>(*timing, "delays")->count(), 8);

    control<QPushButton>(*timing, "closeButton")->click();
    EXPECT_FALSE(timing->isVisible());
    button->click();
    button->click();
    ASSERT_EQ(platform.shownWindows.size(), 3u);
    EXPECT_EQ(platform.shownWindows[1], timing);
    EXPECT_EQ(platform.shownWindows[2], timing);
    EXPECT_EQ(window->findChildren<HandTimingWindow*>().size(), 1);
    EXPECT_TRUE(timing->isVisible());
}

// « Effacer » asks first, keeping the delays on « Non », and empties the
// lesson's list on « Oui ».
TEST_F(MainWindowTest, HandTimingWindowClearsOnlyWhenThePupilSaysSo) {
    timeTwice(app->lesson());
    window->findChild<QToolButton*>("handTimingButton")->click();
    auto* timing = qobject_cast<HandTimingWindow*>(platform.shownWindows.back());
    ASSERT_NE(timing, nullptr);
    ASSERT_TRUE(control<QPushButton>(*timing, "clearButton")->isEnabled());

    platform.answers = {ui::Answer::No};
    control<QPushButton>(*timing, "clearButton")->click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, ui::Icon::Question);
    EXPECT_EQ(platform.messages[0].text,
              QStringLiteral("Effacer vos 4 appuis chronométrés\u202f?"));
    EXPECT_EQ(platform.messages[0].defaultAnswer, ui::Answer::No);
    EXPECT_EQ(app->lesson().handTiming().delays().size(), 4u);
    EXPECT_EQ(control<QListWidget>(*timing, "delays")->count(), 4);

    platform.answers = {ui::Answer::Yes};
    control<QPushButton>(*timing, "clearButton")->click();
    EXPECT_TRUE(app->lesson().handTiming().delays().empty());
    EXPECT_EQ(control<QListWidget>(*timing, "delays")->count(), 0);
    EXPECT_EQ(statisticsRow(*timing, 2)[0], QStringLiteral("0"));
    EXPECT_TRUE(control<QLabel>(*timing, "meaning")
                    ->text()
                    .contains(QStringLiteral("au moins deux appuis")));
    EXPECT_TRUE(control<QChartView>(*timing, "histogram")->chart()->series().isEmpty());
    EXPECT_FALSE(control<QPushButton>(*timing, "clearButton")->isEnabled());
}
