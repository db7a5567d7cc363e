// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's two help commands and the help key.
#include <QKeySequence>
#include <QShortcut>
#include <QToolButton>

#include "app/MainWindow.h"
#include "help/HelpFiles.h"
#include "help/HelpWindow.h"

// F1 does the same as the guide button. The shortcut is a child of this window, so Qt deletes it
// with the window.
void MainWindow::connectHelp() {
    connect(guideButton, &QToolButton::clicked, this, &MainWindow::showUserGuide);
    connect(courseButton, &QToolButton::clicked, this, &MainWindow::showCourse);
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    helpKey->setObjectName(QStringLiteral("helpKey"));
    connect(helpKey, &QShortcut::activated, this, &MainWindow::showUserGuide);
}

void MainWindow::showUserGuide() {
    showHelp(false);
}

void MainWindow::showCourse() {
    showHelp(true);
}

// The course and the guide share this path. If help::fileProblem reports a problem, only that
// warning is shown. If the window cannot read the file, a second warning is shown instead. The
// window is a local, destroyed as soon as showModal returns.
void MainWindow::showHelp(bool course) {
    const help::Book book = course ? help::Book::Course : help::Book::UserGuide;
    const QString path = help::filePath(programFolder(), book);
    // An empty optional means the file passed the check; any value is the text shown to the user.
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
