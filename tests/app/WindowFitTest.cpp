// SPDX-License-Identifier: GPL-3.0-or-later
// Every secondary window lies on the screen, frame included, in the screen's
// own pixels. ctest runs these again on a 1280 x 1024 screen at 150 % and on a
// 1024 x 600 netbook screen at 100 %, and the laboratory's place on 1280 x
// 1024, 1366 x 768 and 1920 x 1080 screens at 100, 125 and 150 %.
#include <gtest/gtest.h>

#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <QDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "MainWindowFixture.h"
#include "app/WindowCommands.h"
#include "calculator/ComputingWindow.h"
#include "exercises/ExerciseCommands.h"
#include "laboratory/LaboratoryPlace.h"
#include "laboratory/LaboratoryWindow.h"
#include "lesson/Lesson.h"
#include "table/ArithmeticFillWindow.h"
#include "table/NumberFormatWindow.h"
#include "table/RowCountWindow.h"
#include "ui/PrinterSetupWindow.h"

namespace {

void expectOnScreen(QWidget& dialog, const char* name) {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog)) << name;
    const QScreen* screen = dialog.screen();
    EXPECT_TRUE(screen->availableGeometry().contains(dialog.frameGeometry()))
        << name << ": " << dialog.frameGeometry().width() << " x "
        << dialog.frameGeometry().height() << " at " << dialog.frameGeometry().x() << ", "
        << dialog.frameGeometry().y();
    const QPlatformWindow* native = dialog.windowHandle()->handle();
    const QRect pixels = native->geometry().marginsAdded(native->frameMargins());
    EXPECT_TRUE(screen->handle()->availableGeometry().contains(pixels))
        << name << " in screen pixels: " << pixels.width() << " x " << pixels.height();
    dialog.close();
}

}  // namespace

TEST_F(MainWindowTest, EverySecondaryWindowLiesOnTheScreen) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const struct {
        const char* name;
        std::function<void(LessonApplication&)> open;
    } cases[] = {
        {"modelling", [](LessonApplication& p) { p.windowCommands().showModelling(); }},
        {"graph", [](LessonApplication& p) { p.windowCommands().showGraph(); }},
        {"help", [](LessonApplication& p) { p.windowCommands().showUserGuide(); }},
        {"calculator", [](LessonApplication& p) { p.windowCommands().showCalculator(); }},
        {"printing", [](LessonApplication& p) { p.windowCommands().showPrintWindow(); }},
        {"angle", [](LessonApplication& p) { p.windowCommands().defineAngle(); }},
        {"open",
         [](LessonApplication& p) { p.window().findChild<QToolButton*>("Command2")->click(); }},
        {"save",
         [](LessonApplication& p) { p.window().findChild<QToolButton*>("Command11")->click(); }},
        {"exercise chooser", [](LessonApplication& p) { p.exerciseCommands().chooseExercise(); }},
        {"report", [](LessonApplication& p) { p.exerciseCommands().showReport(); }},
    };
    for (const auto& c : cases) {
        bool shown = false;
        platform.onModal = [&](QDialog& dialog) {
            shown = true;
            expectOnScreen(dialog, c.name);
        };
        c.open(*app);
        EXPECT_TRUE(shown) << c.name;
    }
    platform.onModal = nullptr;
    // The laboratory and « Mon chronométrage » are no modal windows: they stay
    // open beside the main one.
    app->laboratory().open();
    ASSERT_NE(app->laboratory().window(), nullptr);
    expectOnScreen(*app->laboratory().window(), "laboratory");
    window->findChild<QToolButton*>("handTimingButton")->click();
    ASSERT_FALSE(platform.shownWindows.empty());
    expectOnScreen(*platform.shownWindows.back(), "hand timing");
}

TEST_F(MainWindowTest, EveryTableAndPrinterWindowLiesOnTheScreen) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    NumberFormatWindow format(app->lesson().table(), window);
    expectOnScreen(format, "table format");
    ArithmeticFillWindow arithmetic(app->lesson().table(), platform, window);
    expectOnScreen(arithmetic, "column arithmetic");
    RowCountWindow rows(app->lesson().table(), window);
    expectOnScreen(rows, "row count");
    ComputingWindow progress(window);
    expectOnScreen(progress, "progress");
    ui::PrinterSetupWindow printer(app->printer(), window);
    expectOnScreen(printer, "printer set-up");
}

// With the laboratory open a pupil releases the pendulum, times it and stops
// it without moving a window: either the main window's scene, stopwatch and
// parameters stay in sight, or the laboratory's own controls are in sight in
// it (not scrolled away, on the screen) and do the work.
TEST_F(MainWindowTest, WithTheLaboratoryOpenThePendulumStaysAtHand) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    app->laboratory().open();
    LaboratoryWindow* lab = app->laboratory().window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lab));
    const QRect labFrame = lab->frameGeometry();
    const QRect screen = lab->screen()->availableGeometry();
    const auto onScreen = [&](const QWidget& w) {
        return QRect(w.mapToGlobal(QPoint(0, 0)), w.size());
    };
    bool mainInSight = true;
    for (const char* name : {"Picture1", "labelchro", "marret", "Image3"}) {
        auto* part = window->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(part, nullptr) << name;
        if (onScreen(*part).intersects(labFrame) || !screen.contains(onScreen(*part)))
            mainInSight = false;
    }
    // Where the screen holds both windows side by side, the main window moves
    // aside rather than hide under the laboratory.
    const QSize mainSize = window->frameGeometry().size();
    const QSize least = laboratory::kLeastFrame.expandedTo(lab->readableSize());
    if (screen.width() >= mainSize.width() + least.width() &&
        screen.height() >= std::max(mainSize.height(), least.height())) {
        EXPECT_TRUE(mainInSight) << "the laboratory at " << labFrame.x() << ", " << labFrame.y()
                                 << " hides the main window at " << window->frameGeometry().x()
                                 << ", " << window->frameGeometry().y();
        EXPECT_TRUE(screen.contains(window->frameGeometry()));
    }
    if (mainInSight)
        return;
    auto* viewport = lab->findChild<QScrollArea*>()->viewport();
    for (const char* name : {"scene", "releaseButton", "stopPendulumButton", "startStopButton"}) {
        auto* part = lab->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(part, nullptr) << name;
        EXPECT_TRUE(onScreen(*viewport).contains(onScreen(*part))) << name << " scrolled away";
        EXPECT_TRUE(screen.contains(onScreen(*part))) << name << " off the screen";
    }
    Lesson& lesson = app->lesson();
    lab->findChild<QPushButton*>(QStringLiteral("releaseButton"))->click();
    EXPECT_TRUE(lesson.setup().running());
    lab->findChild<QPushButton*>(QStringLiteral("startStopButton"))->click();
    EXPECT_TRUE(lesson.stopwatch().running);
    lab->findChild<QPushButton*>(QStringLiteral("stopPendulumButton"))->click();
    EXPECT_FALSE(lesson.setup().running());
}
