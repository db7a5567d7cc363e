// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTextObjectInterface>
#include <vector>

#include "report/Report.h"

class QTextCursor;

namespace report {

// The report's figures (the graph, the laboratory's curves) as objects of its
// text: one handler per document draws each with its window's own routine,
// on whatever device the document is painted, so a PDF holds vectors.
class FigureObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
  public:
    static constexpr int kType = QTextFormat::UserObject + 39;

    explicit FigureObject(QObject* parent);
    // Registers the handler with the cursor's document and inserts figure there.
    void insertAt(QTextCursor& cursor, Figure figure);

    QSizeF intrinsicSize(QTextDocument* doc, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int position,
                    const QTextFormat& format) override;

  private:
    const Figure* figureOf(const QTextFormat& format) const;

    std::vector<Figure> figures_;
};

}  // namespace report
