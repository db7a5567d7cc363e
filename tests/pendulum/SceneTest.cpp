#include <gtest/gtest.h>

#include <QLocale>

#include "pendulum/PendulumScene.h"

namespace {

const QColor kPhoto(10, 120, 30);
const QColor kSphere(200, 0, 0);
const QColor kShadow(0, 0, 90);

// A sprite filled with one colour, its corner pixel in the transparent key colour.
QImage sprite(const QColor& colour) {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(colour);
    image.setPixelColor(0, 0, scene::kSpriteKey);
    return scene::keyedSprite(image);
}

QImage photo() {
    QImage image(PendulumScene::kWidth, PendulumScene::kHeight, QImage::Format_RGB32);
    image.fill(kPhoto);
    return image;
}

PendulumScene sceneAtRest(int16_t lengthCm, int16_t pivotY) {
    PendulumState s;
    s.lengthCm = lengthCm;
    s.pivotY = pivotY;
    stopPendulum(s);
    PendulumScene scene;
    scene.rebuildBackground(photo(), pivotY);
    scene.drawPendulum(s, sprite(kSphere), sprite(kShadow));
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
    PendulumState s;
    stopPendulum(s);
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
    EXPECT_EQ(scene::angleLabelText(0.5235988, french), QStringLiteral("30,0°"));
    EXPECT_EQ(scene::angleLabelText(-0.5235988, french), QStringLiteral("30,0°"));
    EXPECT_EQ(scene::angleLabelText(0, french), QStringLiteral("0,0°"));
    EXPECT_EQ(scene::angleLabelText(3.1415927, QLocale::c()), QStringLiteral("180.0°"));
}
