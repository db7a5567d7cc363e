#include <gtest/gtest.h>

#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "app/ZoomShortcuts.h"

// The keys choose the size for the screen the window is on and say so.
TEST(ZoomShortcuts, KeysKeepTheChoiceForTheNextStart) {
    QTemporaryDir dir;
    QSettings settings(dir.filePath("Tavorin.conf"), QSettings::IniFormat);
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QScreen* screen = window.screen();
    QString status;
    new ZoomShortcuts(window, settings, {}, [&status](const QString& text) { status = text; });
    const auto chosen = [&] { return zoom::stored(settings).value(screen->name(), 100); };

    QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
    const zoom::Step step = zoom::zoomIn(100, screen->availableGeometry().size(), 100);
    EXPECT_EQ(chosen(), step.percent);
    EXPECT_EQ(status, zoom::choiceText(step.percent, 100, step.limited));

    settings.setValue("agrandissement/size", 1);
    settings.setValue("agrandissement/1/ecran", screen->name());
    settings.setValue("agrandissement/1/pourcentage", 200);
    QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(chosen(), 150);
    EXPECT_EQ(status, QStringLiteral("Agrandissement à 150\u00a0%\u00a0: il s'appliquera au "
                                     "prochain démarrage de Tavorin."));
    QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(chosen(), 100);
    EXPECT_EQ(status,
              QStringLiteral("Agrandissement à 100\u00a0%\u00a0: c'est l'affichage actuel."));

    // On a French keyboard: = for +, à for 0.
    settings.setValue("agrandissement/size", 1);
    settings.setValue("agrandissement/1/pourcentage", 150);
    QTest::keyClick(&window, Qt::Key_Agrave, Qt::ControlModifier);
    EXPECT_EQ(chosen(), 100);
    QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(chosen(), step.percent);
    // The keypad's - too.
    zoom::store(settings, {{screen->name(), 150}});
    QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(chosen(), 125);
}
