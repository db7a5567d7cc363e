// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "Controls.h"
#include "LabelNames.h"
#include "MainWindowFixture.h"
#include "pendulum/PeriodPanel.h"

// The meter under the stopwatch: shown by its check box over the foot of the
// text area, it follows the swing tick by tick and notes the length and the
// period into the table, and neither the stopwatch nor the pendulum feels it.
TEST_F(MainWindowTest, PeriodMeterFollowsTheSwingAndNotesIntoTheTable) {
    PeriodPanel* panel = window->findChild<PeriodPanel*>("periodPanel");
    EXPECT_FALSE(panel->isVisibleTo(window));
    EXPECT_EQ(window->findChild<QCheckBox*>("periodCheck")->text(),
              QStringLiteral("Mesurer la période"));
    const int textHeight = window->findChild<QTextEdit*>("supertext")->height();
    window->findChild<QCheckBox*>("periodCheck")->click();
    EXPECT_TRUE(panel->isVisibleTo(window));
    EXPECT_EQ(window->findChild<QTextEdit*>("supertext")->geometry().bottom() + 1,
              panel->geometry().top());
    EXPECT_EQ(panel->geometry().bottom(),
              window->findChild<QTextEdit*>("supertext")->y() + textHeight - 1);

    control<QPushButton>(*panel, "Noter")->click();
    ASSERT_EQ(platform.messages.size(), 1u) << "nothing measured yet";
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Noter la période"));

    ASSERT_TRUE(app->lesson().setup().releaseAt(20 / 57.296));
    for (int i = 0; i < 100; ++i)
        app->lesson().tick();
    EXPECT_TRUE(control<QLabel>(*panel, "Labelperiode")
                    ->text()
                    .startsWith(QStringLiteral("Période\u00a0: 2,4")))
        << control<QLabel>(*panel, "Labelperiode")->text().toStdString();
    EXPECT_EQ(control<QLabel>(*panel, "Labelnombre")->text(),
              QStringLiteral("Périodes comptées\u00a0: 1"));
    EXPECT_EQ(labelsNamedOtherwise(*panel), QStringList());
    EXPECT_EQ(app->lesson().stopwatch().elapsedMs, 0) << "the stopwatch was not started";
    EXPECT_EQ(window->findChild<ReadoutLabel*>("labelchro")->text(), QStringLiteral("0"));

    // The columns computed from the noted ones get the new row as well.
    app->lesson().table().setFormula(2, QStringLiteral("C2 ^ 2"));
    app->lesson().table().setFormula(4, QStringLiteral("C4 + 1"));  // C4 is blank: no value
    EXPECT_EQ(control<QPushButton>(*panel, "Noter")->text(), QStringLiteral("Noter dans C2"));
    control<QPushButton>(*panel, "Noter")->click();
    EXPECT_EQ(app->lesson().table().cellText(1, 0), QStringLiteral("1,5"));
    EXPECT_TRUE(app->lesson().table().cellText(1, 1).startsWith(QStringLiteral("2,4")));
    EXPECT_TRUE(app->lesson().table().cellText(1, 2).startsWith(QStringLiteral("6,")))
        << app->lesson().table().cellText(1, 2).toStdString();
    EXPECT_EQ(app->lesson().table().cellText(1, 4), QString());
    EXPECT_EQ(app->lesson().table().cellText(0, 1), QStringLiteral("T (s)"));
    EXPECT_TRUE(app->lesson().setup().running());

    // Stopped, the meter shows nothing rather than the swing that is over.
    app->lesson().setup().stop();
    app->lesson().tick();
    EXPECT_EQ(control<QLabel>(*panel, "Labelperiode")->text(), QStringLiteral("Période\u00a0: —"));
    EXPECT_EQ(control<QLabel>(*panel, "Labelnombre")->text(),
              QStringLiteral("Périodes comptées\u00a0: 0"));

    // Released again before any tick saw it at rest: counted afresh all the same.
    ASSERT_TRUE(app->lesson().setup().releaseAt(20 / 57.296));
    for (int i = 0; i < 100; ++i)
        app->lesson().tick();
    app->lesson().setup().stop();
    ASSERT_TRUE(app->lesson().setup().releaseAt(20 / 57.296));
    EXPECT_EQ(control<QLabel>(*panel, "Labelnombre")->text(),
              QStringLiteral("Périodes comptées\u00a0: 0"));
    for (int i = 0; i < 60; ++i)
        app->lesson().tick();
    EXPECT_EQ(control<QLabel>(*panel, "Labelnombre")->text(),
              QStringLiteral("Périodes comptées\u00a0: 0"));

    window->findChild<QCheckBox*>("periodCheck")->click();
    EXPECT_FALSE(panel->isVisibleTo(window));
    EXPECT_EQ(window->findChild<QTextEdit*>("supertext")->height(), textHeight);
}
