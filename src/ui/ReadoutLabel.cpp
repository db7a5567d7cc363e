// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ReadoutLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>

namespace {

// A screen reader reads the text as the label's name, as it would a QLabel's.
class ReadoutAccessible : public QAccessibleWidget {
  public:
    explicit ReadoutAccessible(ReadoutLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const ReadoutLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* readoutAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("ReadoutLabel") && object != nullptr && object->isWidgetType())
        return new ReadoutAccessible(static_cast<ReadoutLabel*>(object));
    return nullptr;
}

const QColor kBorder{128, 128, 128};

}  // namespace

ReadoutLabel::ReadoutLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
    // Every pixel is painted here: a new text never repaints the window under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    static const bool installed = [] {
        QAccessible::installFactory(readoutAccessible);
        return true;
    }();
    (void)installed;
    layOut();
}

QRectF ReadoutLabel::inside() const {
    return QRectF(rect()).adjusted(1, 1, -1, -1);
}

void ReadoutLabel::setText(const QString& text) {
    if (text == text_)
        return;
    if (!swapGlyphs(text)) {
        if (!reuseLayout(text)) {
            // The one shown is kept for its length, in place of any older one.
            std::erase_if(otherLayouts_, [this](const Layout& other) {
                return other.text.size() == text_.size();
            });
            otherLayouts_.push_back(Layout{text_, runs_, origin_});
            text_ = text;
            layOut(true);
        }
        update();
    }
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void ReadoutLabel::exchangeLayout(Layout& other) {
    std::swap(other.text, text_);
    std::swap(other.runs, runs_);
    std::swap(other.origin, origin_);
}

bool ReadoutLabel::reuseLayout(const QString& text) {
    const auto other = std::find_if(otherLayouts_.begin(), otherLayouts_.end(),
                                    [&](const Layout& l) { return l.text.size() == text.size(); });
    if (other == otherLayouts_.end())
        return false;
    exchangeLayout(*other);
    if (swapGlyphs(text))
        return true;
    // Not a change of digits alone: this one is laid out anew.
    exchangeLayout(*other);
    return false;
}

// Laid out as a label lays out its text: one line, centred inside the border.
// The layouts kept for other lengths are forgotten unless `keepOthers`.
void ReadoutLabel::layOut(bool keepOthers) {
    if (!keepOthers)
        otherLayouts_.clear();
    QTextLayout layout(text_, font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) {
        runs_.clear();
        return;
    }
    const QRectF box = inside();
    origin_ = QPointF(box.x() + (box.width() - line.naturalTextWidth()) / 2,
                      box.y() + (box.height() - line.height()) / 2);
    runs_ = layout.glyphRuns();
    digits_ = {};
    if (runs_.size() != 1)
        return;
    const QRawFont font = runs_.front().rawFont();
    const QList<quint32> glyphs = font.glyphIndexesForString(QStringLiteral("0123456789"));
    if (glyphs.size() != 10)
        return;
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    for (int d = 0; d < 10; ++d)
        digits_[d] = DigitGlyph{glyphs[d], advances[d].x(), font.boundingRect(glyphs[d])};
}

bool ReadoutLabel::swapGlyphs(const QString& text) {
    if (runs_.size() != 1 || text.size() != text_.size())
        return false;
    QGlyphRun& run = runs_.front();
    QList<quint32> glyphs = run.glyphIndexes();
    if (glyphs.size() != text_.size())
        return false;
    const QList<QPointF> positions = run.positions();
    const auto digit = [this](QChar c) -> const DigitGlyph* {
        const int d = c.unicode() - u'0';
        return d >= 0 && d <= 9 && digits_[d].index != 0 ? &digits_[d] : nullptr;
    };
    QRectF changed;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == text_[i])
            continue;
        // Only characters with no neighbour to shape with, such as digits,
        // keep their place when swapped, and only for a glyph of the same width.
        const DigitGlyph* before = digit(text_[i]);
        const DigitGlyph* after = digit(text[i]);
        if (before == nullptr || after == nullptr || glyphs[i] != before->index ||
            before->advance != after->advance)
            return false;
        for (const DigitGlyph* glyph : {before, after}) {
            changed |= glyph->bounds.translated(positions[i]) |
                       QRectF(positions[i].x(), 0, glyph->advance, 1);
        }
        glyphs[i] = after->index;
    }
    run.setGlyphIndexes(glyphs);
    text_ = text;
    // The cells of the swapped glyphs, over the whole height inside the border
    // and a pixel wider for the smoothing at their edges.
    const QRectF box = inside();
    const QRectF cells(changed.left() + origin_.x() - 1, box.top(), changed.width() + 2,
                       box.height());
    update(cells.toAlignedRect() & box.toRect());
    return true;
}

void ReadoutLabel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        layOut();
}

void ReadoutLabel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

void ReadoutLabel::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect area = event->rect();
    p.fillRect(area, Qt::white);
    if (!inside().toRect().contains(area)) {
        p.setPen(kBorder);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    p.setPen(palette().color(QPalette::WindowText));
    for (const QGlyphRun& run : runs_)
        p.drawGlyphRun(origin_, run);
}
