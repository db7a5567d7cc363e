// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

class QPagedPaintDevice;

// Printing a screen picture at its physical size, on a printer or a PDF file
// alike. A device that cannot start (no printer, a file that cannot be
// written) prints nothing; nothing is reported, as for any printing error.
namespace printing {

struct PictureLayout {
    int copies = 1;
    bool centreAcross = true;
    bool centreDown = false;
};

// The pendulum picture, one page per copy, placed by picturePosition().
void printPicture(QPagedPaintDevice& device, const QImage& picture, const PictureLayout& layout,
                  double screenDpi);

// The graph on one page, enlarged by the whole factor nearest to the ratio of
// the resolutions and centred (graphRectangle()).
void printGraph(QPagedPaintDevice& device, const QImage& graph, double screenDpi);

}  // namespace printing
