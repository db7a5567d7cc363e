// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class UpDown;
class ValueTable;

// The row-count window "Nombre de lignes du tableau": chooses 1 to 100 data rows.
// Rows dropped at the end lose their texts without a question.
class RowCountWindow : public QDialog {
    Q_OBJECT
  public:
    static const QString kInstruction;  // "Modifier le nombre de lignes du tableau (de 1 à 100)"
    static const QString kInstructionEnd;  // "sans compter la première ligne."
    static const QString kLabelCaption;    // "Nombre de lignes..."

    RowCountWindow(ValueTable& table, QWidget* parent = nullptr);

    // The number chosen becomes the table's data row count; the window closes.
    void applyRowCount();

  private slots:
    void showRowCount();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Controls, each under its object name.
    UpDown* rowCountUpDown = nullptr;     // UpDown1
    QLabel* rowCountLabel = nullptr;      // Label1: the number chosen
    QPushButton* okButton = nullptr;      // Command1: "OK"
    QPushButton* cancelButton = nullptr;  // Command2: "Annuler"

    ValueTable& table_;
};
