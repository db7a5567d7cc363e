// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/PendulumScene.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "pendulum/Palette.h"
#include "pendulum/SceneRaster.h"

namespace {

using namespace pendulum;

constexpr int kMastFootTop = 410;

void drawLine(QPainter& p, const QPen& pen, QPointF from, QPointF to) {
    p.setPen(pen);
    p.drawLine(from, to);
}

}  // namespace

PendulumScene::PendulumScene() : background_(blank()), picture_(background_.copy()) {}

QImage PendulumScene::blank() const {
    QImage image(qRound(kWidth * ratio_), qRound(kHeight * ratio_), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio_);
    image.fill(pendulum::kSurfaceColour);
    return image;
}

// Lines one scene pixel wide: the single device pixel at 1 (a cosmetic pen, as
// the drawing has always been), scaled above it.
QPen PendulumScene::linePen(const QColor& colour) const {
    return QPen(colour, ratio_ == 1 ? 0 : 1);
}

void PendulumScene::setPixelRatio(qreal ratio) {
    if (!(ratio > 0) || ratio == ratio_)
        return;
    ratio_ = ratio;
    background_ = blank();
    picture_ = background_.copy();
    moving_ = QRect();
    trailComplete_ = false;
}

QImage PendulumScene::standardPicture() const {
    if (ratio_ == 1)
        return picture_;
    PendulumScene standard;
    standard.rebuildBackground(photograph_, pivotY_);
    if (state_)
        standard.drawPendulum(*state_, sphere_, shadow_);
    return standard.picture();
}

void PendulumScene::rebuildBackground(const QImage& photograph, int pivotY) {
    photograph_ = photograph;
    pivotY_ = pivotY;
    state_.reset();
    background_ = blank();
    QPainter p(&background_);
    if (!photograph.isNull())
        p.drawImage(0, 0, photograph);

    // Mast foot: a checkered block of dots.
    for (int x = 198; x <= 202; ++x) {
        const int k = x % 2;
        for (int y = kMastFootTop; y <= kGroundY; y += 2) {
            if (ratio_ == 1)
                background_.setPixelColor(x, y + k, kFootGrey);
            else
                p.fillRect(QRectF(x, y + k, 1, 1), kFootGrey);
        }
    }

    // Above 1, a line is drawn through the middle of the scene pixels it covers
    // at 1, so that it lands on the same enlarged pixels.
    if (ratio_ != 1)
        p.translate(0.5, 0.5);
    // Mast: five vertical lines shaded as a cylinder.
    const QColor mastShades[] = {kBlack, kWhite, kLightGrey, kDarkGrey, kBlack};
    for (int i = 0; i < 5; ++i) {
        const int x = 198 + i;
        drawLine(p, linePen(mastShades[i]), QPointF(x, pivotY - 4), QPointF(x, kMastFootTop));
    }

    // Hinge: four rings, outermost first.
    const std::pair<int, QColor> rings[] = {{5, kBlack}, {4, kWhite}, {3, kLightGrey}, {2, kBlack}};
    p.setBrush(Qt::NoBrush);
    for (const auto& [radius, colour] : rings) {
        p.setPen(linePen(colour));
        p.drawEllipse(QPoint(pendulum::kPivotX, pivotY), radius, radius);
    }
    p.end();
    // A copy of its own: picture_ is drawn into at every step, which must not
    // detach a shared image.
    picture_ = background_.copy();
    moving_ = QRect();
    trailComplete_ = false;
}

