#pragma once

#include <QDialog>

class FileBrowser;
class QLineEdit;
class QPushButton;
class feuilleP;

// The save window: the file name is typed or picked among the set-up files of
// a directory, and the main window's set-up is written there.
class enregistrer : public QDialog {
    Q_OBJECT
  public:
    explicit enregistrer(feuilleP& window);

    // "ENREGISTRER": builds the full name, asks before overwriting, saves, and
    // closes the window once the file is written.
    void Command1_Click();

    FileBrowser* browser = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

  protected:
    // Placed 20 pixels right of and below the main window's corner.
    void showEvent(QShowEvent* event) override;

  private:
    feuilleP& window_;
};
