// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "app/LiveZoom.h"
#include "app/ZoomShortcuts.h"

// The keys choose the size for the screen the window is on, apply it at once
// and say so.
TEST(ZoomShortcuts, KeysApplyTheChoiceAndKeepItForTheNextStart) {
    // The settings file sits in a temporary directory, so each run starts with no stored percent
    // and the file goes when the directory does.
    QTemporaryDir dir;
    QSettings settings(dir.filePath("Tavorin.conf"), QSettings::IniFormat);
    QWidget window;
    window.show();
    // The window has to be exposed first, so that window.screen() and devicePixelRatioF() describe
    // a real screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QScreen* screen = window.screen();
    // normal is the ratio before any zoom; the later checks compare the window's ratio with
    // multiples of it.
    const qreal normal = window.devicePixelRatioF();
    QString status;
    // The shortcuts object is made with new and is not deleted here. The final true, set against
    // the false of the next test, is the case in which a choice changes the window's ratio at
    // once.
    new ZoomShortcuts(
        window, settings, {}, [&status](const QString& text) { status = text; }, true);
    // chosen reads back the stored percent for this window's screen, and gives 100 when that
    // screen has nothing stored.
    const auto chosen = [&] { return app::stored(settings).value(screen->name(), 100); };

    QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
    // The expected step comes from the same zoomIn the shortcut uses, because how far 100 % can
    // grow depends on the size of the screen the test runs on.
    const app::Step step = app::zoomIn(100, screen->availableGeometry().size(), 100);
    EXPECT_EQ(chosen(), step.percent);
    EXPECT_EQ(status, app::appliedText(step.percent, step.limited));

    // With 200 stored, Ctrl+- steps down one size, 200 to 150, as smaller() does in the zoom
    // tests.
    app::store(settings, {{screen->name(), 200}});
    QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(chosen(), 150);
    // At 150 % the ratio must already be 1.5 times the normal one, with no restart.
    EXPECT_EQ(window.devicePixelRatioF(), normal * 1.5) << "applied at once";
    EXPECT_EQ(status, QStringLiteral("Agrandissement à 150\u00a0%\u00a0: Tavorin le gardera aux "
                                     "prochains démarrages."));
    // Ctrl+0 goes straight back to 100 % and to the normal ratio, whatever was stored.
    QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(chosen(), 100);
    EXPECT_EQ(window.devicePixelRatioF(), normal);

    // On a French keyboard: = for +, à for 0.
    app::store(settings, {{screen->name(), 150}});
    // À is where 0 sits on that keyboard, so from 150 it also resets to 100.
    QTest::keyClick(&window, Qt::Key_Agrave, Qt::ControlModifier);
    EXPECT_EQ(chosen(), 100);
    QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(chosen(), step.percent);
    // The keypad's - too.
    app::store(settings, {{screen->name(), 150}});
    // The keypad flag marks the same minus key; from 150 it steps down to 125.
    QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(chosen(), 125);
    // Puts the screen back to 100 % so the tests that follow see the normal ratio.
    app::applyNow(*screen, 100);
}

// With Qt's scale factors set by the user, a choice waits for the next start.
TEST(ZoomShortcuts, UsersOwnFactorsKeepTheChoiceForTheNextStart) {
    QTemporaryDir dir;
    QSettings settings(dir.filePath("Tavorin.conf"), QSettings::IniFormat);
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const qreal normal = window.devicePixelRatioF();
    QString status;
    // Unlike the test above, the final argument is false: the choice is stored but not applied
    // now.
    new ZoomShortcuts(
        window, settings, {}, [&status](const QString& text) { status = text; }, false);
    app::store(settings, {{window.screen()->name(), 200}});
    QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
    // The ratio is unchanged even though the stored percent went from 200 to 150.
    EXPECT_EQ(window.devicePixelRatioF(), normal);
    EXPECT_EQ(status, QStringLiteral("Agrandissement à 150\u00a0%\u00a0: il s'appliquera au "
                                     "prochain démarrage de Tavorin."));
}
