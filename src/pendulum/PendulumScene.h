// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QLine>
#include <QLocale>
#include <QPen>
#include <QRect>
#include <QRegion>
#include <QString>
#include <optional>

#include "pendulum/PicturePlacement.h"
#include "pendulum/ReadingLocale.h"
#include "pendulum/SceneRaster.h"

namespace pendulum {

// The pieces of the moving layer drawn for a state, each with the margin that
// holds its pixels: the rod and its shadow line (every pixel within
// kLineMargin of them) and the two sprites' boxes.
struct MovingLayer {
    static constexpr int kLineMargin = 3;
    QLine rod;
    QLine rodShadow;
    QRect sphere;
    QRect shadow;
};

}  // namespace pendulum

// The pendulum picture, in two layers: a background (the photograph of the place
// with the mast and its hinge) built when the place or the mast changes, and the
// moving layer (rod, sphere, shadows) redrawn over a fresh copy of it after every
// step. The screen, the printer and the clipboard all take picture().
class PendulumScene {
  public:
    static constexpr int kWidth = 404;
    static constexpr int kHeight = 456;
    static constexpr int kGroundY = 420;
    static constexpr int kSpriteSize = 32;
    // Where the sphere's shadow sprite's top stands.
    static constexpr int kShadowTop = 404;

    PendulumScene();

    // Draws for a screen of this device pixel ratio (the projector zoom): the
    // pictures hold that many pixels per scene pixel and every line and sprite is
    // drawn at that scale, so that nothing is enlarged afterwards. Rectangles stay
    // in scene pixels. At 1 the pictures are exactly the 404 x 456 drawing.
    // Clears the pictures: rebuild the background afterwards.
    void setPixelRatio(qreal ratio);
    qreal pixelRatio() const { return ratio_; }

    // Clears to the plain surface colour, draws the photograph (when it is not
    // null) from the top-left corner, then the mast foot, the mast and the hinge.
    void rebuildBackground(const QImage& photograph, int pivotY);
    // Redraws the moving layer from the state over the background. Only the
    // rectangle that held the moving layer before or holds it now is restored
    // from the background and drawn again; every other pixel already shows the
    // background. Returns that rectangle, the part of picture() that changed.
    QRect drawPendulum(const pendulum::PendulumPixels& pendulum, const QImage& sphere,
                       const QImage& shadow);

    const QImage& picture() const { return picture_; }
    // The part of picture() the last drawPendulum changed, as bands of rows
    // that follow the rod: inside the rectangle it returned, and around a
    // slanted rod far smaller.
    const QRegion& changedRegion() const { return changedRegion_; }
    const QImage& background() const { return background_; }
    // The picture at 404 x 456 whatever the pixel ratio, drawn anew from the
    // last background and state: what the printer and the clipboard take.
    QImage standardPicture() const;

  private:
    QImage blank() const;
    QPen linePen(const QColor& colour) const;

    qreal ratio_ = 1;
    // What the pictures were last drawn from, to draw them anew at 404 x 456.
    QImage photograph_;
    int pivotY_ = 0;
    std::optional<pendulum::PendulumPixels> state_;
    QImage sphere_;
    QImage shadow_;

    QImage background_;
    QImage picture_;
    // Where the moving layer stands in picture_; empty when it shows only the background.
    QRect moving_;
    pendulum::MovingLayer movingParts_;
    QRegion changedRegion_;
    // The pixels the moving layer wrote, when all of it was written directly.
    pendulum::PixelTrail trail_;
    bool trailComplete_ = false;
    // The sprites last drawn, read into rows of opaque pixels.
    pendulum::KeyedSprite sphereSprite_;
    pendulum::KeyedSprite shadowSprite_;
};

namespace pendulum {

// The surface colour under the photograph.
inline const QColor kSurfaceColour{0, 64, 0};
// The light grey of the sprites that stands for "transparent".
inline const QColor kSpriteKey{192, 192, 192};

MovingLayer movingLayer(const PendulumPixels& pendulum, QSize sphere, QSize shadow);

// The rows of `bounds` in bands, each band only as wide as the pieces of the
// layers that cross it.
QRegion bandsCovering(const MovingLayer& before, const MovingLayer& now, const QRect& bounds);

// The rectangle that holds a moving layer: the rod with its shading and shadow
// line, the sphere and the sphere's shadow, a little wider than their pixels,
// clipped to the picture.
QRect layerBounds(const MovingLayer& layer);

// The pixels of `image` that cover `area`, given in scene pixels (the image's
// device-independent pixels), clipped to the image.
QRect imagePixels(const QImage& image, const QRect& area);

// Copies the pixels of `from` that cover `area` (in scene pixels) into `to`, an
// image of the same size, format and pixel ratio.
void copyPixels(const QImage& from, QImage& to, const QRect& area);

// The sprite with its key colour made transparent.
QImage keyedSprite(const QImage& sprite);

// The angle label: |angle| in degrees (57.296 per radian) with one decimal.
QString angleLabelText(double angle, const ReadingLocale& locale);
QString angleLabelText(double angle, const QLocale& locale = QLocale());

}  // namespace pendulum
