// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QImage>
#include <array>

#include "ui/Platform.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class UpDown;

// The print window: prints the pendulum picture on the program's printer, one
// page per copy, centred across and down as the two boxes say. Opened modally
// by "&Imprimer".
class confimp : public QDialog {
    Q_OBJECT
  public:
    // `picture` is the pendulum picture as last drawn; `mainWindow` places the
    // window 20 pixels below its top.
    confimp(QPrinter& printer, ui::Platform& platform, const QImage& picture,
            QWidget* mainWindow = nullptr);

    QLabel* Label1 = nullptr;     // "Imprimante:"
    QLineEdit* defaut = nullptr;  // the current printer's name
    QGroupBox* Frame1 = nullptr;  // "Options"
    QLabel* Label2 = nullptr;     // "Nombre d'exemplaires:"
    QLabel* Text1 = nullptr;      // the number of copies
    UpDown* UpDown1 = nullptr;    // 1 to 40 copies
    // [0] "Centrer l'image horizontalement", [1] "Centrer l'image verticalement".
    std::array<QCheckBox*, 2> Check1{};
    QPushButton* Command1 = nullptr;  // "&OK"
    QPushButton* Command2 = nullptr;  // "&Imprimantes"
    QPushButton* Command3 = nullptr;  // "&Annuler"
    QLabel* Label3 = nullptr;         // "Veuillez patienter quelques instants..."

    // "&OK": prints, then closes the window.
    void Command1_Click();
    // "&Imprimantes": the printer set-up dialog, then the printer field again;
    // false when the pupil cancelled the dialog.
    bool Command2_Click();
    // "&Annuler": closes the window without printing.
    void Command3_Click();

    int copies() const;
    // The screen resolution the picture's physical size is taken from.

  private:
    void refreshPrinterName();
    void showWaitingNotice();

    QPrinter& printer_;
    ui::Platform& platform_;
    QImage picture_;
    double screenDpi_;
};