QRect PendulumScene::drawPendulum(const pendulum::PendulumPixels& s, const QImage& sphere,
                                  const QImage& shadow) {
    if (ratio_ != 1) {
        state_ = s;
        sphere_ = sphere;
        shadow_ = shadow;
    }
    // Outside the last moving layer the picture already equals the background:
    // putting back what that layer wrote over gives the same pixels as a fresh
    // copy. When every piece of it was written directly, its trail holds that;
    // otherwise the background's rectangle does.
    const pendulum::MovingLayer parts = pendulum::movingLayer(s, sphere.size(), shadow.size());
    const QRect now = pendulum::layerBounds(parts);
    const QRect changed = moving_ | now;
    changedRegion_ = ratio_ == 1 && !moving_.isEmpty()
                         ? pendulum::bandsCovering(movingParts_, parts, changed)
                         : QRegion(changed);
    movingParts_ = parts;
    if (trailComplete_)
        trail_.restore(picture_);
    else
        pendulum::copyPixels(background_, picture_, moving_);
    moving_ = now;
    trail_.clear();

    // Unit vector at right angles to the rod, to draw it as five shaded lines.
    const double m = -std::tan(s.angle);
    const double u = 1 / std::sqrt(m * m + 1);
    const float px = static_cast<float>(u);
    const float py = static_cast<float>(u * m);
    struct Line {
        QPointF from, to;
        QColor colour;
    };
    const auto strand = [&](float shift, const QColor& colour) {
        return Line{QPointF(s.pivotX + shift * px, s.pivotY + shift * py),
                    QPointF(s.bobX + shift * px, s.bobY + shift * py), colour};
    };
    const Line lines[] = {strand(0.0f, kLightGrey),
                          strand(0.5f, kDarkGrey),
                          strand(-0.5f, kWhite),
                          strand(1.0f, kBlack),
                          strand(-1.0f, kBlack),
                          {QPointF(s.pivotX, kGroundY), QPointF(s.bobX, kGroundY), kShadowGrey}};

    // At 1 the pixels are written straight into the picture; a painter is
    // opened only for what cannot be (above 1, or near the picture's edges).
    std::optional<QPainter> painter;
    const auto open = [&]() -> QPainter& {
        if (!painter) {
            painter.emplace(&picture_);
            if (ratio_ != 1)
                painter->translate(0.5, 0.5);
        }
        return *painter;
    };
    const bool direct = ratio_ == 1;
    trailComplete_ = direct;
    for (const Line& line : lines) {
        if (direct &&
            pendulum::drawThinLine(picture_, line.from, line.to, line.colour.rgb(), &trail_))
            continue;
        trailComplete_ = false;
        drawLine(open(), linePen(line.colour), line.from, line.to);
    }
    const auto drawSprite = [&](QPoint at, const QImage& sprite, pendulum::KeyedSprite& keyed) {
        if (direct) {
            if (keyed.key() != sprite.cacheKey())
                keyed = pendulum::KeyedSprite(sprite);
            if (keyed.draw(picture_, at, &trail_))
                return;
        }
        trailComplete_ = false;
        QPainter& p = open();
        p.save();
        p.resetTransform();
        p.drawImage(at, sprite);
        p.restore();
    };
    drawSprite(parts.shadow.topLeft(), shadow, shadowSprite_);
    drawSprite(parts.sphere.topLeft(), sphere, sphereSprite_);
    return changed;
}

