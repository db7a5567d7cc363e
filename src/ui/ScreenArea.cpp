// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScreenArea.h"

#include <algorithm>
#include <cmath>

namespace ui {

QRect keptOnScreen(const QRect& window, const QMargins& frame, const QRect& available,
                   qreal ratio) {
    // The slack is one pixel only when the ratio has a fractional part: 1.25 gives 1, 2.0 gives 0.
    const int slack = ratio == std::floor(ratio) ? 0 : 1;
    const QRect area = available.marginsRemoved(frame).adjusted(0, 0, -slack, -slack);
    if (area.isEmpty())
        return window;
    QRect kept(window.topLeft(), window.size().boundedTo(area.size()));
    // right() is inclusive, so the last left edge that still fits is right - width + 1: for an
    // area spanning 0 to 1919 and a width of 800, that is 1120.
    kept.moveLeft(std::clamp(kept.left(), area.left(), area.right() - kept.width() + 1));
    kept.moveTop(std::clamp(kept.top(), area.top(), area.bottom() - kept.height() + 1));
    return kept;
}

QRect rezoomedWindow(const QRect& window, const QMargins& frame, const QRect& oldScreen,
                     qreal oldRatio, const QRect& available, qreal newRatio) {
    const QPointF centre = QRectF(window).center() - QPointF(oldScreen.topLeft());
    // Scaling the offset from the screen's corner by oldRatio / newRatio keeps it on the same
    // physical pixel: going from 1.0 to 2.0, an offset of 400 becomes 200.
    const QPointF moved = centre * (oldRatio / newRatio) + QPointF(oldScreen.topLeft());
    QRect placed(QPoint(), window.size());
    placed.moveCenter(moved.toPoint());
    return keptOnScreen(placed, frame, available, newRatio);
}

}  // namespace ui
