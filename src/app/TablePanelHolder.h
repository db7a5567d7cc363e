// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class Lesson;
class QAbstractButton;
class QWidget;
class StatusLine;
class TablePanel;
class WindowCommands;

namespace ui {
class Platform;
}

// The value table's panel (`Frame4`) on the main window. The first screen
// does not show it, so it is made when first asked for (« Tableau », a copy
// of its picture, a test), with its column commands and its wiring; until
// then the program starts without it.
class TablePanelHolder : public QObject {
    Q_OBJECT
  public:
    // tableButton: « Tableau », which shows and hides the panel.
    TablePanelHolder(Lesson& lesson, ui::Platform& platform, StatusLine& statusLine,
              WindowCommands& commands, QAbstractButton& tableButton, QWidget& window);

    TablePanel& panel();
    // Greys « Statistiques de C… » when the open exercise turns the statistics off.
    void showStatisticsAllowed();

  private:
    void create();

    Lesson& lesson_;
    ui::Platform& platform_;
    StatusLine& statusLine_;
    WindowCommands& commands_;
    QAbstractButton& tableButton_;
    QWidget& window_;
    TablePanel* panel_ = nullptr;
};
