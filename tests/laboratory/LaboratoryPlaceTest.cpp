// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "laboratory/LaboratoryPlace.h"

// Beside or below the main window when the room there is enough; beside the
// main window moved aside when the screen holds both; otherwise over it.
// Always on the screen's free area, and never over a main window it is beside.
TEST(LaboratoryPlace, GoesBesideTheMainWindowWhereverTheScreenHoldsBoth) {
    // Each case gives the screen's free area and the main window's frame before placing, then the
    // expected answer: whether the laboratory goes beside, its frame, and the main window's frame
    // afterwards.
    const struct {
        const char* name;
        QRect available;
        QRect main;
        bool beside;
        // The laboratory's frame; on the wide screen the main window's right edge is at x = 899,
        // so the laboratory starts at 900, level at y = 300, with its full 1180 x 700.
        QRect frame;
        // The main window's frame after placing, equal to main unless it had to move: centred on
        // 1920 x 1080 it goes from x = 560 to 0, so the laboratory at 800 with width 1120 ends
        // exactly at 1920.
        QRect mainAfter;
    } cases[] = {
        {"wide screen: on the right, level with the main window", QRect(0, 0, 2560, 1440),
         QRect(100, 300, 800, 600), true, QRect(900, 300, 1180, 700), QRect(100, 300, 800, 600)},
        {"tall screen: below", QRect(0, 0, 1300, 1600), QRect(250, 0, 800, 600), true,
         QRect(120, 600, 1180, 700), QRect(250, 0, 800, 600)},
        {"narrow room beside: shrunk to it", QRect(0, 0, 1900, 1200), QRect(0, 0, 800, 600), true,
         QRect(800, 0, 1100, 700), QRect(0, 0, 800, 600)},
        {"1920 x 1080 at 100 %, main window centred: moved to the left edge",
         QRect(0, 0, 1920, 1080), QRect(560, 240, 800, 600), true, QRect(800, 240, 1120, 700),
         QRect(0, 240, 800, 600)},
        {"1920 x 1080, main window at the right edge: the laboratory on its left",
         QRect(0, 0, 1920, 1080), QRect(1120, 240, 800, 600), true, QRect(0, 240, 1120, 700),
         QRect(1120, 240, 800, 600)},
        {"1920 x 1080, main window right of centre: the shorter move, to the right",
         QRect(0, 0, 1920, 1080), QRect(900, 240, 800, 600), true, QRect(0, 240, 1120, 700),
         QRect(1120, 240, 800, 600)},
        {"1920 x 1080 under a panel, main window hanging below: pulled up onto it",
         QRect(0, 32, 1920, 1048), QRect(560, 500, 800, 600), true, QRect(800, 380, 1120, 700),
         QRect(0, 480, 800, 600)},
        {"tall screen, main window centred: moved up, the laboratory below",
         QRect(0, 0, 1200, 1300), QRect(200, 350, 800, 600), true, QRect(20, 600, 1180, 700),
         QRect(200, 0, 800, 600)},
        {"1280 x 1024 at 150 %: over the main window", QRect(0, 0, 853, 683),
         QRect(26, 41, 800, 600), false, QRect(0, 0, 853, 683), QRect(26, 41, 800, 600)},
        {"1024 x 600: over the main window", QRect(0, 0, 1024, 600), QRect(112, 0, 800, 600), false,
         QRect(0, 0, 1024, 600), QRect(112, 0, 800, 600)},
        {"1366 x 768 at 150 %: the whole screen", QRect(0, 0, 911, 512), QRect(55, -44, 800, 600),
         false, QRect(0, 0, 911, 512), QRect(55, -44, 800, 600)},
        {"a second screen on the left", QRect(-1280, 0, 1280, 1024), QRect(-1040, 212, 800, 600),
         false, QRect(-1230, 162, 1180, 700), QRect(-1040, 212, 800, 600)},
        {"main window on another screen: left there", QRect(0, 0, 1920, 1080),
         QRect(-1040, 212, 800, 600), false, QRect(370, 190, 1180, 700),
         QRect(-1040, 212, 800, 600)},
    };
    for (const auto& c : cases) {
        const laboratory::Spot spot = laboratory::spot(c.available, c.main);
        EXPECT_EQ(spot.beside, c.beside) << c.name;
        EXPECT_EQ(spot.frame, c.frame) << c.name;
        EXPECT_EQ(spot.mainFrame, c.mainAfter) << c.name;
        // Holds for every case, including the ones over the main window, where the frame is the
        // whole free area.
        EXPECT_TRUE(c.available.contains(spot.frame)) << c.name;
        if (spot.beside) {
            // Touching edges do not count as intersecting for QRect, so a laboratory starting one
            // pixel past the main window's right edge passes.
            EXPECT_FALSE(spot.frame.intersects(spot.mainFrame)) << c.name;
        }
        // Only a moved main window is checked, since some cases leave it off the free area, on
        // another screen or at y = −44.
        if (spot.mainFrame != c.main) {
            EXPECT_TRUE(c.available.contains(spot.mainFrame)) << c.name << ": moved off the screen";
        }
    }
}
