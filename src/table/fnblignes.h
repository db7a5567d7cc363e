// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class UpDown;
class ValueTable;

// The row-count window "Nombre de lignes du tableau": chooses 1 to 100 data rows.
// Rows dropped at the end lose their texts without a question.
class fnblignes : public QDialog {
    Q_OBJECT
  public:
    static const QString kLine1;         // "Modifier le nombre de lignes du tableau (de 1 à 100)"
    static const QString kLine2;         // "sans compter la première ligne."
    static const QString kLabelCaption;  // "Nombre de lignes..."

    fnblignes(ValueTable& table, QWidget* parent = nullptr);

    UpDown* UpDown1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;  // "OK"
    QPushButton* Command2 = nullptr;  // "Annuler"

    void UpDown1_Change();
    void Command1_Click();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    ValueTable& table_;
};
