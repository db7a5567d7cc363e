// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/ouvrir.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "config/FileBrowser.h"
#include "config/SaveName.h"
#include "config/UserFolders.h"

ouvrir::ouvrir(const SetupFiles& files)
    : SetupFileDialog(files, QStringLiteral("Ouvrir une configuration"),
                      QStringLiteral("Répertoire"), QStringLiteral("Fichiers"),
                      QStringLiteral("OUVRIR")) {
    // The browser opens on the folder the user folders keep for opening; Command1_Click updates
    // that folder only after a set-up is applied.
    browser->setDirectory(files.folders.openFolder());
    ficharge = new QLineEdit(this);
    ficharge->setObjectName(QStringLiteral("ficharge"));
    ficharge->setAccessibleName(QStringLiteral("Nom du fichier"));
    patience = new QLabel(QStringLiteral("Patience: chargement du fichier"), this);
    patience->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0); font-weight: bold;"));
    patience->hide();
    mainLayout()->addWidget(ficharge);
    addButtonRow(patience);
    setTabOrder(ficharge, Command1);
    setTabOrder(Command1, Command2);
    ficharge->setFocus();

    connect(Command1, &QPushButton::clicked, this, &ouvrir::Command1_Click);
    // A single click puts the file's full path in ficharge and makes the browser's folder the
    // current directory, so a relative name typed later resolves there; a double click opens the
    // file at once.
    connect(browser, &FileBrowser::fileClicked, this, [this](const QString& name) {
        ficharge->setText(config::pathInDirectory(browser->directory(), name));
        QDir::setCurrent(browser->directory());
    });
    connect(browser, &FileBrowser::fileDoubleClicked, this, &ouvrir::Command1_Click);
}

void ouvrir::Command1_Click() {
    const QString name = ficharge->text();
    if (name.trimmed().isEmpty())
        return;
    // files_.path takes the typed name before the existence check, so it holds that name even when
    // the error is shown.
    files_.path = name;
    if (!QFileInfo(name).isFile()) {
        config::showError(files_.platform, this, u"impossible d'ouvrir ce fichier",
                          u"Nom de fichier incorrect ou chemin non valide");
        return;
    }
    // repaint() paints the notice now; otherwise it would not appear until the load, which blocks
    // the event loop, had finished.
    patience->show();
    repaint();
    // The folder is remembered only when the set-up was applied, but accept() closes the window
    // whatever the outcome.
    if (config::applyConfiguration(files_, this) == config::LoadOutcome::Applied)
        files_.folders.rememberFolderOf(name);
    accept();
}
