// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "config/SetupFileDialog.h"

class QLabel;
class QLineEdit;

// The open window: a set-up file is picked among the files of a directory (or
// its name typed) and read into the set-up and the table.
class OpenWindow : public SetupFileDialog {
    Q_OBJECT
  public:
    explicit OpenWindow(const SetupFiles& files);

    // "OUVRIR": reads the file named in fileNameField into the set-up and
    // closes the window, unless no such file exists.
    void openChosenFile();

    QLineEdit* fileNameField = nullptr;
    QLabel* waitingNotice = nullptr;
};
