// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QXYSeries>
#include <functional>

#include "LabelNames.h"
#include "app/MainWindowFixture.h"
#include "app/WindowCommands.h"
#include "laboratory/EnergyBars.h"
#include "laboratory/LaboratoryWindow.h"
#include "laboratory/LiveCurves.h"
#include "laboratory/SeriesPanel.h"
#include "pendulum/PendulumState.h"
#include "pendulum/Planet.h"
#include "pendulum/TwinScene.h"

namespace {

// The main window with its laboratory open, the pendulum swinging from 20 degrees.
class LaboratoryWindowTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        window->show();
        app->laboratory().open();
        lab = app->laboratory().window();
        ASSERT_NE(lab, nullptr);
        lesson().setup().releaseAt(20 / pendulum::kDegreesPerRadian);
    }
    Lesson& lesson() { return app->lesson(); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            lesson().tick();
    }
    // The lines as drawn once the last tick's points are on them.
    double lastTime() const {
        lab->curves().flush();
        const QXYSeries& line = lab->curves().angleLine();
        return line.at(line.count() - 1).x();
    }
    LaboratoryWindow* lab = nullptr;
};

}  // namespace

TEST_F(MainWindowTest, TheLaboratoryOpensBesideTheMainWindowAndClosesWithIt) {
    window->show();
    auto* button = window->findChild<QToolButton*>(QStringLiteral("laboratoryButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->toolTip().isEmpty());
    EXPECT_FALSE(button->statusTip().isEmpty());
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
    ASSERT_EQ(platform.shownWindows.size(), 1u);
    QPointer<LaboratoryWindow> lab = app->laboratory().window();
    ASSERT_TRUE(lab);
    EXPECT_EQ(platform.shownWindows[0], lab.data());
    EXPECT_TRUE(lab->isVisible());
    EXPECT_FALSE(lab->isModal());
    EXPECT_TRUE(lab->isWindow());
    EXPECT_EQ(lab->windowTitle(), QStringLiteral("Laboratoire"));
    button->click();
    EXPECT_EQ(app->laboratory().window(), lab.data()) << "one laboratory, brought to the front";
    app.reset();
    EXPECT_TRUE(lab.isNull());
}

// The curves count simulated time since the release: in slow motion they move
// slower, in pause not at all, and a step adds one point.
TEST_F(LaboratoryWindowTest, CurvesFollowSimulatedTime) {
    ticks(50);
    EXPECT_NEAR(lastTime(), 3.0, 1e-9);
    auto* speed = lab->findChild<QComboBox*>(QStringLiteral("pace"));
    speed->setCurrentIndex(speed->findData(4));
    EXPECT_EQ(lesson().speedDivisor(), 4);
    ticks(40);
    EXPECT_NEAR(lastTime(), 3.6, 1e-9);
    auto* pause = lab->findChild<QPushButton*>(QStringLiteral("pauseButton"));
    pause->click();
    EXPECT_TRUE(lesson().paused());
    EXPECT_EQ(pause->text(), QStringLiteral("Reprendre"));
    lab->curves().flush();
    const int points = lab->curves().angleLine().count();
    ticks(30);
    lab->curves().flush();
    EXPECT_EQ(lab->curves().angleLine().count(), points);
    auto* step = lab->findChild<QPushButton*>(QStringLiteral("stepButton"));
    ASSERT_TRUE(step->isEnabled());
    step->click();
    lab->curves().flush();
    EXPECT_EQ(lab->curves().angleLine().count(), points + 1);
    EXPECT_NEAR(lastTime(), 3.62, 1e-9);
    const QXYSeries& angle = lab->curves().angleLine();
    EXPECT_NEAR(angle.at(angle.count() - 1).y(),
                lesson().setup().pendulum().angle * pendulum::kDegreesPerRadian, 1e-9);
}

// The last window of time always stays in sight, and not much more: the axis
// moves on by a quarter of the window, dropping the points that slid out. The
// phase portrait, drawn again when its tab is shown, holds the same stretch.
TEST_F(LaboratoryWindowTest, TheWindowOfTimeSlides) {
    lab->findChild<QSpinBox*>(QStringLiteral("shownDuration"))->setValue(10);
    for (int i = 0; i < 500; ++i) {
        lesson().tick();
        const double last = lastTime();
        const double first = lab->curves().angleLine().at(0).x();
        ASSERT_LE(first, std::max(0.0, last - 10) + 0.06 + 1e-9) << "tick " << i;
        ASSERT_GE(first, last - 12.5 - 0.06) << "tick " << i;
    }
    lab->curves().flush();
    const int points = lab->curves().angleLine().count();
    lab->curves().setCurrentIndex(1);
    EXPECT_EQ(lab->curves().phaseLine().count(), points);
    const QXYSeries& phase = lab->curves().phaseLine();
    EXPECT_NEAR(phase.at(points - 1).x(),
                lesson().setup().pendulum().angle * pendulum::kDegreesPerRadian, 1e-9);
    lesson().tick();
    lab->curves().flush();
    EXPECT_EQ(lab->curves().phaseLine().count(), points + 1);
}

// A wide window keeps a few hundred points, which Qt Charts can lay out at
// every tick, and still every turning point of the swing: the peaks drawn
// reach the amplitude.
TEST_F(LaboratoryWindowTest, AWideWindowKeepsFewPointsButEveryPeak) {
    lab->findChild<QSpinBox*>(QStringLiteral("shownDuration"))->setValue(60);
    ticks(1500);
    lab->curves().flush();
    const QXYSeries& angle = lab->curves().angleLine();
    EXPECT_LT(angle.count(), 400);
    EXPECT_GT(angle.count(), 200);
    double highest = 0;
    double lowest = 0;
    for (int i = 0; i < angle.count(); ++i) {
        highest = std::max(highest, angle.at(i).y());
        lowest = std::min(lowest, angle.at(i).y());
    }
    EXPECT_GT(highest, 19.0);
    EXPECT_LT(lowest, -19.0);
    EXPECT_NEAR(angle.at(angle.count() - 1).y(),
                lesson().setup().pendulum().angle * pendulum::kDegreesPerRadian, 1e-9);
}

TEST_F(LaboratoryWindowTest, FrictionMakesTheMechanicalEnergyFall) {
    lab->findChild<QDoubleSpinBox*>(QStringLiteral("friction"))->setValue(1);
    EXPECT_EQ(lesson().friction(), 1);
    EXPECT_TRUE(lesson().setup().running()) << "friction does not stop the swing";
    ticks(200);
    lab->curves().flush();
    const QXYSeries& energy = lab->curves().mechanicalLine();
    EXPECT_LT(energy.at(energy.count() - 1).y(), 0.01 * energy.at(0).y());
    EXPECT_NEAR(lab->energyBars().energies().mechanical(), energy.at(energy.count() - 1).y(),
                1e-12);
}

TEST_F(LaboratoryWindowTest, TheSecondPendulumSwingsBesideACopyOfTheFirst) {
    auto* group = lab->findChild<QGroupBox*>(QStringLiteral("secondPendulum"));
    group->setChecked(true);
    lab->findChild<QDoubleSpinBox*>(QStringLiteral("length2"))->setValue(0.5);
    lab->findChild<QSpinBox*>(QStringLiteral("angle2"))->setValue(-30);
    EXPECT_TRUE(lesson().secondPendulum().enabled());
    EXPECT_EQ(lesson().secondPendulum().lengthCm(), 50);
    lesson().setup().releaseAt(20 / pendulum::kDegreesPerRadian);
    ticks(1);
    const SecondPendulum& second = lesson().secondPendulum();
    ASSERT_TRUE(second.state().running);
    const QImage& scene = lab->scene();
    const double scale =
        pendulum::scaleFor(scene.size(), std::max<int>(lesson().setup().lengthCm(), 50));
    const auto at = [&](int index, const PendulumState& state, int mass) {
        return pendulum::place(scene.size(), index, state, mass, scale).sphere.toPoint();
    };
    EXPECT_EQ(scene.pixelColor(at(0, lesson().setup().pendulum(), lesson().setup().massPosition())),
              pendulum::kFirstColour);
    EXPECT_EQ(scene.pixelColor(at(1, second.state(), second.massPosition())),
              pendulum::kSecondColour);
    ticks(200);
    EXPECT_TRUE(lab->findChild<QLabel*>(QStringLiteral("period2"))->text().contains(u','));
    // The periods and the series' progress reach a screen reader as they show.
    EXPECT_EQ(labelsNamedOtherwise(*lab), QStringList());
}

// Nothing is written over the pupil's values without a yes: « Non » writes
// the series after them, « Annuler » writes nothing.
TEST_F(LaboratoryWindowTest, ASeriesAsksBeforeReplacingValues) {
    struct Case {
        const char* name;
        ui::Answer answer;
        bool started;
        bool kept;
    };
    const Case cases[] = {{"cancel", ui::Answer::Cancel, false, true},
                          {"no: after the rows", ui::Answer::No, true, true},
                          {"yes: the table replaced", ui::Answer::Yes, true, false}};
    for (const Case& c : cases) {
        lesson().table().resetTable();
        lesson().table().setCellText(3, 1, QStringLiteral("2,5"));
        platform.messages.clear();
        platform.answers = {c.answer};
        lab->seriesPanel().lengthsClicked();
        ASSERT_EQ(platform.messages.size(), 1u) << c.name;
        EXPECT_EQ(platform.messages[0].icon, ui::Icon::Question) << c.name;
        EXPECT_EQ(platform.messages[0].defaultAnswer, ui::Answer::No) << c.name;
        EXPECT_EQ(lab->seriesPanel().lengthSeries().active(), c.started) << c.name;
        for (int i = 0; i < 3000 && lab->seriesPanel().lengthSeries().active(); ++i)
            lesson().tick();
        EXPECT_FALSE(lab->seriesPanel().lengthSeries().active()) << c.name;
        EXPECT_EQ(lesson().table().cellText(3, 1) == QStringLiteral("2,5"), c.kept) << c.name;
        if (c.started) {
            EXPECT_EQ(lesson().table().cellText(c.kept ? 4 : 1, 0), QStringLiteral("0,2"))
                << c.name;
        }
    }
}

TEST_F(LaboratoryWindowTest, APlanThatCannotRunIsExplainedInFrench) {
    lab->findChild<QDoubleSpinBox*>(QStringLiteral("lengthTo"))->setValue(3);
    lab->seriesPanel().lengthsClicked();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, ui::Icon::Warning);
    EXPECT_TRUE(platform.messages[0].text.contains(QStringLiteral("1,80\u00a0m")));
    EXPECT_TRUE(platform.messages[0].text.contains(QStringLiteral("mât de 4\u00a0m")))
        << "the tall mast allows more";
    EXPECT_FALSE(lab->seriesPanel().lengthSeries().active());
}

// On Planète X the energies in joules would give g away (Ep = m·g·h): the bars
// and the energy curves keep their shapes without values; back on the Earth
// the joules come back.
TEST_F(LaboratoryWindowTest, PlanetXHidesTheJoules) {
    ASSERT_TRUE(lab->energyBars().joulesShown());
    ASSERT_TRUE(lab->curves().energyValuesShown());
    lesson().setup().changePlanetCode(427);
    lesson().setup().changePlace(kPlanetXIndex);
    EXPECT_FALSE(lab->energyBars().joulesShown());
    EXPECT_FALSE(lab->curves().energyValuesShown());
    lesson().setup().changePlace(0);
    EXPECT_TRUE(lab->energyBars().joulesShown());
    EXPECT_TRUE(lab->curves().energyValuesShown());
}

// One instant is one vertical line through θ(t), ω(t) and the energies,
// whatever the width of each chart's labels, at any width of the window.
TEST_F(LaboratoryWindowTest, TheTimeChartsShareOneTimeAxisOnScreen) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lab));
    ticks(300);
    LiveCurves& curves = lab->curves();
    curves.flush();
    const auto positions = [&](double t) {
        QList<int> xs;
        for (QChartView* view :
             {&curves.angleView(), &curves.velocityView(), &curves.energyView()}) {
            const QPointF at = view->chart()->mapToPosition(QPointF(t, 0));
            xs << view->mapTo(&curves.timePlots(), at.toPoint()).x();
        }
        return xs;
    };
    const auto lined = [&] {
        for (double t : {5.0, 12.5, 20.0}) {
            const QList<int> xs = positions(t);
            if (xs[1] != xs[0] || xs[2] != xs[0])
                return false;
        }
        return true;
    };
    for (int width : {1180, 1500}) {
        lab->resize(width, 700);
        // The charts lay themselves out in turn, as the events come.
        EXPECT_TRUE(QTest::qWaitFor(lined, 2000))
            << "at a width of " << width << ", t = 12,5 s at x = " << positions(12.5)[0] << ", "
            << positions(12.5)[1] << " and " << positions(12.5)[2];
    }
}

