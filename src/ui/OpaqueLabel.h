#pragma once

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

// A label whose style sheet background covers every pixel of it, such as the
// stopwatch display: a new text repaints the label alone, never the window
// under it. It paints its style sheet background itself, since Qt fills no
// background for a widget that declares itself opaque.
class OpaqueLabel : public QLabel {
    Q_OBJECT
  public:
    explicit OpaqueLabel(const QString& text, QWidget* parent = nullptr) : QLabel(text, parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        {
            QStyleOption option;
            option.initFrom(this);
            QPainter painter(this);
            style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
        }
        QLabel::paintEvent(event);
    }
};