namespace pendulum {

MovingLayer movingLayer(const PendulumPixels& s, QSize sphere, QSize shadow) {
    const int half = PendulumScene::kSpriteSize / 2;
    return MovingLayer{QLine(s.pivotX, s.pivotY, s.bobX, s.bobY),
                       QLine(s.pivotX, PendulumScene::kGroundY, s.bobX, PendulumScene::kGroundY),
                       QRect(QPoint(s.bobX - half, s.bobY - half), sphere),
                       QRect(QPoint(s.bobX - half, PendulumScene::kShadowTop), shadow)};
}

QRect layerBounds(const MovingLayer& layer) {
    // The rod's outer strands lie one pixel either side of the line from the
    // hinge to the sphere's centre; a one-pixel pen may land one more pixel out
    // after rounding. The lines' margin covers both.
    constexpr int m = MovingLayer::kLineMargin;
    const auto around = [](const QLine& line) {
        return QRect(line.p1(), line.p2()).normalized().adjusted(-m, -m, m, m);
    };
    return (around(layer.rod) | around(layer.rodShadow) | layer.sphere | layer.shadow) &
           QRect(0, 0, PendulumScene::kWidth, PendulumScene::kHeight);
}

QRegion bandsCovering(const MovingLayer& before, const MovingLayer& now, const QRect& bounds) {
    // Bands of 24 rows: few enough rectangles for the screen to take cheaply,
    // narrow enough to follow a slanted rod closely.
    constexpr int kBand = 24;
    constexpr int m = MovingLayer::kLineMargin;
    QRect bands[PendulumScene::kHeight / kBand + 2];
    int count = 0;
    for (int top = bounds.top(); top <= bounds.bottom(); top += kBand) {
        const int bottom = std::min(top + kBand - 1, bounds.bottom());
        int left = bounds.right() + 1;
        int right = bounds.left() - 1;
        const auto take = [&](int from, int to) {
            left = std::min(left, from);
            right = std::max(right, to);
        };
        // The part of a line whose pixels (within the margin) reach these rows.
        const auto line = [&](const QLine& l) {
            const int high = std::min(l.y1(), l.y2()), low = std::max(l.y1(), l.y2());
            if (low + m < top || high - m > bottom)
                return;
            if (high == low) {
                take(std::min(l.x1(), l.x2()) - m, std::max(l.x1(), l.x2()) + m);
                return;
            }
            const auto xAt = [&](int y) {
                const double t = static_cast<double>(y - l.y1()) / (l.y2() - l.y1());
                return l.x1() + t * (l.x2() - l.x1());
            };
            const double a = xAt(std::clamp(top - m, high, low));
            const double b = xAt(std::clamp(bottom + m, high, low));
            take(static_cast<int>(std::floor(std::min(a, b))) - m,
                 static_cast<int>(std::ceil(std::max(a, b))) + m);
        };
        const auto box = [&](const QRect& r) {
            if (r.bottom() >= top && r.top() <= bottom)
                take(r.left(), r.right());
        };
        for (const MovingLayer* layer : {&before, &now}) {
            line(layer->rod);
            line(layer->rodShadow);
            box(layer->sphere);
            box(layer->shadow);
        }
        const QRect band = QRect(QPoint(left, top), QPoint(right, bottom)) & bounds;
        if (!band.isEmpty())
            bands[count++] = band;
    }
    QRegion region;
    // One rectangle per band of rows, each below the last: the sorted,
    // non-overlapping list setRects takes as it stands.
    region.setRects(bands, count);
    return region;
}

QRect imagePixels(const QImage& image, const QRect& area) {
    const qreal ratio = image.devicePixelRatio();
    const QRect pixels = ratio == 1 ? area
                                    : QRectF(area.x() * ratio, area.y() * ratio,
                                             area.width() * ratio, area.height() * ratio)
                                          .toAlignedRect();
    return pixels & image.rect();
}

void copyPixels(const QImage& from, QImage& to, const QRect& area) {
    const QRect pixels = imagePixels(from, area);
    const int depth = from.depth() / 8;
    const auto bytes = static_cast<std::size_t>(pixels.width() * depth);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        std::memcpy(to.scanLine(y) + pixels.left() * depth,
                    from.constScanLine(y) + pixels.left() * depth, bytes);
    }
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
    // Premultiplied: drawn at every step, it then needs no conversion; its
    // pixels are either opaque or clear, so the picture is the same.
    return keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QString angleLabelText(double angle, const ReadingLocale& locale) {
    return locale.fixed(std::fabs(angle * pendulum::kDegreesPerRadian), 1) + QStringLiteral("°");
}

QString angleLabelText(double angle, const QLocale& locale) {
    return angleLabelText(angle, ReadingLocale(locale));
}

}  // namespace pendulum
