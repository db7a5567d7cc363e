// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

// The angle dialog: chooses a whole number of degrees and a side, then lets the
// pendulum go from there. dialogAngleDeg survives between openings.
class defangle : public QDialog {
    Q_OBJECT
  public:
    using Release = std::function<void(double angle)>;

    defangle(double& dialogAngleDeg, Release release, QWidget* parent);

    QLabel* Label1;
    QLabel* Label2;
    QScrollBar* HScroll1;
    QRadioButton* Option2;  // "à gauche"
    QRadioButton* Option1;  // "à droite"
    QPushButton* Command1;  // "Annuler"
    QPushButton* Command2;  // "Lâcher"

    void HScroll1_Change();
    void Command2_Click();

  private:
    double& dialogAngleDeg_;
    Release release_;
};
