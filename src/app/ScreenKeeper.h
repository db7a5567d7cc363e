// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// Keeps the main window at 800 x 600 pixels on a screen wider than 850
// pixels, whatever the user does to it: brought back to that size, it is
// centred; at that size, it keeps the place it was moved to (aside, beside the
// laboratory). On a smaller screen the window keeps the size and place the
// user gives it.
class ScreenKeeper : public QObject {
    Q_OBJECT
  public:
    // Keeps window so now and after each of its resizes and changes of state.
    explicit ScreenKeeper(QWidget& window);

    void keep();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& window_;
    bool keeping_ = false;
};
