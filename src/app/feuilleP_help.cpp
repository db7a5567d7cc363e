// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's two help commands and the help key.
#include <QKeySequence>
#include <QShortcut>
#include <QToolButton>

#include "app/feuilleP.h"
#include "help/HelpFiles.h"
#include "help/HelpWindow.h"

// Opens one of two help books in a modal window, from either of two buttons or the F1 key, which
// opens the same book as Command7. showHelp picks the book from its flag, then checks the file and
// the window's readiness in turn, warning and stopping at the first failure, so a help window is
// only shown for a file that passed both checks.
void feuilleP::connectHelp() {
    connect(Command7, &QToolButton::clicked, this, &feuilleP::Command7_Click);
    connect(Command9, &QToolButton::clicked, this, &feuilleP::Command9_Click);
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    helpKey->setObjectName(QStringLiteral("helpKey"));
    connect(helpKey, &QShortcut::activated, this, &feuilleP::Command7_Click);
}

void feuilleP::Command7_Click() {
    showHelp(false);
}

void feuilleP::Command9_Click() {
    showHelp(true);
}

void feuilleP::showHelp(bool course) {
    const help::Book book = course ? help::Book::Course : help::Book::UserGuide;
    const QString path = help::filePath(programFolder(), book);
    // An empty optional means the file can be used; a present one holds the text given to the
    // user.
    if (const std::optional<QString> problem = help::fileProblem(path)) {
        platform_.message(this, ui::Icon::Warning, help::messageTitle(), *problem, ui::Buttons::Ok);
        return;
    }
    HelpWindow window(path, help::homePage(book), printer(), platform_, this);
    if (!window.isReady()) {
        platform_.message(this, ui::Icon::Warning, help::messageTitle(),
                          help::unreadableMessage(path), ui::Buttons::Ok);
        return;
    }
    showModal(window);
}
