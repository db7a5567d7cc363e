// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/TableWindows.h"

#include <QFontMetrics>

namespace table {

// y is the text's top, turned into a baseline with the font's ascent; the grey pass is drawn first
// so that the black text lies over it.
void drawShadowedText(QPainter& painter, int x, int y, const QString& text) {
    const int baseline = y + painter.fontMetrics().ascent();
    painter.setPen(QColor(192, 192, 192));
    painter.drawText(x, baseline, text);
    painter.setPen(Qt::black);
    painter.drawText(x - 1, baseline - 1, text);
}

}  // namespace table
