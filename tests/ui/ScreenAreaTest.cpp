// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ui/ScreenArea.h"

// Each case gives a window, its frame margins, the screen's available area and a device pixel
// ratio, with the rectangle keptOnScreen must return.
TEST(ScreenArea, AWindowIsShrunkAndMovedOntoTheFreeArea) {
    const QMargins none;
    const QMargins decorations(4, 28, 4, 4);
    const struct {
        const char* name;
        QRect window;
        QMargins frame;
        QRect available;
        qreal ratio;
        QRect kept;
    } cases[] = {
        {"already inside",
         {100, 100, 400, 300},
         decorations,
         {0, 0, 1280, 994},
         1,
         {100, 100, 400, 300}},
        {"help at 150 % on 1280 x 1024",
         {0, 0, 1180, 780},
         none,
         {0, 0, 853, 683},
         1.5,
         {0, 0, 852, 682}},
        {"modelling on a netbook",
         {30, 10, 960, 660},
         decorations,
         {0, 0, 1024, 570},
         1,
         {30, 28, 960, 538}},
        {"off the right edge",
         {900, 500, 300, 60},
         none,
         {0, 0, 1024, 600},
         1,
         {724, 500, 300, 60}},
        {"over a panel at the top",
         {10, 0, 300, 200},
         decorations,
         {0, 30, 1280, 994},
         2,
         {10, 58, 300, 200}},
    };
    // "off the right edge": the window spans 900 to 1200 on a 1024-wide area and is moved to x =
    // 1024 - 300 = 724. "netbook": under a 28-pixel title bar the top goes from 10 to 28 and the
    // height to 570 - 28 - 4 = 538.
    for (const auto& c : cases)
        EXPECT_EQ(ui::keptOnScreen(c.window, c.frame, c.available, c.ratio), c.kept) << c.name;
}

// From 100 to 150 % on 1280 x 1024: the main window keeps its size and its
// centre stays at the middle of the screen.
TEST(ScreenArea, AZoomedWindowKeepsItsSizeAndCentre) {
    // The window is centred on the 1280 x 1024 screen at ratio 1, (240 + 400, 212 + 300) = (640,
    // 512); at ratio 1.5 it must keep 800 x 600 and be centred near (426.7, 341.3).
    const QRect zoomed =
        ui::rezoomedWindow({240, 212, 800, 600}, {}, {0, 0, 1280, 1024}, 1, {0, 0, 853, 683}, 1.5);
    EXPECT_EQ(zoomed.size(), QSize(800, 600));
    EXPECT_NEAR(zoomed.center().x(), 1280 / 2 / 1.5, 1);
    EXPECT_NEAR(zoomed.center().y(), 1024 / 2 / 1.5, 1);
}
