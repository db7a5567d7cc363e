#pragma once

#include "config/SetupFileDialog.h"

class QLabel;
class QLineEdit;

// The open window: a set-up file is picked among the files of a directory (or
// its name typed) and applied to the main window.
class ouvrir : public SetupFileDialog {
    Q_OBJECT
  public:
    explicit ouvrir(feuilleP& window);

    // "OUVRIR": reads the file named in ficharge into the main window and
    // closes the window, unless no such file exists.
    void Command1_Click();

    QLineEdit* ficharge = nullptr;
    QLabel* patience = nullptr;
};
