// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <random>

#include "pendulum/PendulumScene.h"

namespace {

const QColor kPhoto(10, 120, 30);
const QColor kSphere(200, 0, 0);
const QColor kShadow(0, 0, 90);

// A sprite filled with one colour, its corner pixel in the transparent key colour.
QImage sprite(const QColor& colour) {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(colour);
    image.setPixelColor(0, 0, pendulum::kSpriteKey);
    return pendulum::keyedSprite(image);
}

QImage photo() {
    QImage image(PendulumScene::kWidth, PendulumScene::kHeight, QImage::Format_RGB32);
    image.fill(kPhoto);
    return image;
}

PendulumScene sceneAtRest(int16_t lengthCm, int16_t pivotY) {
    PendulumState s;
    s.lengthM = pendulum::metres(lengthCm);
    stopPendulum(s);
    PendulumScene scene;
    scene.rebuildBackground(photo(), pivotY);
    scene.drawPendulum(pendulum::pendulumPixels(s, pivotY), sprite(kSphere), sprite(kShadow));
    return scene;
}

}  // namespace

TEST(PendulumScene, PictureAtRestWithTheShortMast) {
    const QImage picture = sceneAtRest(150, 220).picture();
    // The mast's five shades, seen between the sphere and the ground.
    const QColor shades[] = {Qt::black, Qt::white, QColor(192, 192, 192), QColor(128, 128, 128),
                             Qt::black};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(picture.pixelColor(198 + i, 395), shades[i]) << i;
    // The checkered foot below the mast lines, under the sphere's shadow.
    const QImage background = sceneAtRest(150, 220).background();
    EXPECT_EQ(background.pixelColor(198, 412), QColor(80, 80, 80));
    EXPECT_EQ(background.pixelColor(198, 413), kPhoto);
    EXPECT_EQ(background.pixelColor(199, 413), QColor(80, 80, 80));
    EXPECT_EQ(background.pixelColor(202, 420), QColor(80, 80, 80));
    // The rod runs from the hinge down to the sphere, and nowhere else.
    for (int y : {230, 300, 350}) {
        EXPECT_NE(picture.pixelColor(200, y), kPhoto) << y;
        EXPECT_EQ(picture.pixelColor(195, y), kPhoto) << y;
    }
    EXPECT_EQ(picture.pixelColor(200, 210), kPhoto);
    // The hinge's outer ring.
    EXPECT_EQ(picture.pixelColor(205, 220), Qt::black);
    // The sphere centred on (200, 370) and its shadow on the ground line.
    EXPECT_EQ(picture.pixelColor(200, 370), kSphere);
    EXPECT_EQ(picture.pixelColor(184 + 31, 354 + 31), kSphere);
    EXPECT_EQ(picture.pixelColor(184, 354), kPhoto) << "the key colour is transparent";
    EXPECT_EQ(picture.pixelColor(200, 420), kShadow);
    EXPECT_EQ(picture.pixelColor(184 + 31, 404 + 31), kShadow);
}

TEST(PendulumScene, LongestRodOnTheTallMastEndsAboveTheGround) {
    const QImage picture = sceneAtRest(380, 20).picture();
    EXPECT_EQ(picture.pixelColor(200, 400), kSphere);
    EXPECT_EQ(picture.pixelColor(200, 415), kSphere) << "lower edge";
    EXPECT_NE(picture.pixelColor(200, 416), kSphere);
    EXPECT_NE(picture.pixelColor(200, 300), kPhoto) << "rod";
    EXPECT_EQ(picture.pixelColor(205, 20), Qt::black) << "hinge";
}

TEST(PendulumScene, SwungRodAndItsShadow) {
    pendulum::PendulumPixels s;
    s.angle = 0.5235988;
    s.bobX = 275;  // 200 + 150 sin 30°
    s.bobY = 350;  // 220 + 150 cos 30°
    PendulumScene scene;
    scene.rebuildBackground(photo(), 220);
    scene.drawPendulum(s, sprite(kSphere), sprite(kShadow));
    const QImage& picture = scene.picture();
    EXPECT_NE(picture.pixelColor(237, 285), kPhoto) << "middle of the rod";
    EXPECT_EQ(picture.pixelColor(240, 420), QColor(90, 90, 90)) << "rod's shadow";
    EXPECT_EQ(picture.pixelColor(275, 350), kSphere);
    EXPECT_EQ(picture.pixelColor(275, 420), kShadow);
    // The mast under the rest position is uncovered again.
    EXPECT_EQ(picture.pixelColor(200, 370), QColor(192, 192, 192));
}

