// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QToolButton;

// A bare up-down spinner: two small arrow buttons stepping an integer value
// between a minimum and a maximum, with no text field of its own. It takes the
// keyboard focus (Tab) itself, its buttons never do, and the Up and Down arrow
// keys step it as the buttons do.
class UpDown : public QWidget {
    Q_OBJECT
  public:
    explicit UpDown(QWidget* parent = nullptr);

    int value() const { return value_; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    void setRange(int minimum, int maximum);
    // Emits valueChanged when the value actually changes.
    void setValue(int value);

  signals:
    void valueChanged(int value);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QToolButton* up_;
    QToolButton* down_;
    int value_ = 0;
    int minimum_ = 0;
    int maximum_ = 100;
};
