// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TablePanelHolder.h"

#include <QAbstractButton>
#include <QAction>

#include "app/ColumnCommands.h"
#include "app/StatusLine.h"
#include "app/WindowCommands.h"
#include "lesson/Lesson.h"
#include "table/TableGrid.h"
#include "table/TablePanel.h"

// Parented to the window, so the window deletes it. No panel is made here: only the button is
// wired, and the panel comes into being on first use through panel().
TablePanelHolder::TablePanelHolder(Lesson& lesson, ui::Platform& platform, StatusLine& statusLine,
                                   QAbstractButton& tableButton, QWidget& window)
    : QObject(&window),
      lesson_(lesson),
      platform_(platform),
      statusLine_(statusLine),
      tableButton_(tableButton),
      window_(window) {
    // The first check of « Tableau » goes through panel(), so it both makes the panel and shows
    // it.
    connect(&tableButton_, &QAbstractButton::toggled, this,
            [this](bool on) { panel().setVisible(on); });
}

// May come before or after the panel exists. If the panel exists it is wired now; otherwise
// create() wires it when it makes it.
void TablePanelHolder::useCommands(WindowCommands& windows, ColumnCommands& columns) {
    windows_ = &windows;
    columns_ = &columns;
    // The copy menu's picture of the table is the grid's, made for it if need be.
    windows_->useGridPicture([this] { return panel().gridPicture(); });
    if (panel_ != nullptr)
        connectCommands();
}

TablePanel& TablePanelHolder::panel() {
    if (panel_ == nullptr)
        create();
    return *panel_;
}

void TablePanelHolder::create() {
    panel_ = new TablePanel(lesson_.table(), platform_, &window_);
    panel_->hide();
    panel_->setGeometry(8, 56, 406, 194);
    // Unchecking the button sends toggled(false), which hides the panel through the constructor's
    // lambda.
    connect(panel_, &TablePanel::hideRequested, this, [this] { tableButton_.setChecked(false); });
    connect(panel_, &TablePanel::statusText, &statusLine_, &StatusLine::setText);
    if (windows_ != nullptr)
        connectCommands();
    // The new panel takes the open exercise's statistics aid at once.
    showStatisticsAllowed();
}

// Needs panel_, windows_ and columns_ all set. It is reached only from create() and useCommands()
// when both sides are there.
void TablePanelHolder::connectCommands() {
    columns_->connectTo(*panel_);
    connect(panel_, &TablePanel::graphRequested, windows_, &WindowCommands::showGraph);
    connect(panel_, &TablePanel::modellingRequested, windows_, &WindowCommands::showModelling);
}

void TablePanelHolder::showStatisticsAllowed() {
    if (panel_ == nullptr)
        return;  // the panel reads the exercise's aids when it is made
    panel_->allowStatistics(lesson_.exercise().aids.statistics,
                            QString::fromUtf16(kAidTurnedOffTip));
}
