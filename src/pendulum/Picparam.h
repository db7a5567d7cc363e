// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

class QComboBox;
class QLabel;
class QRadioButton;
class QScrollBar;
class ClickableLabel;
class UpDown;

// The parameter panel: place, mass, mast height and rod length. The main window
// wires its controls to the change operations.
class Picparam : public QFrame {
    Q_OBJECT
  public:
    explicit Picparam(QWidget* parent);

    ClickableLabel* Label8;  // the title " Paramètres", hides the panel
    QLabel* Label1;
    QComboBox* Combo1;
    QLabel* Label5;
    QLabel* Labmasse;
    UpDown* UpDown1;
    QLabel* Label2;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QLabel* Label7;
    ClickableLabel* Labelong;
    QScrollBar* updown2;
};