TEST(PendulumScene, AngleLabelShowsDegreesWithTheLocaleSeparator) {
    const QLocale french(QLocale::French, QLocale::France);
    EXPECT_EQ(pendulum::angleLabelText(0.5235988, french), QStringLiteral("30,0°"));
    EXPECT_EQ(pendulum::angleLabelText(-0.5235988, french), QStringLiteral("30,0°"));
    EXPECT_EQ(pendulum::angleLabelText(0, french), QStringLiteral("0,0°"));
    EXPECT_EQ(pendulum::angleLabelText(3.1415927, QLocale::c()), QStringLiteral("180.0°"));
}

namespace {

// A photograph whose every pixel differs from its neighbours, so that a pixel
// restored from the wrong place shows.
QImage noisyPhoto(int seed) {
    QImage image(PendulumScene::kWidth, PendulumScene::kHeight, QImage::Format_RGB32);
    std::mt19937 random(static_cast<unsigned>(seed));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random() | 0xff000000u);
    return image;
}

// What the picture must be: the whole moving layer drawn over a fresh background.
QImage fullRedraw(const QImage& photo, int pivotY, const pendulum::PendulumPixels& s,
                  const QImage& sphere, const QImage& shadow, qreal ratio = 1) {
    PendulumScene fresh;
    fresh.setPixelRatio(ratio);
    fresh.rebuildBackground(photo, pivotY);
    fresh.drawPendulum(s, sphere, shadow);
    return fresh.picture();
}

// Every pixel where the two pictures (32 bits a pixel) differ lies inside `area`,
// given in scene pixels.
bool differencesInside(const QImage& a, const QImage& b, const QRect& sceneArea) {
    const QRect area = pendulum::imagePixels(a, sceneArea);
    const auto same = [&](int y, int from, int to) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        return std::equal(rowA + from, rowA + to, rowB + from);
    };
    for (int y = 0; y < a.height(); ++y) {
        const bool rowInside = y >= area.top() && y <= area.bottom();
        if (!rowInside && !same(y, 0, a.width()))
            return false;
        if (rowInside && !(same(y, 0, area.left()) && same(y, area.right() + 1, a.width())))
            return false;
    }
    return true;
}

// Every pixel where the two pictures differ lies inside `region`, in scene pixels.
bool differencesInRegion(const QImage& a, const QImage& b, const QRegion& region) {
    const qreal ratio = a.devicePixelRatio();
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QPoint scenePixel(static_cast<int>(x / ratio), static_cast<int>(y / ratio));
            if (rowA[x] != rowB[x] && !region.contains(scenePixel))
                return false;
        }
    }
    return true;
}

}  // namespace

// The scene redraws only the rectangle of the old and the new moving layer;
// the picture must still be, pixel for pixel, the one drawn from scratch, and
// the rectangle it reports, and the bands of its changed region, must hold
// every pixel that changed.
TEST(PendulumScene, RedrawingOnlyWhatMovedGivesTheWholePicture) {
    const QImage heavy = sprite(kSphere), heavyShadow = sprite(kShadow);
    const QImage light = sprite(QColor(250, 250, 0)), lightShadow = sprite(QColor(60, 0, 60));
    struct Swing {
        const char* name;
        int16_t pivotY;
        int16_t lengthCm;
        double angle;  // at release, radians
    };
    const Swing swings[] = {
        {"SmallOnTheShortMast", 220, 150, 0.3},
        {"OverTheHingeOnTheTallMast", 20, 380, 3.0},
        {"ShortRodWide", 220, 20, 1.5},
    };
    std::mt19937 random(7);
    for (const qreal ratio : {1.0, 1.5}) {
        for (const Swing& swing : swings) {
            SCOPED_TRACE(swing.name);
            SCOPED_TRACE(ratio);
            const QImage photo = noisyPhoto(swing.pivotY + swing.lengthCm);
            PendulumState s;
            s.gravity = 9.8f;
            s.lengthM = pendulum::metres(swing.lengthCm);
            stopPendulum(s);
            const auto pixels = [&] { return pendulum::pendulumPixels(s, swing.pivotY); };
            PendulumScene scene;
            scene.setPixelRatio(ratio);
            scene.rebuildBackground(photo, swing.pivotY);
            s.angle = swing.angle;
            ASSERT_TRUE(releasePendulum(s, random));
            QImage previous = scene.picture().copy();
            for (int tick = 0; tick < 150; ++tick) {
                // The mass changes now and then, and with it both pictures.
                const bool heavyMass = (tick / 40) % 2 == 0;
                const QImage& sphere = heavyMass ? heavy : light;
                const QImage& shadow = heavyMass ? heavyShadow : lightShadow;
                stepPendulum(s, 60);
                const QRect changed = scene.drawPendulum(pixels(), sphere, shadow);
                ASSERT_EQ(scene.picture(),
                          fullRedraw(photo, swing.pivotY, pixels(), sphere, shadow, ratio))
                    << "tick " << tick;
                ASSERT_TRUE(differencesInside(previous, scene.picture(), changed))
                    << "tick " << tick;
                ASSERT_TRUE(differencesInRegion(previous, scene.picture(), scene.changedRegion()))
                    << "tick " << tick;
                ASSERT_TRUE(changed.contains(scene.changedRegion().boundingRect())) << tick;
                previous = scene.picture().copy();
            }
            // Stopped: back at rest, as after every stop.
            stopPendulum(s);
            scene.drawPendulum(pixels(), heavy, heavyShadow);
            EXPECT_EQ(scene.picture(),
                      fullRedraw(photo, swing.pivotY, pixels(), heavy, heavyShadow, ratio));
        }
    }
}

