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
class PrintWindow : public QDialog {
    Q_OBJECT
  public:
    // `picture` is the pendulum picture as last drawn; `mainWindow` places the
    // window 20 pixels below its top.
    PrintWindow(QPrinter& printer, ui::Platform& platform, const QImage& picture,
                QWidget* mainWindow = nullptr);

    // "&Imprimantes": the printer set-up dialog, then the printer field again;
    // false when the pupil cancelled the dialog.
    bool choosePrinter();
    int copies() const;

  private slots:
    // "&OK": prints, then closes the window.
    void printPicture();
    // "&Annuler": closes the window without printing.
    void cancel();

  private:
    // Controls, each under its object name.
    QLabel* printerCaption = nullptr;   // "Imprimante:"
    QLineEdit* printerField = nullptr;  // the current printer's name
    QGroupBox* optionsBox = nullptr;    // "Options"
    QLabel* copiesCaption = nullptr;    // "Nombre d'exemplaires:"
    QLabel* copiesReading = nullptr;    // the number of copies
    UpDown* copiesUpDown = nullptr;     // 1 to 40 copies
    // [0] "Centrer l'image horizontalement", [1] "Centrer l'image verticalement".
    std::array<QCheckBox*, 2> centring{};
    QPushButton* okButton = nullptr;        // "&OK"
    QPushButton* printersButton = nullptr;  // "&Imprimantes"
    QPushButton* cancelButton = nullptr;    // "&Annuler"
    QLabel* waitingNotice = nullptr;        // "Veuillez patienter quelques instants..."

    void refreshPrinterName();
    void showWaitingNotice();

    QPrinter& printer_;
    ui::Platform& platform_;
    QImage picture_;
    double screenDpi_;
};
