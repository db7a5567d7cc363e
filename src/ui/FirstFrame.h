// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace ui {

// Ends the application once `window` has painted its first frame, so that
// the time from exec to the first picture on screen can be read from outside
// as the process's whole run (scripts/measure-startup.sh). The exit is queued:
// it runs after the paint has been flushed to the screen. It is exit, not
// quit, which would first ask the window whether it may close.
class QuitAfterFirstFrame : public QObject {
  public:
    explicit QuitAfterFirstFrame(QWidget& window) : QObject(&window) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool quitting_ = false;
};

// The environment variable that asks the program for it.
inline constexpr char kQuitAfterFirstFrame[] = "TAVORIN_QUIT_AFTER_FIRST_FRAME";

}  // namespace ui
