// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRandomGenerator>
#include <QWidget>
#include <vector>

#include "teacher/PlanetCodes.h"
#include "ui/Platform.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
namespace printing {
class SharedPrinter;
}

// « Planète X »: a different code for each bench of the class, with the g of
// each, drawn within the range of g the teacher chooses; the g of any code;
// the table printed or saved as a PDF file.
class PlanetXPage : public QWidget {
    Q_OBJECT
  public:
    PlanetXPage(ui::Platform& platform, printing::SharedPrinter& printer, QString documentsFolder,
                QWidget* parent = nullptr);

    // The range the controls give.
    teacher::GravityRange chosenRange() const;
    // Draws the codes for the benches and shows them; false, with a message,
    // when the range holds too few codes.
    bool drawCodes();
    // Shows the g of the code typed in the code field.
    void lookUpCode();
    void printTable();
    bool saveTablePdf();

    const std::vector<teacher::PlanetRow>& rows() const { return rows_; }

  private:
    // Controls, each under its object name.
    QSpinBox* benchCount = nullptr;
    QComboBox* rangeChoice = nullptr;
    QDoubleSpinBox* minimumGravity = nullptr;
    QDoubleSpinBox* maximumGravity = nullptr;
    QPushButton* drawButton = nullptr;
    QTableWidget* codeTable = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* pdfButton = nullptr;
    QLineEdit* codeField = nullptr;
    QPushButton* lookUpButton = nullptr;
    QLabel* lookUpResult = nullptr;

    void showRange(int choice);
    void showRows();

    ui::Platform& platform_;
    printing::SharedPrinter& printer_;
    const QString documentsFolder_;
    QRandomGenerator random_;
    std::vector<teacher::PlanetRow> rows_;
    teacher::GravityRange drawnRange_;
};
