// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/SceneRaster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace scene {

namespace {

bool isPlain32Bit(const QImage& image) {
    return (image.format() == QImage::Format_RGB32 ||
            image.format() == QImage::Format_ARGB32_Premultiplied) &&
           image.devicePixelRatio() == 1;
}

// Positions in 1/64 of a pixel, cut toward zero, as the painter's rasterizer
// takes them.
int toSixtyFourths(qreal v) {
    return static_cast<int>(v * 64.0);
}

// The line is walked one pixel at a time along its major axis (the one it
// covers more of); along the minor axis the position is carried in 1/65536 of a
// pixel. Each end is pushed half a pixel out along the major axis (the square
// cap) and the pixels drawn are those whose centre row or column the pushed
// line crosses; `plot(major, minor)` sets one.
template <typename Plot>
void walkLine(int major1, int minor1, int major2, int minor2, Plot plot) {
    if (major1 > major2) {
        std::swap(major1, major2);
        std::swap(minor1, minor2);
    }
    const std::int64_t rise = static_cast<std::int64_t>(minor2 - minor1) * 65536;
    const int slope = static_cast<int>(rise / (major2 - major1));
    int minor = minor1 * 1024;
    major1 -= 32;
    minor -= slope >> 1;
    major2 += 32;
    int at = (major1 + 32) >> 6;
    const int end = (major2 + 32) >> 6;
    if (at == end)
        return;
    const int round = slope > 0 ? 32 : 0;
    minor += ((at * 64) + round - major1) * slope >> 6;
    do {
        plot(at, minor >> 16);
        minor += slope;
    } while (++at < end);
}

}  // namespace

bool drawThinLine(QImage& image, QPointF from, QPointF to, QRgb colour, PixelTrail* trail) {
    const auto inside = [&](QPointF p) {
        return p.x() >= 0 && p.x() < image.width() && p.y() >= 0 && p.y() < image.height();
    };
    if (!isPlain32Bit(image) || !inside(from) || !inside(to))
        return false;
    const QRgb pixel = colour | 0xff000000u;
    auto* const bits = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / 4;
    const int width = image.width();
    const int height = image.height();
    const auto set = [&](int x, int y) {
        if (x >= 0 && x < width && y >= 0 && y < height) {
            bits[y * stride + x] = pixel;
            if (trail != nullptr)
                trail->addPixel(y * stride + x);
        }
    };
    // Ends that are the same point (as QPointF compares them) make a single pixel.
    if (from == to) {
        set(qRound(from.x()), qRound(from.y()));
        return true;
    }
    const int x1 = toSixtyFourths(from.x()), y1 = toSixtyFourths(from.y());
    const int x2 = toSixtyFourths(to.x()), y2 = toSixtyFourths(to.y());
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    if (dx < dy)
        walkLine(y1, x1, y2, x2, [&](int y, int x) { set(x, y); });
    else if (dx > 0)
        walkLine(x1, y1, x2, y2, set);
    return true;
}

bool drawKeyedSprite(QImage& image, QPoint at, const QImage& sprite, PixelTrail* trail) {
    if (!isPlain32Bit(image) || sprite.format() != QImage::Format_ARGB32_Premultiplied ||
        sprite.devicePixelRatio() != 1 || !image.rect().contains(QRect(at, sprite.size())))
        return false;
    const int w = sprite.width();
    const qsizetype spriteStride = sprite.bytesPerLine() / 4;
    const qsizetype imageStride = image.bytesPerLine() / 4;
    const QRgb* from = reinterpret_cast<const QRgb*>(sprite.constBits());
    QRgb* to = reinterpret_cast<QRgb*>(image.bits()) + at.y() * imageStride + at.x();
    for (int y = 0; y < sprite.height(); ++y, from += spriteStride, to += imageStride) {
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = from[x];
            if (qAlpha(pixel) == 255)
                to[x] = pixel;
            else if (pixel != 0)
                return false;
        }
    }
    if (trail != nullptr)
        trail->addRect(QRect(at, sprite.size()));
    return true;
}

void PixelTrail::restore(const QImage& from, QImage& to) const {
    const QRgb* source = reinterpret_cast<const QRgb*>(from.constBits());
    QRgb* target = reinterpret_cast<QRgb*>(to.bits());
    for (const qsizetype offset : pixels_)
        target[offset] = source[offset];
    const qsizetype stride = from.bytesPerLine() / 4;
    for (const QRect& rect : rects_) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const qsizetype start = y * stride + rect.left();
            std::copy(source + start, source + start + rect.width(), target + start);
        }
    }
}

}  // namespace scene
