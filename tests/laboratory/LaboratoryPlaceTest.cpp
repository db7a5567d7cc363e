// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "laboratory/LaboratoryPlace.h"

// Beside or below the main window when the room there is enough, otherwise
// over it; always on the screen's free area.
TEST(LaboratoryPlace, GoesBesideTheMainWindowOnlyWhereItHasRoom) {
    const struct {
        const char* name;
        QRect available;
        QRect main;
        bool beside;
        QRect frame;
    } cases[] = {
        {"wide screen: on the right, level with the main window", QRect(0, 0, 2560, 1440),
         QRect(100, 300, 800, 600), true, QRect(900, 300, 1180, 700)},
        {"tall screen: below", QRect(0, 0, 1300, 1600), QRect(250, 0, 800, 600), true,
         QRect(120, 600, 1180, 700)},
        {"narrow room beside: shrunk to it", QRect(0, 0, 1900, 1200), QRect(0, 0, 800, 600), true,
         QRect(800, 0, 1100, 700)},
        {"main window centred on 1920 x 1080: over it", QRect(0, 0, 1920, 1080),
         QRect(560, 240, 800, 600), false, QRect(370, 190, 1180, 700)},
        {"1366 x 768 at 150 %: the whole screen", QRect(0, 0, 911, 512), QRect(55, -44, 800, 600),
         false, QRect(0, 0, 911, 512)},
        {"a second screen on the left", QRect(-1280, 0, 1280, 1024), QRect(-1040, 212, 800, 600),
         false, QRect(-1230, 162, 1180, 700)},
    };
    for (const auto& c : cases) {
        const laboratory::Spot spot = laboratory::spot(c.available, c.main);
        EXPECT_EQ(spot.beside, c.beside) << c.name;
        EXPECT_EQ(spot.frame, c.frame) << c.name;
        EXPECT_TRUE(c.available.contains(spot.frame)) << c.name;
        if (spot.beside) {
            EXPECT_FALSE(spot.frame.intersects(c.main)) << c.name;
        }
    }
}
