// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QComboBox;
class QPrinter;
class QPushButton;
class QRadioButton;

namespace ui {

// The printer set-up step of the print window: the printer and the page, and
// nothing else. The system's print dialog would also offer a number of copies
// and a page range, which the print window counts itself, and its confirm
// button would read "Imprimer" without printing anything.
class PrinterSetupWindow : public QDialog {
    Q_OBJECT
  public:
    static const QString kPdfFile;  // the entry that prints into a PDF file

    explicit PrinterSetupWindow(QPrinter& printer, QWidget* parent = nullptr);

    // Gives the printer the choices made, then closes.
    void accept() override;

  private:
    // Controls, each under its object name.
    QComboBox* printerChoice = nullptr;
    QComboBox* pageChoice = nullptr;
    QRadioButton* portrait = nullptr;
    QRadioButton* landscape = nullptr;
    QPushButton* confirm = nullptr;  // "Choisir"
    QPushButton* cancel = nullptr;   // "Annuler"

    QPrinter& printer_;
};

}  // namespace ui
