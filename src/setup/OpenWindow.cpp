// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/OpenWindow.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "setup/FileBrowser.h"
#include "setup/SaveName.h"
#include "setup/SetupMessages.h"
#include "setup/UserFolders.h"

// Starts in folders.openFolder(). Below the browser come the name field, then the buttons led by
// the hidden waiting notice.
OpenWindow::OpenWindow(ui::Platform& platform, setup::UserFolders& folders, SetupFileAction open,
                       QWidget* parent)
    : SetupFileWindow(platform, folders, std::move(open), parent,
                      QStringLiteral("Ouvrir une configuration"), QStringLiteral("Répertoire"),
                      QStringLiteral("Fichiers"), QStringLiteral("OUVRIR")) {
    setObjectName(QStringLiteral("ouvrir"));
    browser->setDirectory(folders.openFolder());
    fileNameField = new QLineEdit(this);
    fileNameField->setObjectName(QStringLiteral("ficharge"));
    fileNameField->setAccessibleName(QStringLiteral("Nom du fichier"));
    waitingNotice = new QLabel(QStringLiteral("Patience: chargement du fichier"), this);
    waitingNotice->setObjectName(QStringLiteral("waitingNotice"));
    waitingNotice->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0); font-weight: bold;"));
    waitingNotice->hide();
    mainLayout()->addWidget(fileNameField);
    addButtonRow(waitingNotice);
    setTabOrder(fileNameField, actionButton);
    setTabOrder(actionButton, cancelButton);
    fileNameField->setFocus();

    connect(actionButton, &QPushButton::clicked, this, &OpenWindow::openChosenFile);
    // A single click puts the full path in the field and makes the browser's directory the
    // process's current one.
    connect(browser, &FileBrowser::fileClicked, this, [this](const QString& name) {
        fileNameField->setText(setup::pathInDirectory(browser->directory(), name));
        QDir::setCurrent(browser->directory());
    });
    connect(browser, &FileBrowser::fileDoubleClicked, this, &OpenWindow::openChosenFile);
}

// A blank name does nothing. A name that is not an existing file shows an error and leaves the
// window open.
void OpenWindow::openChosenFile() {
    const QString name = fileNameField->text();
    if (name.trimmed().isEmpty())
        return;
    if (!QFileInfo(name).isFile()) {
        setup::showError(platform_, this, u"impossible d'ouvrir ce fichier",
                         u"Nom de fichier incorrect ou chemin non valide");
        return;
    }
    waitingNotice->show();
    // The notice is painted at once because action_ runs before control returns to the event loop.
    repaint();
    if (action_(name, this))
        folders_.rememberFolderOf(name);
    // The window closes whether or not the open succeeded, but only a success remembers the file's
    // folder.
    accept();
}
