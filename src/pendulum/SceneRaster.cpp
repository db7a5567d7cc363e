// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/SceneRaster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace pendulum {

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
// line crosses: `at` up to `end` (excluded) along the major axis, `minor >> 16`
// along the other, `minor` growing by `slope` at each pixel.
struct Walk {
    int at, end, minor, slope;
};

Walk walkLine(int major1, int minor1, int major2, int minor2) {
    if (major1 > major2) {
        std::swap(major1, major2);
        std::swap(minor1, minor2);
    }
    const std::int64_t rise = static_cast<std::int64_t>(minor2 - minor1) * 65536;
    Walk w{};
    w.slope = static_cast<int>(rise / (major2 - major1));
    w.minor = minor1 * 1024;
    major1 -= 32;
    w.minor -= w.slope >> 1;
    major2 += 32;
    w.at = (major1 + 32) >> 6;
    w.end = (major2 + 32) >> 6;
    const int round = w.slope > 0 ? 32 : 0;
    w.minor += ((w.at * 64) + round - major1) * w.slope >> 6;
    return w;
}

}  // namespace

PixelTrail::Pixel* PixelTrail::extend(qsizetype count) {
    const auto size = pixels_.size();
    pixels_.resize(size + static_cast<std::size_t>(count));
    return pixels_.data() + size;
}

void PixelTrail::saveRect(const QImage& image, const QRect& rect) {
    rects_.push_back(rect);
    const auto* bits = reinterpret_cast<const QRgb*>(image.constBits());
    const qsizetype stride = image.bytesPerLine() / 4;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const QRgb* row = bits + y * stride + rect.left();
        saved_.insert(saved_.end(), row, row + rect.width());
    }
}

void PixelTrail::restore(QImage& image) const {
    auto* bits = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / 4;
    auto saved = saved_.end();
    for (auto rect = rects_.rbegin(); rect != rects_.rend(); ++rect) {
        saved -= static_cast<std::ptrdiff_t>(rect->width()) * rect->height();
        auto from = saved;
        for (int y = rect->top(); y <= rect->bottom(); ++y, from += rect->width())
            std::copy(from, from + rect->width(), bits + y * stride + rect->left());
    }
    for (auto pixel = pixels_.rbegin(); pixel != pixels_.rend(); ++pixel)
        bits[pixel->offset] = pixel->before;
}

bool drawThinLine(QImage& image, QPointF from, QPointF to, QRgb colour, PixelTrail* trail) {
    const auto inside = [&](QPointF p) {
        return p.x() >= 0 && p.x() < image.width() && p.y() >= 0 && p.y() < image.height();
    };
    if (!isPlain32Bit(image) || !inside(from) || !inside(to))
        return false;
    const QRgb pixel = colour | 0xff000000u;
    auto* const bits = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / 4;
    // Ends that are the same point (as QPointF compares them) make a single pixel.
    if (from == to) {
        const int x = qRound(from.x()), y = qRound(from.y());
        if (x < image.width() && y < image.height()) {
            if (trail != nullptr)
                *trail->extend(1) = {y * stride + x, bits[y * stride + x]};
            bits[y * stride + x] = pixel;
        }
        return true;
    }
    const int x1 = toSixtyFourths(from.x()), y1 = toSixtyFourths(from.y());
    const int x2 = toSixtyFourths(to.x()), y2 = toSixtyFourths(to.y());
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    if (dx == 0 && dy == 0)
        return true;
    const bool yMajor = dx < dy;
    Walk w = yMajor ? walkLine(y1, x1, y2, x2) : walkLine(x1, y1, x2, y2);
    if (w.at >= w.end)
        return true;
    // Steps in memory along each axis, and the picture's extent along each.
    const qsizetype majorStep = yMajor ? stride : 1, minorStep = yMajor ? 1 : stride;
    const int majorSize = yMajor ? image.height() : image.width();
    const int minorSize = yMajor ? image.width() : image.height();
    const qsizetype room = w.end - w.at;
    PixelTrail::Pixel* written = trail != nullptr ? trail->extend(room) : nullptr;
    qsizetype count = 0;
    for (; w.at < w.end; ++w.at, w.minor += w.slope) {
        const int minor = w.minor >> 16;
        if (w.at < 0 || w.at >= majorSize || minor < 0 || minor >= minorSize)
            continue;
        const qsizetype offset = w.at * majorStep + minor * minorStep;
        if (written != nullptr)
            written[count++] = {offset, bits[offset]};
        bits[offset] = pixel;
    }
    if (trail != nullptr)
        trail->dropLast(room - count);
    return true;
}

KeyedSprite::KeyedSprite(const QImage& sprite) : sprite_(sprite), key_(sprite.cacheKey()) {
    if (sprite.format() != QImage::Format_ARGB32_Premultiplied || sprite.devicePixelRatio() != 1)
        return;
    for (int y = 0; y < sprite.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(sprite.constScanLine(y));
        for (int x = 0; x < sprite.width();) {
            if (line[x] == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < sprite.width() && qAlpha(line[x]) == 255)
                ++x;
            if (x == start)
                return;  // neither opaque nor clear
            runs_.push_back(Run{y, start, x - start});
        }
    }
    drawable_ = true;
}

bool KeyedSprite::draw(QImage& image, QPoint at, PixelTrail* trail) const {
    if (!drawable_ || !isPlain32Bit(image) || !image.rect().contains(QRect(at, sprite_.size())))
        return false;
    if (trail != nullptr)
        trail->saveRect(image, QRect(at, sprite_.size()));
    const qsizetype spriteStride = sprite_.bytesPerLine() / 4;
    const qsizetype imageStride = image.bytesPerLine() / 4;
    const auto* from = reinterpret_cast<const QRgb*>(sprite_.constBits());
    auto* to = reinterpret_cast<QRgb*>(image.bits()) + at.y() * imageStride + at.x();
    for (const Run& run : runs_) {
        const QRgb* start = from + run.y * spriteStride + run.x;
        std::copy(start, start + run.length, to + run.y * imageStride + run.x);
    }
    return true;
}

}  // namespace pendulum