// The laboratory has what a pupil needs of the pendulum when it covers the
// main window: the release, the stop and the stopwatch.
TEST_F(LaboratoryWindowTest, ReleasesStopsAndTimesThePendulumItself) {
    lesson().setup().stop();
    lab->findChild<QSpinBox*>(QStringLiteral("releaseAngle"))->setValue(15);
    lab->findChild<QPushButton*>(QStringLiteral("releaseButton"))->click();
    ASSERT_TRUE(lesson().setup().running());
    EXPECT_NEAR(lesson().setup().pendulum().angle * pendulum::kDegreesPerRadian, 15, 1e-3);
    auto* startStop = lab->findChild<QPushButton*>(QStringLiteral("startStopButton"));
    startStop->click();
    EXPECT_TRUE(lesson().stopwatch().running);
    EXPECT_EQ(startStop->text(), QStringLiteral("Arrêt"));
    ticks(10);
    EXPECT_TRUE(lab->findChild<QLabel*>(QStringLiteral("stopwatchReading"))->text().contains(u','));
    startStop->click();
    EXPECT_FALSE(lesson().stopwatch().running);
    EXPECT_EQ(startStop->text(), QStringLiteral("Marche"));
    lab->findChild<QPushButton*>(QStringLiteral("stopPendulumButton"))->click();
    EXPECT_FALSE(lesson().setup().running());
}

