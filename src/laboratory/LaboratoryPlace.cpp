// SPDX-License-Identifier: GPL-3.0-or-later
#include "laboratory/LaboratoryPlace.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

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

// The room beside, below, then on the other sides of the main window where
// it stands that holds `least`.
std::optional<Spot> besideWhereItStands(const QRect& available, const QRect& mainFrame,
                                        QSize wanted, QSize least) {
    const QRect main = mainFrame.intersected(available);
    if (main.isEmpty())
        return std::nullopt;
    // Each edge names the side of the room that touches the main window.
    const struct {
        QRect room;
        Qt::Edge side;
    } rooms[] = {
        {QRect(QPoint(main.right() + 1, available.top()), available.bottomRight()), Qt::LeftEdge},
        {QRect(QPoint(available.left(), main.bottom() + 1), available.bottomRight()), Qt::TopEdge},
        {QRect(available.topLeft(), QPoint(main.left() - 1, available.bottom())), Qt::RightEdge},
        {QRect(available.topLeft(), QPoint(available.right(), main.top() - 1)), Qt::BottomEdge},
    };
    for (const auto& r : rooms) {
        if (r.room.width() >= least.width() && r.room.height() >= least.height())
            return Spot{against(r.room, wanted, main, r.side), true, mainFrame};
    }
    return std::nullopt;
}

// Both windows in a row across the free area (`across` true) or in a column
// down it: the main window whole and moved along that line as little as the
// laboratory's room needs, the laboratory on the side that asks the smaller
// move (after it, right or below, when both ask as much).
std::optional<Spot> besideMovedAside(const QRect& available, const QRect& mainFrame, QSize wanted,
                                     QSize least, bool across) {
    // Along the line: the main window's extent and start, and the free area's.
    const auto along = [across](QSize s) { return across ? s.width() : s.height(); };
    const auto aside = [across](QSize s) { return across ? s.height() : s.width(); };
    const int freeStart = across ? available.left() : available.top();
    const int freeLength = along(available.size());
    const int mainLength = along(mainFrame.size());
    if (mainLength + along(least) > freeLength || aside(least) > aside(available.size()) ||
        aside(mainFrame.size()) > aside(available.size()))
        return std::nullopt;

    const int labLength = std::min(along(wanted), freeLength - mainLength);
    const int mainStart = across ? mainFrame.left() : mainFrame.top();
    const int freeEnd = freeStart + freeLength;
    const int startWithLabAfter =
        std::clamp(mainStart, freeStart, freeEnd - mainLength - labLength);
    const int startWithLabBefore =
        std::clamp(mainStart, freeStart + labLength, freeEnd - mainLength);
    const bool labAfter =
        std::abs(startWithLabAfter - mainStart) <= std::abs(startWithLabBefore - mainStart);
    const int newStart = labAfter ? startWithLabAfter : startWithLabBefore;
    const int labStart = labAfter ? newStart + mainLength : newStart - labLength;

    // Across the line the main window stays where it is, pulled onto the free area.
    QRect main = mainFrame;
    if (across) {
        main.moveTo(newStart, std::clamp(mainFrame.top(), available.top(),
                                         available.bottom() + 1 - mainFrame.height()));
    } else {
        main.moveTo(std::clamp(mainFrame.left(), available.left(),
                               available.right() + 1 - mainFrame.width()),
                    newStart);
    }
    const QRect room = across ? QRect(labStart, available.top(), labLength, available.height())
                              : QRect(available.left(), labStart, available.width(), labLength);
    const Qt::Edge side = across ? (labAfter ? Qt::LeftEdge : Qt::RightEdge)
                                 : (labAfter ? Qt::TopEdge : Qt::BottomEdge);
    return Spot{against(room, wanted, main, side), true, main};
}

}  // namespace

Spot spot(const QRect& available, const QRect& mainFrame, QSize wanted, QSize least) {
    if (auto s = besideWhereItStands(available, mainFrame, wanted, least))
        return *s;
    // A main window on another screen stays there.
    if (mainFrame.intersects(available)) {
        for (bool across : {true, false}) {
            if (auto s = besideMovedAside(available, mainFrame, wanted, least, across))
                return *s;
        }
    }
    const QSize size = wanted.boundedTo(available.size());
    const QPoint corner(available.left() + (available.width() - size.width()) / 2,
                        available.top() + (available.height() - size.height()) / 2);
    return {QRect(corner, size), false, mainFrame};
}

}  // namespace laboratory
