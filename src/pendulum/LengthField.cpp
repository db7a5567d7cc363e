// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/LengthField.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

LengthField::LengthField(QWidget* parent) : QLineEdit(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAlignment(Qt::AlignCenter);
    connect(this, &QLineEdit::editingFinished, this, [this] {
        // Enter, or losing the focus, with the text still equal to what showLength last put there
        // sends nothing. Only a real edit reaches lengthTyped, so simply passing through the field
        // changes no length.
        if (text() != shown_)
            emit lengthTyped(text());
    });
}

void LengthField::showLength(const QString& text) {
    shown_ = text;
    setText(text);
    if (hasFocus())
        selectAll();
}

void LengthField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Focus brought by a mouse press leaves the selection to the release. Any other focus reason
    // (Tab, shortcut) selects the whole text at once.
    selectOnRelease_ = event->reason() == Qt::MouseFocusReason;
    if (!selectOnRelease_)
        selectAll();
    emit focused();
}

void LengthField::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (selectOnRelease_ && !hasSelectedText())
        selectAll();
    selectOnRelease_ = false;
}

void LengthField::keyPressEvent(QKeyEvent* event) {
    // Escape with an unchanged text is not taken here. It goes on to QLineEdit like any other key.
    if (event->key() == Qt::Key_Escape && text() != shown_) {
        showLength(shown_);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
