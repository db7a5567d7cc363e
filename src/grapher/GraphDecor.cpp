// SPDX-License-Identifier: GPL-3.0-or-later
#include "grapher/GraphDecor.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/Fonts.h"

namespace grapher {

namespace {

// Panel fill; the panel's right edge and the dark half of each engraved line; the front copy of
// each heading.
const QColor kLightGrey{192, 192, 192};
const QColor kDarkGrey{128, 128, 128};
const QColor kLightBlue{0, 0, 255};

// Text whose top-left corner is at (x, top).
void textAt(QPainter& painter, int x, int top, const QString& text) {
    // drawText places the baseline, so the font's ascent is added: with an ascent of 12, a top of
    // 52 puts the baseline at 64.
    painter.drawText(QPoint(x, top + painter.fontMetrics().ascent()), text);
}

// A dark-grey line over a white one a pixel lower, from x 10 to 147, inside the panel.
void engravedLine(QPainter& painter, int y) {
    painter.setPen(kDarkGrey);
    painter.drawLine(10, y, 147, y);
    painter.setPen(Qt::white);
    painter.drawLine(10, y + 1, 147, y + 1);
}

void heading(QPainter& painter, int top, const QString& text) {
    const int x = (kPanelWidth - painter.fontMetrics().horizontalAdvance(text)) / 2;
    // The white copy goes first and the blue one a pixel up and left over it, so only a white edge
    // shows below and to the right.
    painter.setPen(Qt::white);
    textAt(painter, x, top, text);
    painter.setPen(kLightBlue);
    textAt(painter, x - 1, top - 1, text);
}

void caption(QPainter& painter, const QRect& list, const QString& text) {
    const QFontMetrics metrics = painter.fontMetrics();
    // The caption ends exactly at the list's left edge, and its trailing spaces make the gap.
    const int x = list.left() - metrics.horizontalAdvance(text);
    textAt(painter, x, list.center().y() - metrics.height() / 2 + 1, text);
}

}  // namespace

void paintGraphPanel(QPainter& painter, int height, const QRect& abscissaList,
                     const QRect& ordinateList) {
    // Saving and restoring keeps the pen and font changes made here off the caller's painter.
    painter.save();
    painter.fillRect(0, 0, kPanelWidth, height, kLightGrey);
    painter.fillRect(kPanelWidth, 0, 1, height, kDarkGrey);
    engravedLine(painter, 160);
    engravedLine(painter, 290);

    painter.setFont(ui::sansFont(12, true));
    heading(painter, 52, QStringLiteral("Grandeurs:"));
    heading(painter, 172, QStringLiteral("Options:"));
    heading(painter, 302, QStringLiteral("Echelles:"));

    painter.setFont(ui::windowFont());
    painter.setPen(Qt::black);
    caption(painter, abscissaList, QStringLiteral("Abscisse:  "));
    caption(painter, ordinateList, QStringLiteral("Ordonnée:  "));
    painter.restore();
}

}  // namespace grapher
