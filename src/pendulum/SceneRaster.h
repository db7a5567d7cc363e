// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRgb>
#include <vector>

// The moving layer's pixels written straight into the picture, without a
// painter: at every step the scene draws six thin lines and two sprites, and a
// painter's set-up for each costs far more than their few hundred pixels. Both
// give exactly the pixels the raster painter gives for the same drawing; where
// they cannot (a line leaving the picture, a picture of another kind), they
// draw nothing and say so, and the scene draws that piece with a painter.
namespace pendulum {

// What a step wrote over in the picture, kept so that the next step puts it
// back: far fewer pixels than the rectangle around the rod, and the values are
// read where they are overwritten, so that the background is not read at all.
class PixelTrail {
  public:
    struct Pixel {
        qsizetype offset;  // in pixels from the image's first pixel
        QRgb before;
    };

    void clear() {
        pixels_.clear();
        rects_.clear();
        saved_.clear();
    }
    // Room for `count` more pixels, of which the last `unused` are given back
    // with dropLast.
    Pixel* extend(qsizetype count);
    void dropLast(qsizetype unused) { pixels_.resize(pixels_.size() - unused); }
    // Keeps the pixels of `rect`, inside `image`, before they are drawn over;
    // rectangles come after every single pixel.
    void saveRect(const QImage& image, const QRect& rect);
    // Puts back into `image` (the one drawn into, still of the same size and
    // format) what the trail holds, the last drawn first.
    void restore(QImage& image) const;

  private:
    std::vector<Pixel> pixels_;
    std::vector<QRect> rects_;
    std::vector<QRgb> saved_;
};

// A line one pixel wide as the painter draws it with a cosmetic pen (width 0,
// square caps, no antialiasing, no transformation) in an opaque colour, into a
// 32-bit picture whose pixel ratio is 1. Returns false, having drawn nothing,
// when an end lies outside the picture or the picture is not of that kind.
// The pixels written are added to `trail` when one is given.
bool drawThinLine(QImage& image, QPointF from, QPointF to, QRgb colour,
                  PixelTrail* trail = nullptr);

// A premultiplied sprite whose pixels are all either opaque or clear (the
// keyed sphere and shadow), read once into rows of opaque pixels, so that
// drawing it copies those rows alone.
class KeyedSprite {
  public:
    KeyedSprite() = default;
    explicit KeyedSprite(const QImage& sprite);

    // The image it was read from, to tell when it must be read again.
    qint64 key() const { return key_; }
    // Draws it with its top-left corner at `at` as the painter draws the
    // sprite, saving its rectangle into `trail` when one is given. Returns false,
    // having drawn nothing, for a sprite of another kind, a picture other than
    // a 32-bit one of pixel ratio 1, or a place partly outside the picture.
    bool draw(QImage& image, QPoint at, PixelTrail* trail = nullptr) const;

  private:
    struct Run {
        int y, x, length;
    };
    QImage sprite_;
    qint64 key_ = 0;
    bool drawable_ = false;
    std::vector<Run> runs_;
};

}  // namespace pendulum
