// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/PagePlacement.h"

#include <cmath>

namespace printing {

namespace {

// The coordinate of a picture of `length` printer pixels on a page of `page`.
int place(int page, double length, bool centred) {
    return int(std::nearbyint(centred ? (page - length) / 2 : page / 20.0));
}

}  // namespace

double printerPixelsPerScreenPixel(double screenDpi, double printerDpi) {
    if (!(screenDpi > 0) || !(printerDpi > 0))
        return 1;
    // (1440 / screenDpi) / (1440 / printerDpi), without the rounding of the two
    // quotients, so that 600 over 96 is exactly 6,25.
    return printerDpi / screenDpi;
}

QPoint picturePosition(QSize page, QSize picture, double r, bool centreAcross, bool centreDown) {
    return {place(page.width(), picture.width() * r, centreAcross),
            place(page.height(), picture.height() * r, centreDown)};
}

QRectF graphRectangle(QSize page, QSize picture, double r) {
    const double f = std::nearbyint(r);
    const QSizeF size(f * picture.width(), f * picture.height());
    return {QPointF((page.width() - size.width()) / 2, (page.height() - size.height()) / 2), size};
}

}  // namespace printing
