// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

namespace setup {
class UserFolders;
}
namespace ui {
class Platform;
}

class FileBrowser;
class QBoxLayout;
class QPushButton;

// What the save and open windows do with the file chosen: save the lesson's
// set-up there, or open it, saying over the window why it could not be done;
// true once it is done.
using SetupFileAction = std::function<bool(const QString& path, QWidget* over)>;

// What the save and the open windows share: the directory tree with its list of
// set-up files, the action button and "ANNULER", and their place 20 pixels right
// of and below the corner of the window they are opened over.
class SetupFileWindow : public QDialog {
    Q_OBJECT
  protected:
    SetupFileWindow(ui::Platform& platform, setup::UserFolders& folders, SetupFileAction action,
                    QWidget* parent, const QString& title, const QString& directoryCaption,
                    const QString& filesCaption, const QString& actionCaption);

    // The window's layout: the browser on top; the caller adds its own rows,
    // then the button row (optionally led by a widget) with addButtonRow().
    QBoxLayout* mainLayout() const { return layout_; }
    void addButtonRow(QWidget* leading = nullptr);

    void showEvent(QShowEvent* event) override;

    ui::Platform& platform_;
    setup::UserFolders& folders_;
    const SetupFileAction action_;
    // Controls, each under its object name, for the two windows to wire up.
    FileBrowser* browser = nullptr;
    QPushButton* actionButton = nullptr;  // the action: "ENREGISTRER" or "OUVRIR"
    QPushButton* cancelButton = nullptr;  // "ANNULER"

  private:
    QBoxLayout* layout_ = nullptr;
};
