// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "printing/PagePlacement.h"

// The ratio is printer dots per inch over screen dots per inch: 600/96 = 6.25 and 600/120 = 5. A
// screen resolution of zero gives 1 instead of a division by zero.
TEST(PagePlacement, OneScreenPixelCoversTheRatioOfTheResolutions) {
    EXPECT_EQ(printing::printerPixelsPerScreenPixel(96, 600), 6.25);
    EXPECT_EQ(printing::printerPixelsPerScreenPixel(96, 1200), 12.5);
    EXPECT_EQ(printing::printerPixelsPerScreenPixel(120, 600), 5);
    EXPECT_EQ(printing::printerPixelsPerScreenPixel(0, 600), 1);
}

TEST(PagePlacement, PicturePositionCentredOrAtOneTwentiethOfThePage) {
    struct Case {
        const char* name;
        QSize page, picture;
        double r;
        bool across, down;
        QPoint expected;
    };
    // The picture covers 400·6.25 = 2500 by 300·6.25 = 1875 printer pixels. Centred across gives
    // (4800−2500)/2 = 1150, and uncentred gives 4800/20 = 240. Centred down gives (6602−1875)/2 =
    // 2363.5, which rounds to 2364, and 4810/20 = 240.5 rounds to 240. A picture wider than the
    // page keeps its negative position: (4800−6250)/2 = −725.
    const Case cases[] = {
        // Y = 2362,5 goes to the even neighbour.
        {"centred both ways", {4800, 6600}, {400, 300}, 6.25, true, true, {1150, 2362}},
        {"centred across only", {4800, 6600}, {400, 300}, 6.25, true, false, {1150, 330}},
        {"not centred", {4800, 6600}, {400, 300}, 6.25, false, false, {240, 330}},
        {"centred down only", {4800, 6600}, {400, 300}, 6.25, false, true, {240, 2362}},
        {"halves to even both ways", {4803, 6602}, {400, 300}, 6.25, true, true, {1152, 2364}},
        {"twentieth to even", {4810, 6630}, {1, 1}, 1, false, false, {240, 332}},
        {"wider than the page", {4800, 6600}, {1000, 300}, 6.25, true, false, {-725, 330}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(printing::picturePosition(c.page, c.picture, c.r, c.across, c.down), c.expected)
            << c.name;
}

// The factor 6.25 rounds to 6, so the side is 501·6 = 3006 and the origin is ((4800−3006)/2,
// (6600−3006)/2) = (897, 1797).
TEST(PagePlacement, GraphEnlargedByTheNearestWholeFactorAndCentred) {
    // 6,25 printer pixels per screen pixel: the 501-pixel graph is printed 6 times larger.
    EXPECT_EQ(printing::graphRectangle({4800, 6600}, {501, 501}, 6.25),
              QRectF(897, 1797, 3006, 3006));
    // The rectangle is a QRectF, so with a factor of 1 the centring keeps the half: (1000−501)/2 =
    // 249.5.
    EXPECT_EQ(printing::graphRectangle({1000, 1000}, {501, 501}, 1),
              QRectF(249.5, 249.5, 501, 501));
}
