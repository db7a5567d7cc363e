// SPDX-License-Identifier: GPL-3.0-or-later
#include "Icons.h"

#include "Palette.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace pictures {
namespace {

QImage draw(int size, const std::function<void(QPainter&)>& paint) {
    return drawPicture(size, size, paint);
}

// A white sheet with a thin edge and a few text lines.
void sheet(QPainter& p, const QRectF& r, int lines) {
    p.setPen(QPen(kPaperEdge, 1));
    p.setBrush(kPaper);
    p.drawRect(r);
    p.setPen(QPen(kLine, 1));
    for (int i = 0; i < lines; ++i) {
        const double y = r.top() + 3.5 + 2.5 * i;
        p.drawLine(QPointF(r.left() + 2.5, y), QPointF(r.right() - 2.5, y));
    }
    p.setPen(Qt::NoPen);
}

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
    p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    // The unit direction d and its normal n set the arrowhead: two barbs 3.6 pixels back along the
    // line and 3.4 to each side of the tip. The distance from `from` to `to` is the divisor, so
    // the two points must differ.
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    p.drawPolyline(QPolygonF{to - 3.6 * d + 3.4 * n, to, to - 3.6 * d - 3.4 * n});
    // Clears the pen so that fills drawn after an arrow get no outline.
    p.setPen(Qt::NoPen);
}

QImage openFolder() {
    return draw(24, [](QPainter& p) {
        p.setBrush(kAmber);
        p.drawRoundedRect(QRectF(2, 4, 8, 4), 1, 1);  // tab
        p.drawRoundedRect(QRectF(2, 6, 18, 14), 1.5, 1.5);
        p.setBrush(kPaper);
        p.drawRect(QRectF(5, 8, 13, 8));  // a sheet peeping out
        p.setBrush(kAmberLight);
        // The lighter front flap is a slanted quadrilateral drawn last, so it covers the lower
        // part of the sheet and the back of the folder.
        p.drawPolygon(QPolygonF{{6, 11}, {23, 11}, {19.5, 20}, {2, 20}});
    });
}

QImage saveDisk() {
    return draw(24, [](QPainter& p) {
        // The outline has its top right corner cut off, from (18, 4) to (21, 7).
        QPainterPath body;
        body.moveTo(3, 4);
        body.lineTo(18, 4);
        body.lineTo(21, 7);
        body.lineTo(21, 20);
        body.lineTo(3, 20);
        body.closeSubpath();
        p.setBrush(kBlue);
        p.drawPath(body);
        p.setBrush(kGreyLight);
        p.drawRect(QRectF(7, 4, 10, 6));  // shutter
        p.setBrush(kBlueDark);
        // A dark slot inside the grey shutter.
        p.drawRect(QRectF(13, 5, 2.5, 4));
        p.setBrush(kPaper);
        p.drawRect(QRectF(6, 13, 12, 7));  // label
        p.setPen(QPen(kLine, 1));
        p.drawLine(QPointF(8, 15.5), QPointF(16, 15.5));
        p.drawLine(QPointF(8, 17.5), QPointF(14, 17.5));
    });
}

QImage copySheets() {
    return draw(24, [](QPainter& p) {
        sheet(p, QRectF(3.5, 2.5, 11, 14), 4);
        // The second sheet is drawn after the first, so it overlaps it. The blue strip, 12 x 2
        // from (9, 7), lies over the top edge of this second sheet.
        sheet(p, QRectF(9.5, 7.5, 11, 14), 4);
        p.setBrush(kBlue);
        p.drawRect(QRectF(9, 7, 12, 2));  // the copy's header strip
    });
}

QImage printer() {
    return draw(24, [](QPainter& p) {
        // Layered from back to front: the paper going in, the body, the grey tray, the green
        // light, and then the paper coming out. That last sheet is drawn after the tray so it lies
        // over it.
        sheet(p, QRectF(6.5, 2.5, 11, 8), 0);
        p.setBrush(kInk);
        p.drawRoundedRect(QRectF(2, 9, 20, 9), 2, 2);
        p.setBrush(kGrey);
        p.drawRect(QRectF(2, 15, 20, 3));
        p.setBrush(kGreen);
        p.drawEllipse(QPointF(18.5, 11.8), 1.1, 1.1);
        sheet(p, QRectF(6.5, 14.5, 11, 7), 2);
    });
}

QImage calculator() {
    return draw(24, [](QPainter& p) {
        p.setBrush(kInk);
        p.drawRoundedRect(QRectF(4, 2, 16, 20), 2, 2);
        p.setBrush(kGreenLight);
        p.drawRect(QRectF(6, 4, 12, 4));
        // A 3 x 3 keypad with steps of 4.3 across and 3.9 down. The last column starts at 6 + 8.6
        // = 14.6 and ends at 17.6, inside the display's right edge at 18. Only the key at row 2,
        // column 2 is amber.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                const bool equals = row == 2 && col == 2;
                p.setBrush(equals ? kAmber : kGreyLight);
                p.drawRect(QRectF(6 + 4.3 * col, 10 + 3.9 * row, 3, 2.6));
            }
    });
}

