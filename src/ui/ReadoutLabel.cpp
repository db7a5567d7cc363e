#include "ui/ReadoutLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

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
    shaped_.setTextFormat(Qt::PlainText);
    shaped_.setPerformanceHint(QStaticText::AggressiveCaching);
    prepare();
}

void ReadoutLabel::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    prepare();
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void ReadoutLabel::prepare() {
    shaped_.setText(text_);
    shaped_.prepare(QTransform(), font());
}

void ReadoutLabel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        prepare();
}

void ReadoutLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(kBorder);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // Centred inside the border, where a label draws its text.
    const QRectF inside = QRectF(rect()).adjusted(1, 1, -1, -1);
    const QSizeF size = shaped_.size();
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    p.drawStaticText(QPointF(inside.x() + (inside.width() - size.width()) / 2,
                             inside.y() + (inside.height() - size.height()) / 2),
                     shaped_);
}
