// SPDX-License-Identifier: GPL-3.0-or-later
// The pendulum's sphere and its shadow on the ground, one pair per mass
// position (1 = 500 g ... 5 = 10 kg). 32 x 32 pictures whose unpainted pixels
// are exactly the transparent key colour.
#pragma once

#include <QImage>

namespace pictures {

constexpr int kSpriteSize = 32;
constexpr QRgb kKeyColour = 0xFFC0C0C0;  // light grey (192, 192, 192)

QImage sphere(int massPosition);
QImage shadow(int massPosition);

}  // namespace pictures
