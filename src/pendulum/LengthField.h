// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// The length field Labelong: it shows the rod's length ("1,50 m") and takes a
// length typed in its place. A click gives it the keyboard focus and selects
// its text, so that what the pupil types next goes here and nowhere else (never
// into the table's active cell). Enter, or leaving a changed text, hands the
// text over; Escape gives the length back.
class LengthField : public QLineEdit {
    Q_OBJECT
  public:
    explicit LengthField(QWidget* parent = nullptr);

    // The set-up's length, as the field shows it when nobody is typing.
    void showLength(const QString& text);

  signals:
    void lengthTyped(const QString& text);
    void focused();

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QString shown_;
    // The focus came with a mouse press: its release selects the text, unless
    // the press began a selection of its own.
    bool selectOnRelease_ = false;
};
