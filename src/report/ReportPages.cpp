// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportPages.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include "files/PdfFile.h"

namespace report {

namespace {

// The band under the body that holds the page number.
constexpr double kFooterCm = 1.0;
// The margins of a report page, in millimetres.
const QMarginsF kMarginsMm{18, 15, 18, 12};

double pixelsPerCm(double dpi) {
    return dpi / 2.54;
}

QFont footerFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    return font;
}

void setA4(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kMarginsMm,
                                     QPageLayout::Millimeter));
}

// The device's width and height are its paintable area in pixels, and its vertical dpi sizes the
// footer band.
PageFrame deviceFrame(const QPaintDevice& device) {
    return pageFrame(QSizeF(device.width(), device.height()), device.logicalDpiY());
}

// Every page of the document on a device whose page layout is set.
bool paintAllPages(QPagedPaintDevice& device, const ReportInput& input,
                   const SectionChoice& chosen) {
    // The page layout must already be set, because the frame reads the device's size from it. The
    // document is laid out for this device, so its fonts and figures match the device's
    // resolution.
    const PageFrame frame = deviceFrame(device);
    const std::unique_ptr<QTextDocument> document =
        buildReport(input, chosen, device, frame.body.size());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const int pages = document->pageCount();
    for (int page = 0; page < pages; ++page) {
        // newPage comes only between pages, so no blank page precedes the first.
        if (page > 0)
            device.newPage();
        paintPage(painter, *document, frame, page);
    }
    // The result of end() becomes the result of the whole print.
    return painter.end();
}

// The document's information as XMP: the PDF writer sets only the title in
// the information dictionary, and the author (the pupils) belongs here.
QByteArray xmpMetadata(const QString& title, const QString& author) {
    // Title and author are HTML-escaped before UTF-8, so a < or & in the pupils' names cannot
    // break the XML.
    const auto escaped = [](const QString& text) { return text.toHtmlEscaped().toUtf8(); };
    return QByteArrayLiteral(
               "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
               "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
               "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
               "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
               "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">") +
           escaped(title) +
           QByteArrayLiteral("</rdf:li></rdf:Alt></dc:title>\n<dc:creator><rdf:Seq><rdf:li>") +
           escaped(author) +
           QByteArrayLiteral(
               "</rdf:li></rdf:Seq></dc:creator>\n"
               "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n"
               "<?xpacket end='w'?>");
}

}  // namespace

PageFrame pageFrame(QSizeF size, double dpi) {
    const double footer = kFooterCm * pixelsPerCm(dpi);
    PageFrame frame;
    frame.body = QRectF(0, 0, size.width(), size.height() - footer);
    frame.footer = QRectF(0, size.height() - footer, size.width(), footer);
    return frame;
}

QString pageNumberText(int page, int pageCount) {
    return QStringLiteral("Page %1 sur %2").arg(page).arg(pageCount);
}

// The document is laid out as one tall column of body-high pages, and page n starts n*height down.
// Shifting the painter up by that amount and clipping to that slice shows only this page: with a
// 900 px body, page 2 translates by -1800 and clips y 1800 to 2700.
void paintPage(QPainter& painter, QTextDocument& document, const PageFrame& frame, int page) {
    const double height = frame.body.height();
    painter.save();
    painter.translate(frame.body.left(), frame.body.top() - page * height);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, page * height, frame.body.width(), height);
    painter.setClipRect(context.clip);
    document.documentLayout()->draw(&painter, context);
    painter.restore();

    painter.save();
    // Building the font against the painter's device keeps the footer at 9 pt on paper at any
    // resolution.
    painter.setFont(QFont(footerFont(), painter.device()));
    painter.setPen(Qt::black);
    painter.drawText(frame.footer, Qt::AlignHCenter | Qt::AlignBottom,
                     pageNumberText(page + 1, document.pageCount()));
    painter.restore();
}

bool printReport(QPagedPaintDevice& device, const ReportInput& input, const SectionChoice& chosen) {
    // The printer keeps its paper; the report keeps its margins.
    device.setPageMargins(kMarginsMm, QPageLayout::Millimeter);
    return paintAllPages(device, input, chosen);
}

std::vector<QImage> previewPages(const ReportInput& input, const SectionChoice& chosen,
                                 double dpi) {
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kMarginsMm,
                             QPageLayout::Millimeter);
    // fullRect is the whole A4 sheet and paintRect the part inside the margins. The image covers
    // the sheet, while the frame moves into the margins only after the document is built, since
    // the layout needs only the body's size.
    const QSize paper = layout.fullRectPixels(int(dpi)).size();
    const QRect paintable = layout.paintRectPixels(int(dpi));
    QImage page(paper, QImage::Format_RGB32);
    // Dots per metre give the image its resolution, which buildReport reads: 72 dpi gives
    // lround(72/0.0254) = 2835.
    const int dotsPerMeter = int(std::lround(dpi / 0.0254));
    page.setDotsPerMeterX(dotsPerMeter);
    page.setDotsPerMeterY(dotsPerMeter);
    PageFrame frame = pageFrame(paintable.size(), dpi);
    const std::unique_ptr<QTextDocument> document =
        buildReport(input, chosen, page, frame.body.size());
    frame.body.translate(paintable.topLeft());
    frame.footer.translate(paintable.topLeft());
    std::vector<QImage> pages;
    for (int n = 0; n < document->pageCount(); ++n) {
        // One image serves every page, so it is filled white each time and copied before the next
        // page draws over it.
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        paintPage(painter, *document, frame, n);
        painter.end();
        pages.push_back(page.copy());
    }
    return pages;
}

bool writeReportPdf(const QString& path, const ReportInput& input, const SectionChoice& chosen) {
    return writePdfFile(path, reportTitle(input), [&](QPdfWriter& writer) {
        // The resolution is set before the page layout and before the document is built, so the
        // document, figures and footer are sized at 300 dpi.
        writer.setResolution(300);
        writer.setDocumentXmpMetadata(xmpMetadata(reportTitle(input), input.pupils.names));
        setA4(writer);
        return paintAllPages(writer, input, chosen);
    });
}

}  // namespace report