QImage course() {
    return draw(24, [](QPainter& p) {
        p.setBrush(kPaper);
        p.setPen(QPen(kPaperEdge, 1));
        // The pages are offset right and down from the cover drawn next, so only their right and
        // bottom edges show.
        p.drawRect(QRectF(6.5, 4.5, 13, 17));  // the pages
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.drawRoundedRect(QRectF(4, 2, 14, 18), 1.5, 1.5);
        p.setBrush(kRedDark);
        p.drawRect(QRectF(4, 2, 3, 18));  // spine
        p.setBrush(kGold);
        p.drawRect(QRectF(9, 6, 7, 2));
        p.drawRect(QRectF(9, 9, 5, 1));
        p.setBrush(kBlue);
        p.drawPolygon(QPolygonF{{14, 20}, {17, 20}, {17, 23}, {15.5, 21.8}, {14, 23}});  // ribbon
    });
}

QImage help() {
    return draw(24, [](QPainter& p) {
        p.setBrush(kBlue);
        p.drawEllipse(QPointF(12, 12), 10.5, 10.5);
        QPainterPath mark;
        mark.moveTo(8.6, 9.4);
        mark.cubicTo(8.6, 7.0, 10.2, 5.8, 12.1, 5.8);
        mark.cubicTo(14.2, 5.8, 15.6, 7.2, 15.6, 9.0);
        mark.cubicTo(15.6, 11.4, 12.1, 11.8, 12.1, 14.4);
        // The hook of the mark is a stroked path with no brush. Its dot is a separate filled
        // circle.
        p.setPen(QPen(kPaper, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(mark);
        p.setPen(Qt::NoPen);
        p.setBrush(kPaper);
        p.drawEllipse(QPointF(12.1, 17.9), 1.5, 1.5);
    });
}

QImage exitDoor() {
    return draw(24, [](QPainter& p) {
        p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(kGreyLight);
        p.drawRect(QRectF(4, 3, 11, 18));  // door frame
        p.setPen(Qt::NoPen);
        p.setBrush(kBlueDark);
        // The open door reaches above and below the frame (rows 2 to 22.5) and overlaps its left
        // side.
        p.drawPolygon(QPolygonF{{4, 2}, {11, 4.5}, {11, 22.5}, {4, 22}});  // open door
        p.setBrush(kGold);
        p.drawEllipse(QPointF(9.3, 12.5), 0.9, 0.9);
        arrow(p, QPointF(13, 12.5), QPointF(21.5, 12.5), kRed);
    });
}

QImage info() {
    // The only 32-pixel picture here. The gradient's centre at (12, 10) lies up and to the left of
    // the disc's centre at (16, 16).
    return draw(32, [](QPainter& p) {
        QRadialGradient g(QPointF(12, 10), 20);
        g.setColorAt(0, kBlue.lighter(120));
        g.setColorAt(1, kBlueDark);
        p.setBrush(g);
        p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
        p.setBrush(kPaper);
        p.drawEllipse(QPointF(16, 9.5), 2.3, 2.3);
        p.drawRoundedRect(QRectF(13.9, 13.5, 4.2, 11.5), 1.2, 1.2);
    });
}

// A small spreadsheet: blue header row, white cells, grid lines.
void grid(QPainter& p, const QRectF& r, int cols, int rows) {
    p.setBrush(kPaper);
    p.setPen(QPen(kInk, 1));
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    // The first row is the blue header, inset 0.5 inside the border. Rounding then adding 0.5 puts
    // each 1-pixel rule on pixel centres. For table(): the width is 19 and there are 3 columns, so
    // x = round(2.5 + 6.33) + 0.5 = 9.5 and round(15.17) + 0.5 = 15.5. The row height is 17 / 4 =
    // 4.25.
    const double rowHeight = r.height() / rows;
    p.setBrush(kBlue);
    p.drawRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, rowHeight - 0.5));
    p.setPen(QPen(kPaperEdge, 1));
    for (int i = 1; i < cols; ++i) {
        const double x = std::round(r.left() + r.width() * i / cols) + 0.5;
        p.drawLine(QPointF(x, r.top() + rowHeight), QPointF(x, r.bottom() - 0.5));
    }
    // Rules start at j = 2 because the first boundary is already the header's bottom edge.
    // Vertical rules likewise start below the header.
    for (int j = 2; j < rows; ++j) {
        const double y = std::round(r.top() + rowHeight * j) + 0.5;
        p.drawLine(QPointF(r.left() + 0.5, y), QPointF(r.right() - 0.5, y));
    }
    p.setPen(Qt::NoPen);
}

QImage table() {
    return draw(24, [](QPainter& p) { grid(p, QRectF(2.5, 3.5, 19, 17), 3, 4); });
}

QImage tableMenu() {
    return draw(16, [](QPainter& p) {
        grid(p, QRectF(0.5, 1.5, 11, 11), 2, 3);
        p.setBrush(kInk);
        // The triangle overlaps the grid's bottom right corner and reaches the 16-pixel edge.
        p.drawPolygon(QPolygonF{{10, 12}, {16, 12}, {13, 15.5}});  // opens a menu
    });
}

}  // namespace

std::vector<NamedPicture> buttonPictures() {
    return {
        {"open.png", openFolder()}, {"save.png", saveDisk()},         {"copy.png", copySheets()},
        {"print.png", printer()},   {"calculator.png", calculator()}, {"course.png", course()},
        {"help.png", help()},       {"close.png", exitDoor()},        {"info.png", info()},
        {"table.png", table()},     {"tablemenu.png", tableMenu()}};
}

}  // namespace pictures
