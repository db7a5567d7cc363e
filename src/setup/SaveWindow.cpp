// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/SaveWindow.h"

#include <QApplication>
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
#include "ui/Platform.h"

namespace {

// The busy pointer while the save runs; back to normal on every way out.
class BusyPointer {
  public:
    // Each object sets the override cursor once, and restore() undoes it once.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { restore(); }
    // The busy_ guard makes a second call, or the destructor after an early restore, do nothing,
    // so each set is matched by exactly one restore.
    void restore() {
        if (busy_)
            QApplication::restoreOverrideCursor();
        busy_ = false;
    }

  private:
    bool busy_ = true;
};

}  // namespace

SaveWindow::SaveWindow(ui::Platform& platform, setup::UserFolders& folders,
                       const QString& currentFile, SetupFileAction save, QWidget* parent)
    : SetupFileWindow(platform, folders, std::move(save), parent,
                      QStringLiteral("Enregistrer les paramètres."), QStringLiteral("Répertoire:"),
                      QStringLiteral("Fichiers enregistrés"), QStringLiteral("ENREGISTRER")) {
    // The save starts in the user's folder; a file of the data folder, which
    // a save must not replace, is offered there under its own name.
    setObjectName(QStringLiteral("enregistrer"));
    browser->setDirectory(folders.saveFolder());
    const bool shipped = folders.inDataFolder(currentFile);
    // A data-folder file is offered by its bare name, which saveFileName then joins to the save
    // folder shown; any other file keeps its full path.
    fileNameField = new QLineEdit(shipped ? setup::bareName(currentFile) : currentFile, this);
    fileNameField->setObjectName(QStringLiteral("Text1"));
    fileNameField->setAccessibleName(QStringLiteral("Nom du fichier:"));
    mainLayout()->addWidget(new QLabel(QStringLiteral("Nom du fichier:"), this));
    mainLayout()->addWidget(fileNameField);
    addButtonRow();
    setTabOrder(fileNameField, actionButton);
    setTabOrder(actionButton, cancelButton);
    fileNameField->setFocus();

    connect(fileNameField, &QLineEdit::returnPressed, this, &SaveWindow::saveFile);
    connect(actionButton, &QPushButton::clicked, this, &SaveWindow::saveFile);
    // Double-clicking a listed file puts its bare name in the field, so it is saved into the
    // browser's directory.
    connect(browser, &FileBrowser::fileDoubleClicked, this, [this](const QString& name) {
        fileNameField->setText(name);
        saveFile();
    });
    // A name chosen in another directory is saved into the new one.
    connect(browser, &FileBrowser::directoryChanged, this,
            [this] { fileNameField->setText(setup::bareName(fileNameField->text())); });
}

// For "notes.v2" typed in "/home/u", saveFileName cuts the name at the first dot to "notes", joins
// it to the directory and adds the extension: "/home/u/notes.P07". An empty result shows an error
// and the window stays open.
void SaveWindow::saveFile() {
    BusyPointer busy;
    const std::optional<QString> path =
        setup::saveFileName(fileNameField->text(), browser->directory());
    if (!path) {
        busy.restore();
        setup::showError(platform_, this, u"Enregistrement impossible",
                         u"Il faut donner un nom au fichier!");
        return;
    }
    // The field shows the full name, so a later save or error refers to exactly this path.
    fileNameField->setText(*path);
    QDir::setCurrent(browser->directory());
    // A path inside the data folder is refused before any question about overwriting.
    if (folders_.inDataFolder(*path)) {
        busy.restore();
        platform_.message(this, ui::Icon::Critical, QString::fromUtf16(setup::kWriteErrorTitle),
                          setup::dataFolderRefusal(), ui::Buttons::Ok);
        return;
    }

    if (QFileInfo::exists(*path)) {
        const ui::Answer answer = platform_.message(
            this, ui::Icon::Warning, QStringLiteral("Ce fichier existe déjà!"),
            QStringLiteral("Ecraser le fichier existant?"), ui::Buttons::YesNo, ui::Answer::No);
        // Declining leaves the window open; the destructor of busy restores the pointer.
        if (answer != ui::Answer::Yes)
            return;
    }
    // The pointer is normal again before the action, which may show its own messages over the
    // window.
    busy.restore();
    // On failure the window stays open with the full name in the field.
    if (action_(*path, this)) {
        folders_.rememberFolderOf(*path);
        accept();
    }
}
