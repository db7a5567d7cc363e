// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's ways out: the copy menu, the print window, the graph and
// modelling windows.
#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPrinter>
#include <QToolButton>

#include "app/MainWindow.h"
#include "grapher/GraphWindow.h"
#include "grapher/ModellingWindow.h"
#include "printing/PrintWindow.h"
#include "printing/ProgramPrinter.h"
#include "table/CopyMenu.h"
#include "table/TableFrame.h"
#include "table/TableGrid.h"

// The picture is taken through the lambda at each copy, so the scene is copied as it is then, not
// as it was when the menu was built.
void MainWindow::connectOutput() {
    copyMenu_ = new CopyMenu(
        lesson_.table(), [this] { return scene().standardPicture(); }, tableFrame->grid, this);
    // The pointer's place at the copy is kept: showStatusTip and statusTextFor leave the copy
    // message up while the pointer is still there.
    connect(copyMenu_, &CopyMenu::copied, this, [this] {
        copyPointer_ = QCursor::pos();
        setInfo(copyMessage_);
    });
    connect(copyButton, &QToolButton::clicked, this, &MainWindow::showCopyMenu);
    connect(printButton, &QToolButton::clicked, this, &MainWindow::showPrintWindow);
    connect(tableFrame->graphItem, &QAction::triggered, this, &MainWindow::showGraph);
    connect(tableFrame->modellingItem, &QAction::triggered, this, &MainWindow::showModelling);
}

// The print, graph and modelling windows are all handed this same printer reference.
QPrinter& MainWindow::printer() {
    return printer_.printer();
}

void MainWindow::showCopyMenu() {
    platform_.popUpMenu(*copyMenu_->menu, QCursor::pos());
}

void MainWindow::showPrintWindow() {
    // The print window gets the scene's standard picture as it is at the moment the window opens.
    PrintWindow window(printer(), platform_, scene().standardPicture(), this);
    showModal(window);
}

void MainWindow::showGraph() {
    // Each of these windows reads the lesson's table and is a local, destroyed as soon as
    // showModal returns.
    GraphWindow window(lesson_.table(), printer(), platform_, this);
    showModal(window);
}

void MainWindow::showModelling() {
    ModellingWindow window(lesson_.table(), printer(), platform_, 0, 1, this);
    showModal(window);
}
