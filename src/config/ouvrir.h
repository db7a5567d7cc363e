#pragma once

#include <QDialog>

class FileBrowser;
class QLabel;
class QLineEdit;
class QPushButton;
class feuilleP;

// The open window: a set-up file is picked among the files of a directory (or
// its name typed) and applied to the main window.
class ouvrir : public QDialog {
    Q_OBJECT
  public:
    explicit ouvrir(feuilleP& window);

    // "OUVRIR": reads the file named in ficharge into the main window and
    // closes the window, unless no such file exists.
    void Command1_Click();

    FileBrowser* browser = nullptr;
    QLineEdit* ficharge = nullptr;
    QLabel* patience = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

  protected:
    // Placed 20 pixels right of and below the main window's corner.
    void showEvent(QShowEvent* event) override;

  private:
    feuilleP& window_;
};
