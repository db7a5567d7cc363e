// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setup/SetupFileWindow.h"

class QLabel;
class QLineEdit;

// The open window: a set-up file is picked among the files of a directory (or
// its name typed) and handed to the open action.
class OpenWindow : public SetupFileWindow {
    Q_OBJECT
  public:
    OpenWindow(ui::Platform& platform, setup::UserFolders& folders, SetupFileAction open,
               QWidget* parent);

    // "OUVRIR": opens the file named in fileNameField and closes the window,
    // unless no such file exists.
    void openChosenFile();

  private:
    // Controls, each under its object name.
    QLineEdit* fileNameField = nullptr;
    QLabel* waitingNotice = nullptr;
};
