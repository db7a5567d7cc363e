// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TitleBand.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

#include "ui/Fonts.h"

namespace ui {

QColor titleCharColour(int i, int length) {
    // i runs from 1 to length, so the blue rises from 155 + 100 / length up to 255 on the last
    // character; a length of 4 gives 180, 205, 230, 255.
    const double b = 100.0 * i / length + 155;
    return {255, 255, int(std::nearbyint(b))};
}

void paintTitleBand(QPainter& painter, const QRect& band, const QString& title) {
    painter.save();
    painter.fillRect(band, kTitleBandColour);
    painter.setFont(sansFont(24, true));
    const QFontMetrics metrics = painter.fontMetrics();
    // Centres the font's height in the band, then lifts it by two pixels.
    const int top = band.top() + (band.height() - metrics.height()) / 2 - 2;
    const int length = int(title.size());
    int x = band.left() + 30;
    for (int i = 1; i <= length; ++i) {
        const QString character = title.mid(i - 1, 1);
        painter.setPen(titleCharColour(i, length));
        // Each character with its top-left corner at (x, top).
        painter.drawText(QPoint(x, top + metrics.ascent()), character);
        // Each character starts where the previous one's own advance ends.
        x += metrics.horizontalAdvance(character);
    }
    painter.restore();
}

}  // namespace ui
