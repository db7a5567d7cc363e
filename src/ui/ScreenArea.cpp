// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScreenArea.h"

#include <algorithm>
#include <cmath>

namespace ui {

QRect fittedWindow(const QRect& window, const QMargins& frame, const QRect& available,
                   qreal ratio) {
    const int slack = ratio == std::floor(ratio) ? 0 : 1;
    const QRect area = available.marginsRemoved(frame).adjusted(0, 0, -slack, -slack);
    if (area.isEmpty())
        return window;
    QRect fitted(window.topLeft(), window.size().boundedTo(area.size()));
    fitted.moveLeft(std::clamp(fitted.left(), area.left(), area.right() - fitted.width() + 1));
    fitted.moveTop(std::clamp(fitted.top(), area.top(), area.bottom() - fitted.height() + 1));
    return fitted;
}

QRect rezoomedWindow(const QRect& window, const QMargins& frame, const QRect& oldScreen,
                     qreal oldRatio, const QRect& available, qreal newRatio) {
    const QPointF centre = QRectF(window).center() - QPointF(oldScreen.topLeft());
    const QPointF moved = centre * (oldRatio / newRatio) + QPointF(oldScreen.topLeft());
    QRect placed(QPoint(), window.size());
    placed.moveCenter(moved.toPoint());
    return fittedWindow(placed, frame, available, newRatio);
}

}  // namespace ui
