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
// they cannot (a line leaving the picture, a picture of another kind), they say
// so, and the scene draws that piece with a painter instead.
namespace scene {

// The pixels a step wrote into the picture, kept so that the next step puts
// back exactly those from the background: far fewer than the rectangle around
// the rod, and the background is read only where it is needed.
class PixelTrail {
  public:
    void clear() {
        pixels_.clear();
        rects_.clear();
    }
    void addPixel(qsizetype offset) { pixels_.push_back(offset); }
    void addRect(const QRect& rect) { rects_.push_back(rect); }
    // Copies the trail's pixels of `from` into `to`: two 32-bit images of the
    // same size and format, whose pixel ratio is 1.
    void restore(const QImage& from, QImage& to) const;

  private:
    // Offsets in pixels from the first pixel of the image.
    std::vector<qsizetype> pixels_;
    std::vector<QRect> rects_;
};

// A line one pixel wide as the painter draws it with a cosmetic pen (width 0,
// square caps, no antialiasing, no transformation) in an opaque colour, into a
// 32-bit picture whose pixel ratio is 1. Returns false, having drawn nothing,
// when an end lies outside the picture or the picture is not of that kind.
// The pixels written are added to `trail` when one is given.
bool drawThinLine(QImage& image, QPointF from, QPointF to, QRgb colour,
                  PixelTrail* trail = nullptr);

// The sprite drawn with its top-left corner at `at`, as the painter draws a
// premultiplied sprite whose pixels are all either opaque or clear. Returns
// false for any other sprite or picture, or a sprite partly outside the
// picture: then it may have written some of the sprite's opaque pixels, which
// are the painter's own, so that drawing the sprite with a painter afterwards
// gives the painter's picture.
// The sprite's rectangle is added to `trail` when one is given and it was drawn.
bool drawKeyedSprite(QImage& image, QPoint at, const QImage& sprite, PixelTrail* trail = nullptr);

}  // namespace scene
