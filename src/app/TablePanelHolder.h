// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class ColumnCommands;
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
// of its picture, a test), wired to the column commands and the windows it
// opens; until then the program starts without it.
class TablePanelHolder : public QObject {
    Q_OBJECT
  public:
    // tableButton: « Tableau », which shows and hides the panel.
    TablePanelHolder(Lesson& lesson, ui::Platform& platform, StatusLine& statusLine,
                     QAbstractButton& tableButton, QWidget& window);

    // The commands its menus run and the windows it opens, given once.
    void useCommands(WindowCommands& windows, ColumnCommands& columns);
    TablePanel& panel();
    // Greys « Statistiques de C… » when the open exercise turns the statistics off.
    void showStatisticsAllowed();

  private:
    void create();
    void connectCommands();

    Lesson& lesson_;
    ui::Platform& platform_;
    StatusLine& statusLine_;
    QAbstractButton& tableButton_;
    QWidget& window_;
    WindowCommands* windows_ = nullptr;
    ColumnCommands* columns_ = nullptr;
    TablePanel* panel_ = nullptr;
};
