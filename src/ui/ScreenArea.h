// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QRect>

namespace ui {

// Where a window goes so that all of it, frame included, lies on the screen's
// free area `available` (device-independent pixels, for a screen drawn at
// `ratio`): `window` is its client rectangle and `frame` the decorations round
// it. The size shrinks to what the area holds, the place moves just enough to
// bring it inside. At a fractional ratio Qt rounds the area to the nearest
// pixel, up as often as down: one pixel less keeps the window on the screen's
// own pixels.
QRect keptOnScreen(const QRect& window, const QMargins& frame, const QRect& available, qreal ratio);

// A window's client rectangle after its screen changed from `oldRatio` to
// `newRatio` (and its area from `oldScreen` to `available`, both
// device-independent): the same size in device-independent pixels, with its
// centre on the same screen pixel, then kept on the screen as above.
QRect rezoomedWindow(const QRect& window, const QMargins& frame, const QRect& oldScreen,
                     qreal oldRatio, const QRect& available, qreal newRatio);

}  // namespace ui