// The curves show the current swing from its release, t counted from it,
// with no hole, whatever the window shown and whether the laboratory was open.
TEST_F(MainWindowTest, TheCurvesKeepTheSwingFromItsRelease) {
    window->show();
    Lesson& lesson = app->lesson();
    const auto ticks = [&](int n) {
        for (int i = 0; i < n; ++i)
            lesson.tick();
    };
    const struct {
        const char* name;
        std::function<void(LaboratoryWindow&)> act;
        int window;
    } cases[] = {
        {"opened during the swing", [](LaboratoryWindow&) {}, 20},
        {"window widened from 20 to 60 s",
         [](LaboratoryWindow& lab) {
             lab.findChild<QSpinBox*>(QStringLiteral("shownDuration"))->setValue(60);
         },
         60},
        {"closed, then opened again",
         [&](LaboratoryWindow& lab) {
             lab.close();
             ticks(300);
             app->laboratory().open();
         },
         20},
    };
    for (const auto& c : cases) {
        ticks(100);  // a swing that began before
        lesson.setup().releaseAt(20 / pendulum::kDegreesPerRadian);
        const qint64 releasedMs = lesson.simulatedMs();
        ticks(800);  // 48 s
        app->laboratory().open();
        LaboratoryWindow& lab = *app->laboratory().window();
        lab.findChild<QSpinBox*>(QStringLiteral("shownDuration"))->setValue(20);
        c.act(lab);
        ticks(1);
        lab.curves().flush();
        const QXYSeries& angle = lab.curves().angleLine();
        ASSERT_GT(angle.count(), 2) << c.name;
        const double last = (lesson.simulatedMs() - releasedMs) / 1000.0;
        EXPECT_NEAR(angle.at(angle.count() - 1).x(), last, 1e-9) << c.name;
        EXPECT_LE(angle.at(0).x(), std::max(0.0, last - c.window) + 0.06 + 1e-9) << c.name;
        double gap = 0;
        for (int i = 1; i < angle.count(); ++i)
            gap = std::max(gap, angle.at(i).x() - angle.at(i - 1).x());
        EXPECT_LT(gap, c.window * 1.25 / LiveCurves::kPointsPerSpan + 0.07) << c.name;
        lab.close();
    }
}

