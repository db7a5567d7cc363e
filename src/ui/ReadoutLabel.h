// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

// A reading that changes at every tick, such as the stopwatch or the angle: a
// white box with a grey one-pixel border and its text centred, looking exactly
// as a label with that style sheet. The text is shaped once into glyphs; a new
// text that only changes characters of the same width (the digits of a
// running reading) swaps those glyphs in place and repaints their cells
// alone. Nothing is laid out or shaped again at a tick and no style sheet is
// consulted, which a QLabel would do at every change.
class ReadoutLabel : public QWidget {
    Q_OBJECT
  public:
    explicit ReadoutLabel(const QString& text, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return text_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QRectF inside() const;
    void layOut(bool keepOthers = false);
    // Swaps the glyphs of the characters that differ; false (nothing changed)
    // when the new text cannot be drawn so.
    bool swapGlyphs(const QString& text);

    // The digits' glyphs in the run's font, read once at each layout, since
    // asking the font for them at every tick costs more than drawing them.
    struct DigitGlyph {
        quint32 index = 0;
        qreal advance = 0;
        QRectF bounds;
    };

    // A text laid out, with where its runs are drawn.
    struct Layout {
        QString text;
        QList<QGlyphRun> runs;
        QPointF origin;
    };
    // Takes a layout of the same length laid out before, when there is one,
    // and swaps its digits for the text's: an angle going from 9,9° to 10,0°
    // and back is laid out twice, not at every crossing.
    bool reuseLayout(const QString& text);
    // Swaps the layout shown with `other`.
    void exchangeLayout(Layout& other);

    QString text_;
    QList<QGlyphRun> runs_;
    std::array<DigitGlyph, 10> digits_{};
    // The other lengths laid out for the same font and size.
    std::vector<Layout> otherLayouts_;
    // Where the runs are drawn: the text centred inside the border.
    QPointF origin_;
};
