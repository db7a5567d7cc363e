#pragma once

#include <QImage>
#include <QLocale>
#include <QRect>
#include <QString>

#include "pendulum/PendulumState.h"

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

    PendulumScene();

    // Clears to the plain surface colour, draws the photograph (when it is not
    // null) from the top-left corner, then the mast foot, the mast and the hinge.
    void rebuildBackground(const QImage& photograph, int pivotY);
    // Redraws the moving layer from the state over the background. Only the
    // rectangle that held the moving layer before or holds it now is restored
    // from the background and drawn again; every other pixel already shows the
    // background. Returns that rectangle, the part of picture() that changed.
    QRect drawPendulum(const PendulumState& state, const QImage& sphere, const QImage& shadow);

    const QImage& picture() const { return picture_; }
    const QImage& background() const { return background_; }

  private:
    void restoreBackground(const QRect& area);

    QImage background_;
    QImage picture_;
    // Where the moving layer stands in picture_; empty when it shows only the background.
    QRect moving_;
};

namespace scene {

// The surface colour under the photograph.
inline const QColor kSurfaceColour{0, 64, 0};
// The light grey of the sprites that stands for "transparent".
inline const QColor kSpriteKey{192, 192, 192};

// The rectangle that holds the moving layer drawn for this state: the rod with
// its shading and shadow line, the sphere and the sphere's shadow, a little
// wider than their pixels, clipped to the picture.
QRect movingLayerBounds(const PendulumState& state, QSize sphere, QSize shadow);

// The sprite with its key colour made transparent.
QImage keyedSprite(const QImage& sprite);

// The angle label: |angle| in degrees (57.296 per radian) with one decimal.
QString angleLabelText(double angle, const QLocale& locale = QLocale());

}  // namespace scene
