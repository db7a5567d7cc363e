// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

class QComboBox;
class QLabel;
class QRadioButton;
class QScrollBar;
class ClickableLabel;
class UpDown;
class PendulumSetup;

// The parameter panel: place, mass, mast height and rod length. Its controls
// change the set-up through its operations and show it as it is.
class ParameterPanel : public QFrame {
    Q_OBJECT
  public:
    ParameterPanel(PendulumSetup& setup, QWidget* parent);

    ClickableLabel* titleBar;  // the title " Paramètres", hides the panel
    QLabel* placeCaption;
    QComboBox* placeList;
    QLabel* massCaption;
    QLabel* massReading;
    UpDown* massUpDown;
    QLabel* mastCaption;
    QRadioButton* shortMast;
    QRadioButton* tallMast;
    QLabel* lengthCaption;
    ClickableLabel* lengthReading;
    QScrollBar* lengthBar;

  private:
    void bindToSetup();
    void showPlace(int index);
    void showMass(int position);
    void showLength(int lengthCm);
    void showMast(bool tall);

    PendulumSetup& setup_;
};
