// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>

#include "app/MainWindowFixture.h"
#include "app/WindowCommands.h"
#include "laboratory/LaboratoryWindow.h"
#include "laboratory/SeriesPanel.h"
#include "pendulum/PendulumState.h"
#include "pendulum/Planet.h"

namespace {

class SeriesReplaceTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        window->show();
        app->laboratory().open();
        ASSERT_NE(app->laboratory().window(), nullptr);
        lesson().setup().releaseAt(20 / pendulum::kDegreesPerRadian);
    }
    Lesson& lesson() { return app->lesson(); }
    SeriesPanel& panel() { return app->laboratory().window()->seriesPanel(); }
    void runWhile(const std::function<bool()>& active) {
        for (int i = 0; i < 20000 && active(); ++i)
            lesson().tick();
    }
};

}  // namespace

// A length series over a θ(t) recording, replaced on yes: the recording's
// titles and its rows beyond the series are gone, so that no graph mixes them.
TEST_F(SeriesReplaceTest, ReplacingARecordingReplacesItsTitlesAndEveryRow) {
    panel().recordClicked();
    runWhile([&] { return panel().recording().active(); });
    ASSERT_EQ(lesson().table().cellText(100, 0).isEmpty(), false);
    ASSERT_EQ(lesson().table().cellText(0, 1), QStringLiteral("θ (°)"));
    lesson().table().setFormula(4, QStringLiteral("C2 * 2"));

    platform.answers = {ui::Answer::Yes};
    panel().lengthsClicked();
    ASSERT_EQ(platform.messages.size(), 1u) << "one question, whose yes replaces the table";
    EXPECT_EQ(platform.messages[0].defaultAnswer, ui::Answer::No);
    runWhile([&] { return panel().lengthSeries().active(); });
    const ValueTable& t = lesson().table();
    EXPECT_EQ(t.cellText(0, 0), QStringLiteral("L (m)"));
    EXPECT_EQ(t.cellText(0, 1), QStringLiteral("T (s)"));
    EXPECT_EQ(t.cellText(0, 2), QStringLiteral("C3"));
    EXPECT_TRUE(t.formula(4).isEmpty());
    EXPECT_EQ(t.cellText(9, 0), QStringLiteral("1,8"));
    for (int row = 1; row < t.rowCount(); ++row)
        EXPECT_TRUE(t.cellText(row, 2).isEmpty() && t.cellText(row, 4).isEmpty()) << row;
    EXPECT_LE(t.rowCount(), 11);
}

// In the length exercise every column means something: a recording has no
// column for θ and ω, and only a yes lets it replace the table.
TEST_F(SeriesReplaceTest, ARecordingWithNoColumnForItsQuantitiesAsksToReplaceTheTable) {
    ValueTable& t = lesson().table();
    const char* titles[] = {"L (m)", "10 T (s)", "T (s)", "T² (s²)"};
    for (int c = 0; c < 4; ++c)
        t.setCellText(0, c, QString::fromUtf8(titles[c]));
    t.setCellText(1, 0, QStringLiteral("0,2"));
    EXPECT_EQ(
        app->laboratory().window()->findChild<QLabel*>(QStringLiteral("thetaColumns"))->text(),
        QStringLiteral("t, θ, ω dans C5, ?, ?"));
    platform.answers = {ui::Answer::No};
    panel().recordClicked();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].defaultAnswer, ui::Answer::No);
    EXPECT_FALSE(panel().recording().active());
    EXPECT_EQ(t.cellText(0, 4), QStringLiteral("C5"));
    EXPECT_EQ(t.cellText(1, 0), QStringLiteral("0,2"));

    platform.answers = {ui::Answer::Yes};
    panel().recordClicked();
    EXPECT_TRUE(panel().recording().active());
    EXPECT_EQ(t.cellText(0, 0), QStringLiteral("t (s)"));
    EXPECT_EQ(t.cellText(0, 3), QStringLiteral("C4"));
}

// « Énergies en fonction du temps » writes t, Ec, Epp and Em into the four
// columns titled for them, stops on a second click, and on Planète X says
// why it records nothing.
TEST_F(SeriesReplaceTest, RecordsTheEnergiesIntoTheirColumnsButNotOnPlanetX) {
    auto* columns = app->laboratory().window()->findChild<QLabel*>(QStringLiteral("energyColumns"));
    EXPECT_EQ(columns->text(), QStringLiteral("t, Ec, Epp, Em dans C1, C2, C3, C4"));
    panel().energiesClicked();
    ASSERT_TRUE(panel().energyRecording().active());
    EXPECT_TRUE(platform.messages.empty());
    for (int i = 0; i < 20; ++i)
        lesson().tick();
    panel().energiesClicked();
    EXPECT_FALSE(panel().energyRecording().active());
    const ValueTable& t = lesson().table();
    const char* titles[] = {"t (s)", "Ec (J)", "Epp (J)", "Em (J)", "C5"};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(t.cellText(0, c), QString::fromUtf8(titles[c])) << c;
    const int rows = panel().energyRecording().rowsWritten();
    EXPECT_GT(rows, 10);
    EXPECT_FALSE(t.cellText(rows, 3).isEmpty());
    EXPECT_TRUE(t.cellText(1, 4).isEmpty());

    lesson().table().resetTable();
    lesson().setup().changePlanetCode(2026);
    lesson().setup().changePlace(kPlanetXIndex);
    panel().energiesClicked();
    EXPECT_FALSE(panel().energyRecording().active());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, lesson::energyPlaceProblem(lesson()));
    EXPECT_TRUE(lesson().table().cellText(1, 0).isEmpty());
}
