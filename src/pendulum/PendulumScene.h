#pragma once

#include <QImage>
#include <QLocale>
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
    // Redraws the moving layer from the state over the background.
    void drawPendulum(const PendulumState& state, const QImage& sphere, const QImage& shadow);

    const QImage& picture() const { return picture_; }
    const QImage& background() const { return background_; }

  private:
    QImage background_;
    QImage picture_;
};

namespace scene {

// The surface colour under the photograph.
inline const QColor kSurfaceColour{0, 64, 0};
// The light grey of the sprites that stands for "transparent".
inline const QColor kSpriteKey{192, 192, 192};

// The sprite with its key colour made transparent.
QImage keyedSprite(const QImage& sprite);

// The angle label: |angle| in degrees (57.296 per radian) with one decimal.
QString angleLabelText(double angle, const QLocale& locale = QLocale());

}  // namespace scene
