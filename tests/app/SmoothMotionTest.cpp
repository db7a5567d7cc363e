// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include "Controls.h"
#include "MainWindowFixture.h"
#include "app/PendulumStage.h"
#include "app/SmoothMotion.h"

namespace {

// A second window swinging without « Animation fluide », tick for tick.
struct Plain {
    ScriptedPlatform platform;
    LessonApplication program{platform};
    MainWindow& window = program.window();
};

// The picture menu's « Animation fluide ».
QAction* pictureMenuChoice(MainWindow& window) {
    for (QAction* action : control<QMenu>(window, "pictureMenu")->actions())
        if (action->objectName() == QStringLiteral("animationFluide"))
            return action;
    return nullptr;
}

}  // namespace

// With it on, a tick changes every number as before but leaves the picture to
// the frames between ticks, which reach the tick's own picture at its end; the
// numbers are shown with the next frame.
TEST_F(MainWindowTest, SmoothMotionDrawsBetweenTicksAndChangesNoNumber) {
    EXPECT_FALSE(window->pendulumStage().smoothMotion().isOn()) << "off unless chosen";
    Plain plain;
    window->pendulumStage().smoothMotion().setOn(true);
    for (LessonApplication* program : {app.get(), &plain.program}) {
        ASSERT_TRUE(program->lesson().setup().releaseAt(1.0));
        program->lesson().toggleStopwatch();
    }
    for (int tick = 0; tick < 12; ++tick) {
        const QImage before = window->pendulumStage().scene().picture();
        app->lesson().tick();
        plain.program.lesson().tick();
        EXPECT_EQ(window->pendulumStage().scene().picture(), before)
            << "a tick draws nothing itself";
        EXPECT_EQ(app->lesson().setup().pendulum().angle,
                  plain.program.lesson().setup().pendulum().angle);
        window->pendulumStage().smoothMotion().drawBetweenTicks(0.5);
        // The tick's readings are shown with the next frame.
        EXPECT_EQ(window->findChild<ReadoutLabel*>("labelchro")->text(),
                  plain.window.findChild<ReadoutLabel*>("labelchro")->text());
        EXPECT_EQ(window->findChild<ReadoutLabel*>("Labelangle")->text(),
                  plain.window.findChild<ReadoutLabel*>("Labelangle")->text());
        if (tick > 0) {
            EXPECT_NE(window->pendulumStage().scene().picture(), before) << tick;
            EXPECT_NE(window->pendulumStage().scene().picture(),
                      plain.window.pendulumStage().scene().picture())
                << tick;
        }
        window->pendulumStage().smoothMotion().drawBetweenTicks(1.0);
        ASSERT_EQ(window->pendulumStage().scene().picture(),
                  plain.window.pendulumStage().scene().picture())
            << tick;
    }
    // A reset waits for the frame as well, and is not undone by a waiting count.
    app->lesson().tick();
    app->lesson().resetStopwatch();
    window->pendulumStage().smoothMotion().drawBetweenTicks(0.25);
    EXPECT_EQ(window->findChild<ReadoutLabel*>("labelchro")->text(), QStringLiteral("0"));
    // Off again: the last tick at once, then a drawing at every tick.
    plain.program.lesson().tick();
    plain.program.lesson().resetStopwatch();
    window->pendulumStage().smoothMotion().setOn(false);
    app->lesson().tick();
    plain.program.lesson().tick();
    EXPECT_EQ(window->pendulumStage().scene().picture(),
              plain.window.pendulumStage().scene().picture());
    EXPECT_EQ(window->findChild<ReadoutLabel*>("labelchro")->text(),
              plain.window.findChild<ReadoutLabel*>("labelchro")->text());
}

// The choice is in the picture's menu and is remembered for the next start.
TEST(SmoothMotion, TheChoiceIsRemembered) {
    QTemporaryDir dir;
    QSettings settings(dir.filePath("Tavorin.conf"), QSettings::IniFormat);
    ScriptedPlatform platform;
    LessonApplication::Options options;
    options.settings = &settings;
    {
        LessonApplication program(platform, options);
        MainWindow& window = program.window();
        QAction* choice = pictureMenuChoice(window);
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->text(), QStringLiteral("Animation fluide"));
        EXPECT_FALSE(choice->isChecked());
        choice->trigger();
        EXPECT_TRUE(window.pendulumStage().smoothMotion().isOn());
    }
    EXPECT_TRUE(settings.value("animationFluide").toBool());
    LessonApplication again(platform, options);
    EXPECT_TRUE(again.window().pendulumStage().smoothMotion().isOn());
}
