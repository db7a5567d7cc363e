// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The calculator window's background, 302 x 431 pixels: a horizontal ramp from
// light to darker cyan, one vertical line per pixel column i in the colour
// (b, b + 50, b + 50) with b = 200 - i / 2 rounded half to even, a white frame
// with a black top and left edge, and the embossed outline around the digits.
QImage machineBackground();

// The ramp's colour component b of pixel column i.
int machineRampLevel(int column);
