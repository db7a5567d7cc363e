// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportFigureObject.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

namespace report {

FigureObject::FigureObject(Figure figure, QObject* parent)
    : QObject(parent), figure_(std::move(figure)) {}

void FigureObject::insertAt(QTextCursor& cursor) {
    cursor.document()->documentLayout()->registerHandler(kType, this);
    QTextCharFormat format;
    format.setObjectType(kType);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

QSizeF FigureObject::intrinsicSize(QTextDocument* doc, int, const QTextFormat&) {
    const QPaintDevice* device = doc->documentLayout()->paintDevice();
    const double dpi = device ? device->logicalDpiX() : 96.0;
    // Never wider than the page's body, nor taller than most of it.
    QSizeF box(kWidthCm / 2.54 * dpi, 1e9);
    const QSizeF page = doc->pageSize();
    if (page.width() > 0 && page.height() > 0)
        box = box.boundedTo(QSizeF(page.width(), page.height() * 0.8));
    const QSizeF shape = figure_.size.isEmpty() ? QSizeF(4, 3) : figure_.size;
    return shape.scaled(box, Qt::KeepAspectRatio);
}

void FigureObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                              const QTextFormat&) {
    if (!figure_.draw)
        return;
    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    painter->fillRect(rect, Qt::white);
    figure_.draw(*painter, rect);
    painter->restore();
}

}  // namespace report
