// SPDX-License-Identifier: GPL-3.0-or-later
#include "laboratory/LaboratoryPlace.h"

#include <algorithm>

namespace laboratory {

namespace {

// Moves `size` into `room` against the side that touches the main window,
// level with its top (or its left edge) as far as the room allows.
QRect against(const QRect& room, QSize size, const QRect& mainFrame, Qt::Edge side) {
    size = size.boundedTo(room.size());
    QPoint corner;
    if (side == Qt::LeftEdge || side == Qt::RightEdge) {
        const int x = side == Qt::LeftEdge ? room.left() : room.right() + 1 - size.width();
        const int y = std::clamp(mainFrame.top(), room.top(), room.bottom() + 1 - size.height());
        corner = QPoint(x, y);
    } else {
        const int y = side == Qt::TopEdge ? room.top() : room.bottom() + 1 - size.height();
        const int x = std::clamp(mainFrame.left(), room.left(), room.right() + 1 - size.width());
        corner = QPoint(x, y);
    }
    return QRect(corner, size);
}

}  // namespace

Spot spot(const QRect& available, const QRect& mainFrame, QSize wanted, QSize least) {
    const QRect main = mainFrame.intersected(available);
    // The rooms beside, below, then on the other sides; each edge names the
    // side of the room that touches the main window.
    const struct {
        QRect room;
        Qt::Edge side;
    } rooms[] = {
        {QRect(QPoint(main.right() + 1, available.top()), available.bottomRight()), Qt::LeftEdge},
        {QRect(QPoint(available.left(), main.bottom() + 1), available.bottomRight()), Qt::TopEdge},
        {QRect(available.topLeft(), QPoint(main.left() - 1, available.bottom())), Qt::RightEdge},
        {QRect(available.topLeft(), QPoint(available.right(), main.top() - 1)), Qt::BottomEdge},
    };
    if (!main.isEmpty()) {
        for (const auto& r : rooms) {
            if (r.room.width() >= least.width() && r.room.height() >= least.height())
                return {against(r.room, wanted, main, r.side), true};
        }
    }
    const QSize size = wanted.boundedTo(available.size());
    const QPoint corner(available.left() + (available.width() - size.width()) / 2,
                        available.top() + (available.height() - size.height()) / 2);
    return {QRect(corner, size), false};
}

}  // namespace laboratory
