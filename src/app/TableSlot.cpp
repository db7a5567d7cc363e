// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TableSlot.h"

#include <QAbstractButton>
#include <QAction>

#include "app/ColumnCommands.h"
#include "app/StatusLine.h"
#include "app/WindowCommands.h"
#include "lesson/Lesson.h"
#include "table/TableGrid.h"
#include "table/TablePanel.h"

// The commands come with the constructor, so the panel is fully wired the moment it is made. The
// grid picture is handed to the copy menu at once, and asking for that picture makes the panel.
TableSlot::TableSlot(Lesson& lesson, ui::Platform& platform, StatusLine& statusLine,
                     WindowCommands& commands, QAbstractButton& tableButton, QWidget& window)
    : QObject(&window),
      lesson_(lesson),
      platform_(platform),
      statusLine_(statusLine),
      commands_(commands),
      tableButton_(tableButton),
      window_(window) {
    connect(&tableButton_, &QAbstractButton::toggled, this,
            [this](bool on) { panel().setVisible(on); });
    // The copy menu's picture of the table is the grid's, made for it if need be.
    commands_.useGridPicture([this] { return panel().gridPicture(); });
}

// The panel is made on the first call, whether that comes from « Tableau », a copy of the grid
// picture or any other caller; later calls return the same panel.
TablePanel& TableSlot::panel() {
    if (panel_ == nullptr)
        create();
    return *panel_;
}

void TableSlot::create() {
    panel_ = new TablePanel(lesson_.table(), platform_, &window_);
    panel_->hide();
    panel_->setGeometry(8, 56, 406, 194);
    connect(panel_, &TablePanel::hideRequested, this, [this] { tableButton_.setChecked(false); });
    // The column commands are made with the panel, one set for it, as children of the window. No
    // pointer is kept: their connections tie them to the panel.
    auto* columnCommands =
        new ColumnCommands(lesson_.table(), lesson_.calculator(), platform_, &window_);
    columnCommands->connectTo(*panel_);
    // The report gives the statistics the pupil computed.
    connect(columnCommands, &ColumnCommands::statisticsShown, &lesson_, &Lesson::setLastStatistics);
    connect(panel_, &TablePanel::statusText, &statusLine_, &StatusLine::setText);
    connect(panel_, &TablePanel::graphRequested, &commands_, &WindowCommands::showGraph);
    connect(panel_, &TablePanel::modellingRequested, &commands_, &WindowCommands::showModelling);
    // The new panel takes the open exercise's statistics aid at once; later changes come through
    // showStatisticsAllowed().
    showStatisticsAllowed();
}

// Reads the exercise at each call, so the panel follows whichever exercise is open at that moment.
void TableSlot::showStatisticsAllowed() {
    if (panel_ == nullptr)
        return;  // the panel reads the exercise's aids when it is made
    panel_->allowStatistics(lesson_.exercise().aids.statistics,
                            QString::fromUtf16(kAidTurnedOffTip));
}
