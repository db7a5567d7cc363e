// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRectF>
#include <QSize>

// Where a screen picture goes on a printed page, in printer pixels. A picture is
// printed at the physical size it has on the screen: one screen pixel covers
// printerDpi / screenDpi printer pixels.
namespace printing {

// Printer pixels per screen pixel: (twips per screen pixel) / (twips per printer
// pixel). 600 dpi on paper and 96 dpi on the screen give 6,25.
double printerPixelsPerScreenPixel(double screenDpi, double printerDpi);

// The top-left corner of the pendulum picture (w x h screen pixels) on a page of
// W x H printer pixels: (W - w * r) / 2 when centred across, W / 20 otherwise,
// and the same down the page; each rounded to the nearest integer, halves to
// even. A picture wider than the page gets a negative X when centred.
QPoint picturePosition(QSize page, QSize picture, double r, bool centreAcross, bool centreDown);

// The rectangle of the graph on the page: the picture enlarged by the whole
// factor nearest to r and centred on the page.
QRectF graphRectangle(QSize page, QSize picture, double r);

}  // namespace printing
