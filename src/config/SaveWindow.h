// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "config/SetupFileDialog.h"

class QLineEdit;

// The save window: the file name is typed or picked among the set-up files of
// a directory, and the set-up and the table are written there.
class SaveWindow : public SetupFileDialog {
    Q_OBJECT
  public:
    explicit SaveWindow(const SetupFiles& files);

    // "ENREGISTRER": builds the full name, asks before overwriting, saves, and
    // closes the window once the file is written.
    void saveFile();

    QLineEdit* fileNameField = nullptr;
};
