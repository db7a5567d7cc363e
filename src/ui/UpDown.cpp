// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UpDown.h"

#include <QKeyEvent>
#include <QToolButton>
#include <algorithm>

UpDown::UpDown(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        // Without NoFocus, a click would move the focus to the button, and the arrow keys would no
        // longer reach keyPressEvent.
        b->setFocusPolicy(Qt::NoFocus);
    }
    setFocusPolicy(Qt::StrongFocus);
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    up_->setAccessibleName(QStringLiteral("Augmenter"));
    down_->setAccessibleName(QStringLiteral("Diminuer"));
    // With auto-repeat on, a held button keeps emitting clicked, and each click steps by one
    // through setValue, which clamps.
    connect(up_, &QToolButton::clicked, this, [this] { setValue(value_ + 1); });
    connect(down_, &QToolButton::clicked, this, [this] { setValue(value_ - 1); });
}

void UpDown::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    // The maximum is never below the minimum: setRange(5, 2) gives the range 5 to 5.
    maximum_ = std::max(minimum, maximum);
    // Clamps the current value into the new range; valueChanged is emitted only if this moves it.
    setValue(value_);
}

void UpDown::setValue(int value) {
    value = std::clamp(value, minimum_, maximum_);
    // Past a limit, the clamped value equals the current one, so a click there emits nothing.
    if (value == value_)
        return;
    value_ = value;
    emit valueChanged(value_);
}

void UpDown::resizeEvent(QResizeEvent*) {
    // On an odd height the lower button takes the extra pixel: 21 splits into 10 and 11.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

void UpDown::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Right:
            setValue(value_ + 1);
            break;
        case Qt::Key_Down:
        case Qt::Key_Left:
            setValue(value_ - 1);
            break;
        default:
            QWidget::keyPressEvent(event);
            // Returns before accept, so unhandled keys keep the state the base class gave them.
            return;
    }
    event->accept();
}
