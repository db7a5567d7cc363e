// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTextObjectInterface>

#include "grapher/GraphDrawing.h"

class QTextCursor;
class ValueTable;

namespace report {

// The graph as an object of the report's text: the graph's own drawing
// routine paints it, as vectors, on whatever device the document is painted
// (the preview, a printer, a PDF page), never as a screen picture.
class GraphObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
  public:
    static constexpr int kType = QTextFormat::UserObject + 38;
    // The graph's side on paper.
    static constexpr double kSideCm = 12.5;

    GraphObject(const ValueTable& table, grapher::GraphChoice choice, grapher::GraphCurve curve,
                QObject* parent);

    // Registers the object with the cursor's document and inserts it there.
    void insertAt(QTextCursor& cursor);

    QSizeF intrinsicSize(QTextDocument* doc, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int position,
                    const QTextFormat& format) override;

  private:
    const ValueTable& table_;
    grapher::GraphChoice choice_;
    grapher::GraphCurve curve_;
};

}  // namespace report
