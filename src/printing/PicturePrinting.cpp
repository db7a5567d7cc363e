// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/PicturePrinting.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "printing/PagePlacement.h"

namespace printing {

namespace {

double ratio(const QPagedPaintDevice& device, double screenDpi) {
    // The horizontal resolution alone sets the ratio for both directions.
    return printerPixelsPerScreenPixel(screenDpi, device.logicalDpiX());
}

QSize page(const QPagedPaintDevice& device) {
    return {device.width(), device.height()};
}

}  // namespace

void printPicture(QPagedPaintDevice& device, const QImage& picture, const PictureLayout& layout,
                  double screenDpi) {
    QPainter painter;
    // When the device cannot start, the function returns with nothing printed and nothing
    // reported.
    if (!painter.begin(&device))
        return;
    const double r = ratio(device, screenDpi);
    // The printed size is the same for every copy; a 400 x 300 picture at 6.25 prints as 2500 x
    // 1875 printer pixels.
    const QSizeF size(picture.width() * r, picture.height() * r);
    // A copy count of zero or less still prints one page.
    const int copies = std::max(1, layout.copies);
    for (int copy = 1; copy <= copies; ++copy) {
        const QPoint corner = picturePosition(page(device), picture.size(), r, layout.centreAcross,
                                              layout.centreDown);
        painter.drawImage(QRectF(corner, size), picture);
        // A new page comes only between copies, so no blank page follows the last one.
        if (copy < copies)
            device.newPage();
    }
    painter.end();
}

void printGraph(QPagedPaintDevice& device, const QImage& graph, double screenDpi) {
    QPainter painter;
    if (!painter.begin(&device))
        return;
    // The graph is always a single page, whatever the layout chosen for the picture.
    painter.drawImage(graphRectangle(page(device), graph.size(), ratio(device, screenDpi)), graph);
    painter.end();
}

}  // namespace printing