// A drag moves the sphere anywhere, even partly out of the picture, and a new
// background starts from a clean picture.
TEST(PendulumScene, RedrawingAfterJumpsAndANewBackgroundGivesTheWholePicture) {
    const QImage sphere = sprite(kSphere), shadow = sprite(kShadow);
    const QImage first = noisyPhoto(1), second = noisyPhoto(2);
    PendulumScene scene;
    scene.rebuildBackground(first, 220);
    pendulum::PendulumPixels s;
    const QPoint places[] = {{200, 370}, {390, 230}, {10, 450}, {-20, 100}, {420, 500}, {200, 70}};
    for (const QPoint& place : places) {
        s.bobX = static_cast<int16_t>(place.x());
        s.bobY = static_cast<int16_t>(place.y());
        s.angle = std::atan2(place.x() - s.pivotX, place.y() - s.pivotY);
        scene.drawPendulum(s, sphere, shadow);
        ASSERT_EQ(scene.picture(), fullRedraw(first, 220, s, sphere, shadow))
            << place.x() << ", " << place.y();
    }
    scene.rebuildBackground(second, 220);
    EXPECT_EQ(scene.picture(), scene.background()) << "nothing of the old swing is left";
    scene.drawPendulum(s, sphere, shadow);
    EXPECT_EQ(scene.picture(), fullRedraw(second, 220, s, sphere, shadow));
}

// For the projector the scene is drawn anew at 150 %, not enlarged afterwards:
// each scene pixel becomes a block of screen pixels of its colour. Everywhere
// the 100 % drawing is flat (a pixel and its eight neighbours alike), the 150 %
// drawing has that colour at the scaled place; the mast keeps its five shades.
// The printer and the clipboard still get the 100 % drawing.
TEST(PendulumScene, AtOneAndAHalfTheDrawingIsTheSameScaled) {
    pendulum::PendulumPixels s;
    s.angle = 0.4;
    s.bobX = static_cast<int16_t>(200 + std::lround(150 * std::sin(0.4)));
    s.bobY = static_cast<int16_t>(220 + std::lround(150 * std::cos(0.4)));
    PendulumScene normal;
    PendulumScene zoomed;
    zoomed.setPixelRatio(1.5);
    for (PendulumScene* scene : {&normal, &zoomed}) {
        scene->rebuildBackground(noisyPhoto(3), s.pivotY);
        scene->drawPendulum(s, sprite(kSphere), sprite(kShadow));
    }
    const QImage small = normal.picture();
    const QImage large = zoomed.picture();
    ASSERT_EQ(large.size(), QSize(606, 684));
    EXPECT_EQ(large.devicePixelRatio(), 1.5);
    EXPECT_EQ(zoomed.standardPicture(), small);

    // The centre of a scene pixel's block.
    const auto scaled = [](int v) { return static_cast<int>(std::floor((v + 0.5) * 1.5)); };
    int compared = 0;
    for (int y = 1; y < PendulumScene::kHeight - 1; ++y) {
        for (int x = 1; x < PendulumScene::kWidth - 1; ++x) {
            const QRgb colour = small.pixel(x, y);
            bool flat = true;
            for (int dy = -1; dy <= 1 && flat; ++dy)
                for (int dx = -1; dx <= 1 && flat; ++dx)
                    flat = small.pixel(x + dx, y + dy) == colour;
            if (!flat)
                continue;
            ++compared;
            ASSERT_EQ(QColor(large.pixel(scaled(x), scaled(y))), QColor(colour))
                << "at " << x << "," << y;
        }
    }
    EXPECT_GT(compared, 1500) << "the sphere and its shadow";
    // The photograph's pixels, each different from its neighbours, and the
    // mast's one-pixel shades land on their blocks too.
    for (const QPoint at : {QPoint(10, 10), QPoint(300, 50), QPoint(50, 400), QPoint(403, 455)})
        EXPECT_EQ(large.pixel(scaled(at.x()), scaled(at.y())), small.pixel(at)) << at.x();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(large.pixel(scaled(198 + i), scaled(395)), small.pixel(198 + i, 395)) << i;
}
