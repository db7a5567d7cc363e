// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

#include "app/Zoom.h"

class QSettings;
class QWidget;

// Ctrl++, Ctrl+- and Ctrl+0 in any window of the program: the next larger or
// smaller projector size for the screen the main window is on, or back to
// 100 %, applied at once to every window, kept in the settings for the next
// start and told in the status line. A size at which the main window would
// not fit the screen is never chosen.
class ZoomShortcuts : public QObject {
    Q_OBJECT
  public:
    // `applied` holds the sizes the program runs with. With `live` false (the
    // user set Qt's scale factors) a choice waits for the next start.
    ZoomShortcuts(QWidget& window, QSettings& settings, app::Choices applied,
                  std::function<void(const QString&)> showStatus, bool live);

    void zoomIn();
    void zoomOut();
    void zoomReset();

  private:
    QString screenName() const;
    int current() const;
    int chosen() const;
    void choose(int percent, bool limited);

    QWidget& window_;
    QSettings& settings_;
    app::Choices applied_;
    std::function<void(const QString&)> showStatus_;
    bool live_;
};
