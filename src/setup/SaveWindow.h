// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setup/SetupFileWindow.h"

class QLineEdit;

// The save window: the file name is typed or picked among the set-up files of
// a directory, and the save action writes the lesson there.
class SaveWindow : public SetupFileWindow {
    Q_OBJECT
  public:
    // currentFile: the lesson's own set-up file, offered as the name; none
    // when the lesson has not been saved or opened from a file of the pupil's.
    SaveWindow(ui::Platform& platform, setup::UserFolders& folders, const QString& currentFile,
               SetupFileAction save, QWidget* parent);

    // "ENREGISTRER": builds the full name, asks before overwriting, saves, and
    // closes the window once the file is written.
    void saveFile();

  private:
    // Controls, each under its object name.
    QLineEdit* fileNameField = nullptr;
};
