// SPDX-License-Identifier: GPL-3.0-or-later
// The generated pictures as the program finds them: the place photographs
// beside the executable and the sprites among its resources.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <algorithm>
#include <cstdlib>

namespace {

const QRgb kKey = qRgb(192, 192, 192);

// How far a colour is from the key, on its most different channel.
int distanceFromKey(QRgb c) {
    return std::max({std::abs(qRed(c) - 192), std::abs(qGreen(c) - 192), std::abs(qBlue(c) - 192)});
}

int paintedPixels(const QImage& sprite) {
    int painted = 0;
    for (int y = 0; y < sprite.height(); ++y)
        for (int x = 0; x < sprite.width(); ++x)
            painted += sprite.pixel(x, y) != kKey;
    return painted;
}

}  // namespace

TEST(Pictures, PlacePhotographsLieBesideTheProgramAtTheSceneSize) {
    const QDir folder(QCoreApplication::applicationDirPath());
    for (const char* name : {"terre.jpg", "lune.jpg", "mars.jpg", "planete-x.jpg"}) {
        const QImage photo(folder.filePath(QLatin1String(name)));
        EXPECT_EQ(photo.size(), QSize(404, 456)) << name;
    }
}

// The key colour makes the sprites' background transparent: a pixel blended
// towards it at the edge would show as a grey fringe or a hole.
TEST(Pictures, SpritesPaintOnlyClearlyDistinctColoursOverTheKey) {
    int previousSphere = 0, previousShadow = 0;
    for (int k = 1; k <= 5; ++k) {
        for (const char* kind : {"sphere", "shadow"}) {
            const QString name =
                QStringLiteral(":/pictures/%1%2.png").arg(QLatin1String(kind)).arg(k);
            const QImage sprite(name);
            ASSERT_EQ(sprite.size(), QSize(32, 32)) << qPrintable(name);
            for (QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
                EXPECT_EQ(sprite.pixel(corner), kKey) << qPrintable(name);
            EXPECT_NE(sprite.pixel(16, 16), kKey) << qPrintable(name) << " centre";
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    const QRgb c = sprite.pixel(x, y);
                    if (c != kKey) {
                        ASSERT_GE(distanceFromKey(c), 16)
                            << qPrintable(name) << " at " << x << "," << y;
                    }
                }
        }
        // A heavier mass shows a bigger sphere with a bigger shadow.
        const int sphere = paintedPixels(QImage(QStringLiteral(":/pictures/sphere%1.png").arg(k)));
        const int shadow = paintedPixels(QImage(QStringLiteral(":/pictures/shadow%1.png").arg(k)));
        EXPECT_GT(sphere, previousSphere) << k;
        EXPECT_GT(shadow, previousShadow) << k;
        previousSphere = sphere;
        previousShadow = shadow;
    }
}
