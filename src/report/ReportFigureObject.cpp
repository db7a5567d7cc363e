// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportFigureObject.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

namespace report {

namespace {
// Which of the handler's figures an object of the text is.
constexpr int kFigureIndex = QTextFormat::UserProperty + 1;
}  // namespace

FigureObject::FigureObject(QObject* parent) : QObject(parent) {}

// The figure's index is its place in figures_, read before the push: the first figure inserted
// gets 0, the next 1, and figureOf reads it back whenever the layout sizes or paints the object.
void FigureObject::insertAt(QTextCursor& cursor, Figure figure) {
    cursor.document()->documentLayout()->registerHandler(kType, this);
    QTextCharFormat format;
    format.setObjectType(kType);
    format.setProperty(kFigureIndex, int(figures_.size()));
    figures_.push_back(std::move(figure));
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

// An index outside figures_ gives null, which both intrinsicSize and drawObject accept.
const Figure* FigureObject::figureOf(const QTextFormat& format) const {
    const int index = format.intProperty(kFigureIndex);
    return index >= 0 && size_t(index) < figures_.size() ? &figures_[size_t(index)] : nullptr;
}

// Width is widthCm at the layout device's horizontal dpi, or 96 without a device: 16 cm gives
// 16/2.54*96 ≈ 604.7 px. Height starts unbounded, so only the page's 80% cap can limit it, and a
// 4:3 shape fitted to that width is about 453.5 px high.
QSizeF FigureObject::intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) {
    const Figure* figure = figureOf(format);
    const QPaintDevice* device = doc->documentLayout()->paintDevice();
    const double dpi = device ? device->logicalDpiX() : 96.0;
    // Never wider than the page's body, nor taller than most of it.
    QSizeF box((figure ? figure->widthCm : 16) / 2.54 * dpi, 1e9);
    const QSizeF page = doc->pageSize();
    if (page.width() > 0 && page.height() > 0)
        box = box.boundedTo(QSizeF(page.width(), page.height() * 0.8));
    const QSizeF shape = !figure || figure->size.isEmpty() ? QSizeF(4, 3) : figure->size;
    return shape.scaled(box, Qt::KeepAspectRatio);
}

void FigureObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                              const QTextFormat& format) {
    const Figure* figure = figureOf(format);
    // An unknown index, or a figure without a routine, paints nothing and leaves its laid-out
    // space empty.
    if (!figure || !figure->draw)
        return;
    // Save and restore keep the clip, and whatever the routine changes, from reaching the text
    // painted after it.
    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    painter->fillRect(rect, Qt::white);
    figure->draw(*painter, rect);
    painter->restore();
}

}  // namespace report
