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
class AngleWindow : public QDialog {
    Q_OBJECT
  public:
    using Release = std::function<void(double angle)>;

    AngleWindow(double& dialogAngleDeg, Release release, QWidget* parent);

  private slots:
    // The bar moved: the reading shows its angle.
    void showAngle();
    // "Lâcher": the pendulum goes from the chosen angle, on the chosen side.
    void releasePendulum();

  private:
    // Controls, each under its object name.
    QLabel* instruction = nullptr;
    QLabel* angleReading = nullptr;
    QScrollBar* angleBar = nullptr;
    QRadioButton* leftSide = nullptr;      // "à gauche"
    QRadioButton* rightSide = nullptr;     // "à droite"
    QPushButton* cancelButton = nullptr;   // "Annuler"
    QPushButton* releaseButton = nullptr;  // "Lâcher"

    double& dialogAngleDeg_;
    Release release_;
};
