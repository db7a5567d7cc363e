// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's ways out: the copy menu, the print window, the graph and
// modelling windows.
#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPrinter>
#include <QToolButton>

#include "app/feuilleP.h"
#include "grapher/GraphWindow.h"
#include "grapher/ModellingWindow.h"
#include "printing/PrintWindow.h"
#include "printing/ProgramPrinter.h"
#include "table/CopyMenu.h"
#include "table/TableFrame.h"
#include "table/TableGrid.h"

// Gives the table and the scene their ways out: a copy menu over the table and the scene's
// standard picture, a print window, and the graph and modelling windows, each opened modal on the
// printer that printer() returns. connectOutput reads Frame4 and the buttons, so it has to run
// once they exist.
void feuilleP::connectOutput() {
    menuf_ = new CopyMenu(
        lesson_.table(), [this] { return scene().standardPicture(); }, Frame4->grid, this);
    connect(menuf_, &CopyMenu::copied, this, [this] {
        copyPointer_ = QCursor::pos();
        setInfo(copyMessage_);
    });
    connect(Command4, &QToolButton::clicked, this, &feuilleP::Command4_Click);
    connect(Command10, &QToolButton::clicked, this, &feuilleP::Command10_Click);
    connect(Frame4->graphItem, &QAction::triggered, this, &feuilleP::repgraphe_Click);
    connect(Frame4->modellingItem, &QAction::triggered, this, &feuilleP::modelis_Click);
}

// Every window opened here receives this same QPrinter reference, so all of them print through one
// printer object.
QPrinter& feuilleP::printer() {
    return printer_.printer();
}

void feuilleP::Command4_Click() {
    platform_.popUpMenu(*menuf_->menu, QCursor::pos());
}

void feuilleP::Command10_Click() {
    PrintWindow window(printer(), platform_, scene().standardPicture(), this);
    showModal(window);
}

void feuilleP::repgraphe_Click() {
    GraphWindow window(lesson_.table(), printer(), platform_, this);
    showModal(window);
}

void feuilleP::modelis_Click() {
    ModellingWindow window(lesson_.table(), printer(), platform_, 0, 1, this);
    showModal(window);
}