// While a series of lengths runs, the period line shows its last measure, and
// the panel keeps its place when the button becomes « Arrêter ».
TEST_F(LaboratoryWindowTest, ASeriesOfLengthsShowsItsLastPeriodInPlace) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lab));
    auto* button = lab->findChild<QPushButton*>(QStringLiteral("lengthSeries"));
    auto* progress = lab->findChild<QWidget*>(QStringLiteral("progress"));
    EXPECT_FALSE(progress->isVisible()) << "no empty bar before a series";
    const QRect place = button->geometry();
    lab->seriesPanel().lengthsClicked();
    ASSERT_TRUE(lab->seriesPanel().lengthSeries().active());
    QApplication::processEvents();
    EXPECT_EQ(button->text(), QStringLiteral("Arrêter"));
    EXPECT_EQ(button->geometry(), place);
    EXPECT_TRUE(progress->isVisible());
    for (int i = 0; i < 3000 && lab->seriesPanel().lengthSeries().done() < 2; ++i)
        lesson().tick();
    ASSERT_TRUE(lab->seriesPanel().lengthSeries().active());
    EXPECT_TRUE(lab->findChild<QLabel*>(QStringLiteral("period1"))->text().contains(u','));
    lab->seriesPanel().lengthsClicked();
}

// Over the curves, on screen and in the copy, each pendulum is named with its
// length, mass, place and friction.
TEST_F(LaboratoryWindowTest, TheLegendNamesEachPendulum) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lab));
    const struct {
        const char* name;
        bool second;
        double friction;
        QStringList legend;
    } cases[] = {
        {"one pendulum, no friction",
         false,
         0,
         {QStringLiteral(
             "Pendule 1\u00a0: L\u00a0=\u00a01,50\u00a0m\u00a0; m\u00a0=\u00a01\u00a0kg\u00a0; "
             "Terre\u00a0; sans frottement")}},
        {"two pendulums with friction",
         true,
         0.1,
         {QStringLiteral(
              "Pendule 1\u00a0: L\u00a0=\u00a01,50\u00a0m\u00a0; m\u00a0=\u00a01\u00a0kg\u00a0; "
              "Terre\u00a0; frottement fluide γ\u00a0=\u00a00,1\u00a0s⁻¹"),
          QStringLiteral(
              "Pendule 2 (tirets sur ω et les énergies)\u00a0: L\u00a0=\u00a00,50\u00a0m\u00a0; "
              "m\u00a0=\u00a02\u00a0kg\u00a0; Terre\u00a0; frottement fluide "
              "γ\u00a0=\u00a00,1\u00a0s⁻¹")}},
    };
    for (const auto& c : cases) {
        lab->findChild<QGroupBox*>(QStringLiteral("secondPendulum"))->setChecked(c.second);
        lab->findChild<QDoubleSpinBox*>(QStringLiteral("length2"))->setValue(0.5);
        auto* mass = lab->findChild<QComboBox*>(QStringLiteral("mass2"));
        mass->setCurrentIndex(mass->findData(3));
        lab->findChild<QDoubleSpinBox*>(QStringLiteral("friction"))->setValue(c.friction);
        EXPECT_EQ(lab->curves().legend(), c.legend) << c.name;
        // The copy is the tab as shown: the legend's first line is in it, in
        // the first pendulum's colour.
        QApplication::processEvents();
        auto* line = lab->curves().timePlots().findChild<QLabel*>(QStringLiteral("legend1"));
        ASSERT_TRUE(line->isVisible()) << c.name;
        const QImage copy = lab->curves().picture();
        const QRect at(line->mapTo(&lab->curves().timePlots(), QPoint(0, 0)), line->size());
        bool inked = false;
        for (int x = at.left(); x < at.right() && !inked; ++x)
            for (int y = at.top(); y < at.bottom() && !inked; ++y)
                inked = copy.pixelColor(x * copy.width() / lab->curves().timePlots().width(),
                                        y * copy.height() / lab->curves().timePlots().height()) !=
                        QColor(Qt::white);
        EXPECT_TRUE(inked) << c.name << ": the legend is in the copy";
    }
}
