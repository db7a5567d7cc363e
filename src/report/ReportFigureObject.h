// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTextObjectInterface>

#include "report/Report.h"

class QTextCursor;

namespace report {

// A figure another window draws with its own routine (the laboratory's
// curves), as an object of the report's text: the routine paints it on
// whatever device the document is painted, so a PDF holds vectors.
class FigureObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
  public:
    static constexpr int kType = QTextFormat::UserObject + 39;
    // The figure's width on paper; its height follows its proportions.
    static constexpr double kWidthCm = 16;

    FigureObject(Figure figure, QObject* parent);

    // Registers the object with the cursor's document and inserts it there.
    void insertAt(QTextCursor& cursor);

    QSizeF intrinsicSize(QTextDocument* doc, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int position,
                    const QTextFormat& format) override;

  private:
    Figure figure_;
};

}  // namespace report
