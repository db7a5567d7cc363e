// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <vector>

#include "report/Report.h"

class QPagedPaintDevice;
class QPainter;

// The report's pages: the body, then the page number and total under it.
namespace report {

// A page of the device split into the text's body and the band under it.
struct PageFrame {
    QRectF body;
    QRectF footer;
};
// The frame of a printable area of `size` device pixels at `dpi`.
PageFrame pageFrame(QSizeF size, double dpi);

// "Page 2 sur 3".
QString pageNumberText(int page, int pageCount);

// Paints page `page` (from 0) of a document laid out by buildReport() for
// the frame's body, and its number.
void paintPage(QPainter& painter, QTextDocument& document, const PageFrame& frame, int page);

// Every page of the report on a printer or a PDF writer, whose page layout
// (A4 and its margins) is set by the caller. False when the device cannot start.
bool printReport(QPagedPaintDevice& device, const ReportInput& input, const SectionChoice& chosen);

// The pages as pictures for the preview, at `dpi` (A4 with the same margins).
std::vector<QImage> previewPages(const ReportInput& input, const SectionChoice& chosen, double dpi);

// Writes the report as an A4 PDF file: text kept as text, fonts embedded,
// the title and author set. Written whole beside the file and put in its
// place: false, and nothing left at path, when the folder refuses it.
bool writeReportPdf(const QString& path, const ReportInput& input, const SectionChoice& chosen);

}  // namespace report
