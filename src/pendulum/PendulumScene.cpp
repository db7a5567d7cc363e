#include "pendulum/PendulumScene.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "pendulum/Palette.h"

namespace {

using namespace palette;

constexpr int kMastFootTop = 410;
constexpr int kShadowTop = 404;

void drawLine(QPainter& p, const QColor& colour, QPointF from, QPointF to) {
    p.setPen(QPen(colour, 0));
    p.drawLine(from, to);
}

}  // namespace

PendulumScene::PendulumScene()
    : background_(kWidth, kHeight, QImage::Format_RGB32),
      picture_(kWidth, kHeight, QImage::Format_RGB32) {
    background_.fill(scene::kSurfaceColour);
    picture_ = background_;
}

void PendulumScene::rebuildBackground(const QImage& photograph, int pivotY) {
    background_.fill(scene::kSurfaceColour);
    QPainter p(&background_);
    if (!photograph.isNull())
        p.drawImage(0, 0, photograph);

    // Mast foot: a checkered block of dots.
    for (int x = 198; x <= 202; ++x) {
        const int k = x % 2;
        for (int y = kMastFootTop; y <= kGroundY; y += 2)
            background_.setPixelColor(x, y + k, kFootGrey);
    }

    // Mast: five vertical lines shaded as a cylinder.
    const QColor mastShades[] = {kBlack, kWhite, kLightGrey, kDarkGrey, kBlack};
    for (int i = 0; i < 5; ++i) {
        const int x = 198 + i;
        drawLine(p, mastShades[i], QPointF(x, pivotY - 4), QPointF(x, kMastFootTop));
    }

    // Hinge: four rings, outermost first.
    const std::pair<int, QColor> rings[] = {{5, kBlack}, {4, kWhite}, {3, kLightGrey}, {2, kBlack}};
    p.setBrush(Qt::NoBrush);
    for (const auto& [radius, colour] : rings) {
        p.setPen(QPen(colour, 0));
        p.drawEllipse(QPoint(pendulum::kPivotX, pivotY), radius, radius);
    }
    p.end();
    // A copy of its own: picture_ is drawn into at every step, which must not
    // detach a shared image.
    picture_ = background_.copy();
    moving_ = QRect();
}

void PendulumScene::restoreBackground(const QRect& area) {
    const qsizetype bytes = area.width() * qsizetype(sizeof(QRgb));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* from =
            reinterpret_cast<const QRgb*>(background_.constScanLine(y)) + area.left();
        auto* to = reinterpret_cast<QRgb*>(picture_.scanLine(y)) + area.left();
        std::memcpy(to, from, static_cast<size_t>(bytes));
    }
}

QRect PendulumScene::drawPendulum(const PendulumState& s, const QImage& sphere,
                                  const QImage& shadow) {
    // Outside the old and the new moving layer the picture already equals the
    // background, so restoring their union gives the same pixels as a fresh copy.
    const QRect now = scene::movingLayerBounds(s, sphere.size(), shadow.size());
    const QRect changed = moving_ | now;
    restoreBackground(changed);
    moving_ = now;
    QPainter p(&picture_);

    // Unit vector at right angles to the rod, to draw it as five shaded lines.
    const double m = -std::tan(s.angle);
    const double u = 1 / std::sqrt(m * m + 1);
    const float px = static_cast<float>(u);
    const float py = static_cast<float>(u * m);
    const std::pair<float, QColor> strands[] = {
        {0.0f, kLightGrey}, {0.5f, kDarkGrey}, {-0.5f, kWhite}, {1.0f, kBlack}, {-1.0f, kBlack}};
    for (const auto& [shift, colour] : strands) {
        drawLine(p, colour, QPointF(s.pivotX + shift * px, s.pivotY + shift * py),
                 QPointF(s.bobX + shift * px, s.bobY + shift * py));
    }

    drawLine(p, kShadowGrey, QPointF(s.pivotX, kGroundY), QPointF(s.bobX, kGroundY));
    const int half = kSpriteSize / 2;
    p.drawImage(s.bobX - half, kShadowTop, shadow);
    p.drawImage(s.bobX - half, s.bobY - half, sphere);
    return changed;
}

namespace scene {

QRect movingLayerBounds(const PendulumState& s, QSize sphere, QSize shadow) {
    // The rod's outer strands lie one pixel either side of the line from the
    // hinge to the sphere's centre; a one-pixel pen may land one more pixel out
    // after rounding. Three pixels of margin cover both.
    constexpr int kMargin = 3;
    const int half = PendulumScene::kSpriteSize / 2;
    const QRect rod = QRect(QPoint(std::min(s.pivotX, s.bobX), std::min(s.pivotY, s.bobY)),
                            QPoint(std::max(s.pivotX, s.bobX), std::max(s.pivotY, s.bobY)))
                          .adjusted(-kMargin, -kMargin, kMargin, kMargin);
    const QRect rodShadow = QRect(QPoint(std::min(s.pivotX, s.bobX), PendulumScene::kGroundY),
                                  QPoint(std::max(s.pivotX, s.bobX), PendulumScene::kGroundY))
                                .adjusted(-kMargin, -kMargin, kMargin, kMargin);
    const QRect sphereBox(QPoint(s.bobX - half, s.bobY - half), sphere);
    const QRect shadowBox(QPoint(s.bobX - half, kShadowTop), shadow);
    return (rod | rodShadow | sphereBox | shadowBox) &
           QRect(0, 0, PendulumScene::kWidth, PendulumScene::kHeight);
}

QImage keyedSprite(const QImage& sprite) {
    QImage keyed = sprite.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = kSpriteKey.rgb();
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if ((line[x] & 0x00ffffff) == (key & 0x00ffffff))
                line[x] = 0;
    }
    return keyed;
}

QString angleLabelText(double angle, const QLocale& locale) {
    return locale.toString(std::fabs(angle * pendulum::kDegreesPerRadian), 'f', 1) +
           QStringLiteral("°");
}

}  // namespace scene
