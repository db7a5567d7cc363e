// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportGraphObject.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

namespace report {

GraphObject::GraphObject(const ValueTable& table, grapher::GraphChoice choice,
                         grapher::GraphCurve curve, QObject* parent)
    : QObject(parent), table_(table), choice_(choice), curve_(std::move(curve)) {}

// The format carries no index, so the handler registered for kType draws its one graph for every
// object of that type in the document.
void GraphObject::insertAt(QTextCursor& cursor) {
    cursor.document()->documentLayout()->registerHandler(kType, this);
    QTextCharFormat format;
    format.setObjectType(kType);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

QSizeF GraphObject::intrinsicSize(QTextDocument* doc, int, const QTextFormat&) {
    const QPaintDevice* device = doc->documentLayout()->paintDevice();
    const double dpi = device ? device->logicalDpiX() : 96.0;
    // The graph is square and not bounded by the page: 12.5 cm at 96 dpi is 12.5/2.54*96 ≈ 472.4
    // px a side.
    const double side = kSideCm / 2.54 * dpi;
    return {side, side};
}

void GraphObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                             const QTextFormat&) {
    painter->save();
    // paintGraph draws on a square of kSurfaceSize units. Moving to rect's corner and scaling by
    // rect's side over kSurfaceSize fits that square to the object's box, still as vectors.
    painter->translate(rect.topLeft());
    painter->scale(rect.width() / grapher::kSurfaceSize, rect.height() / grapher::kSurfaceSize);
    const QRectF surface(0, 0, grapher::kSurfaceSize, grapher::kSurfaceSize);
    // The window's image bounds the drawing; on a page, divisions past the
    // axes' ends would run over the text around.
    painter->setClipRect(surface, Qt::IntersectClip);
    painter->fillRect(surface, Qt::white);
    grapher::paintGraph(*painter, table_, choice_, curve_);
    painter->restore();
}

}  // namespace report
