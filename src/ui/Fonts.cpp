// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Fonts.h"

#include <QString>

namespace ui {

QFont sansFont(double points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    // setPointSizeF keeps fractional sizes such as 8.25, which the integer setPointSize would
    // truncate.
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont windowFont() {
    return sansFont(kWindowFontPoints);
}

}  // namespace ui
