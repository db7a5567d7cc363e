// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "config/SetupFileDialog.h"

class QLabel;
class QLineEdit;

// The open window: a set-up file is picked among the files of a directory (or
// its name typed) and read into the set-up and the table.
class ouvrir : public SetupFileDialog {
    Q_OBJECT
  public:
    explicit ouvrir(const SetupFiles& files);

    // "OUVRIR": reads the file named in ficharge into the set-up and
    // closes the window, unless no such file exists.
    void Command1_Click();

    QLineEdit* ficharge = nullptr;
    QLabel* patience = nullptr;
};
