// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "config/SetupFiles.h"

class FileBrowser;
class QBoxLayout;
class QPushButton;

// What the save and the open windows share: the directory tree with its list of
// set-up files, the action button and "ANNULER", and their place 20 pixels right
// of and below the owner window's corner.
class SetupFileDialog : public QDialog {
    Q_OBJECT
  public:
    FileBrowser* browser = nullptr;
    QPushButton* actionButton = nullptr;  // the action: "ENREGISTRER" or "OUVRIR"
    QPushButton* cancelButton = nullptr;  // "ANNULER"

  protected:
    SetupFileDialog(const SetupFiles& files, const QString& title, const QString& directoryCaption,
                    const QString& filesCaption, const QString& actionCaption);

    // The window's layout: the browser on top; the caller adds its own rows,
    // then the button row (optionally led by a widget) with addButtonRow().
    QBoxLayout* mainLayout() const { return layout_; }
    void addButtonRow(QWidget* leading = nullptr);

    void showEvent(QShowEvent* event) override;

    SetupFiles files_;

  private:
    QBoxLayout* layout_ = nullptr;
};
