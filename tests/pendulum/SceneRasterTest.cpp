// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <random>

#include "pendulum/PendulumScene.h"
#include "pendulum/SceneRaster.h"

namespace {

const QRgb kPaper = qRgb(0, 64, 0);
const QColor kInk(210, 210, 210);

QImage paper(QImage::Format format = QImage::Format_RGB32) {
    QImage image(PendulumScene::kWidth, PendulumScene::kHeight, format);
    image.fill(kPaper);
    return image;
}

// The line as the scene drew it before: a painter with a cosmetic pen.
QImage paintedLine(QPointF from, QPointF to) {
    QImage image = paper();
    QPainter p(&image);
    p.setPen(QPen(kInk, 0));
    p.drawLine(from, to);
    return image;
}

QString describe(QPointF from, QPointF to) {
    return QStringLiteral("(%1, %2) -> (%3, %4)")
        .arg(from.x(), 0, 'g', 17)
        .arg(from.y(), 0, 'g', 17)
        .arg(to.x(), 0, 'g', 17)
        .arg(to.y(), 0, 'g', 17);
}

}  // namespace

// The scene's own line drawing must give the painter's pixels exactly, for
// every slope, length and sub-pixel position: lines of every direction from
// random points, the pendulum's own rods (ends on whole pixels shifted by a
// float fraction), ends a hair apart and the single-pixel shadow at rest.
TEST(SceneRaster, ThinLinesGiveThePaintersPixels) {
    std::mt19937 random(2026);
    std::uniform_real_distribution<double> anyX(0, PendulumScene::kWidth - 0.001);
    std::uniform_real_distribution<double> anyY(0, PendulumScene::kHeight - 0.001);
    std::uniform_real_distribution<double> nearby(-6, 6);
    std::vector<std::pair<QPointF, QPointF>> lines;
    for (int i = 0; i < 1500; ++i) {
        const QPointF from(anyX(random), anyY(random));
        lines.emplace_back(from, QPointF(anyX(random), anyY(random)));
        const QPointF shortTo(std::clamp(from.x() + nearby(random), 0.0, 403.0),
                              std::clamp(from.y() + nearby(random), 0.0, 455.0));
        lines.emplace_back(from, shortTo);
    }
    // The rod and its strands as the scene computes them, every 0.7 degree.
    for (double degrees = -179.9; degrees < 180; degrees += 0.7) {
        const double angle = degrees * M_PI / 180;
        const int pivotX = 200, pivotY = 220;
        const int bobX = pivotX + static_cast<int>(std::lround(150 * std::sin(angle)));
        const int bobY = pivotY + static_cast<int>(std::lround(150 * std::cos(angle)));
        const double m = -std::tan(angle);
        const double u = 1 / std::sqrt(m * m + 1);
        const float px = static_cast<float>(u), py = static_cast<float>(u * m);
        for (const float shift : {0.0f, 0.5f, -0.5f, 1.0f, -1.0f})
            lines.emplace_back(QPointF(pivotX + shift * px, pivotY + shift * py),
                               QPointF(bobX + shift * px, bobY + shift * py));
        lines.emplace_back(QPointF(pivotX, 420), QPointF(bobX, 420));
    }
    lines.emplace_back(QPointF(200, 420), QPointF(200, 420));
    lines.emplace_back(QPointF(10.2, 11.7), QPointF(10.2 + 1e-13, 11.7));
    lines.emplace_back(QPointF(10.5, 11.5), QPointF(10.51, 11.52));
    lines.emplace_back(QPointF(0, 0), QPointF(403.99, 455.99));
    lines.emplace_back(QPointF(30.5, 40), QPointF(30.5, 300.5));
    lines.emplace_back(QPointF(30, 40.5), QPointF(300.5, 40.5));

    for (const auto& [from, to] : lines) {
        QImage drawn = paper();
        ASSERT_TRUE(pendulum::drawThinLine(drawn, from, to, kInk.rgb()))
            << qPrintable(describe(from, to));
        ASSERT_EQ(drawn, paintedLine(from, to)) << qPrintable(describe(from, to));
    }
}

TEST(SceneRaster, RefusesWhatItCannotDrawExactly) {
    QImage image = paper();
    const QImage untouched = image;
    EXPECT_FALSE(pendulum::drawThinLine(image, QPointF(-0.5, 10), QPointF(20, 10), kInk.rgb()));
    EXPECT_FALSE(pendulum::drawThinLine(image, QPointF(10, 10), QPointF(10, 456), kInk.rgb()));
    QImage scaled = paper();
    scaled.setDevicePixelRatio(1.5);
    EXPECT_FALSE(pendulum::drawThinLine(scaled, QPointF(1, 1), QPointF(20, 10), kInk.rgb()));

    QImage keyed(32, 32, QImage::Format_RGB32);
    keyed.fill(Qt::red);
    const pendulum::KeyedSprite sprite(pendulum::keyedSprite(keyed));
    EXPECT_FALSE(sprite.draw(image, QPoint(390, 5)));
    EXPECT_FALSE(sprite.draw(image, QPoint(5, -1)));
    // A sprite with a half-clear pixel is not one the rows can draw.
    QImage soft(8, 8, QImage::Format_ARGB32_Premultiplied);
    soft.fill(qRgba(200, 30, 30, 255));
    soft.setPixel(3, 4, qRgba(20, 20, 20, 128));
    EXPECT_FALSE(pendulum::KeyedSprite(soft).draw(image, QPoint(5, 5)));
    EXPECT_EQ(image, untouched);
}

// A keyed sprite (clear where it had the key colour) lands as the painter puts it.
TEST(SceneRaster, KeyedSpriteGivesThePaintersPixels) {
    QImage source(32, 32, QImage::Format_RGB32);
    std::mt19937 random(5);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            source.setPixel(
                x, y, random() % 3 == 0 ? pendulum::kSpriteKey.rgb() : (random() | 0xff000000u));
    const QImage sprite = pendulum::keyedSprite(source);
    const pendulum::KeyedSprite rows(sprite);
    for (const QPoint at : {QPoint(0, 0), QPoint(184, 404), QPoint(372, 424), QPoint(91, 3)}) {
        for (const QImage::Format format :
             {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            QImage drawn = paper(format);
            for (int i = 0; i < 500; ++i)
                drawn.setPixel(random() % drawn.width(), random() % drawn.height(),
                               random() | 0xff000000u);
            QImage painted = drawn.copy();
            ASSERT_TRUE(rows.draw(drawn, at));
            QPainter(&painted).drawImage(at, sprite);
            EXPECT_EQ(drawn, painted) << at.x() << "," << at.y();
        }
    }
}
