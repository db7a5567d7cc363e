// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <qpa/qplatformbackingstore.h>
#include <qpa/qplatformwindow.h>
#include <QBackingStore>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "MainWindowFixture.h"
#include "app/LiveZoom.h"
#include "app/PendulumStage.h"
#include "pendulum/PendulumView.h"

namespace {

// Back to 100 % whatever a test did, for the tests after it.
struct NormalSize {
    QScreen& screen;
    ~NormalSize() { app::applyNow(screen, 100); }
};

QSize screenPixels(QWidget& window) {
    return window.windowHandle()->handle()->geometry().size();
}

}  // namespace

// A running window is drawn at the new size at once: its picture on the
// screen holds 1.5 times the pixels (sharp), not the old ones enlarged.
TEST(LiveZoom, ARunningWindowGrowsAndStaysSharp) {
    QWidget window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    NormalSize normal{*window.screen()};
    const qreal start = window.devicePixelRatioF();

    app::applyNow(*window.screen(), 150);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.size(), QSize(200, 100)) << "the same size in the program's pixels";
    EXPECT_EQ(window.devicePixelRatioF(), 1.5);
    EXPECT_EQ(screenPixels(window), QSize(300, 150));
    window.repaint();
    const QImage shown = window.backingStore()->handle()->toImage();
    EXPECT_EQ(shown.size(), QSize(300, 150)) << "painted at the screen's pixels";
    EXPECT_EQ(window.grab().size(), QSize(300, 150));

    app::applyNow(*window.screen(), 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.devicePixelRatioF(), start);
    EXPECT_EQ(screenPixels(window), QSize(200, 100));
}

// The main window and the swing follow: the scene is drawn anew at the ratio.
TEST_F(MainWindowTest, TheSceneIsDrawnAnewAtTheNewSize) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    NormalSize normal{*window->screen()};
    app::applyNow(*window->screen(), 125);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window->pendulumStage().scene().pixelRatio() == 1.25; }));
    EXPECT_EQ(window->findChild<ReadoutLabel*>("Labelangle")->text(), QStringLiteral("0°"))
        << "the reading is kept";
    ASSERT_TRUE(app->lesson().setup().releaseAt(1.2));
    for (int tick = 0; tick < 5; ++tick)
        app->lesson().tick();
    window->repaint();
    const QImage shown = window->findChild<PendulumView*>("Picture1")
                             ->grab()
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, window->pendulumStage().scene().picture());
}
