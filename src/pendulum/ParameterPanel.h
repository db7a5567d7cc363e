// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <optional>

#include "pendulum/LengthField.h"

class QComboBox;
class QLabel;
class QRadioButton;
class QScrollBar;
class ClickableLabel;
class UpDown;
class PendulumSetup;
namespace ui {
class Platform;
}

// The parameter panel: place, mass, mast height and rod length. Its controls
// change the set-up through its operations and show it as it is. It explains
// its controls in the window's status line: fixed texts as status tips, and
// statusText() for the focus, the length typed and the length's bar.
class ParameterPanel : public QFrame {
    Q_OBJECT
  public:
    // platform asks for Planète X's code.
    ParameterPanel(PendulumSetup& setup, ui::Platform& platform, QWidget* parent);

  signals:
    void statusText(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void bindToSetup();
    void explainControls();
    void showPlace(int index);
    // The place chosen in the list; Planète X first asks for its code, and a
    // cancelled code leaves the place as it was.
    void choosePlace(int index);
    std::optional<int> askPlanetCode();
    // Planète X chosen again from the list: a new code.
    void chooseSamePlace(int index);
    void showMass(int position);
    void showLength(int lengthCm);
    void showMast(bool tall);
    // A length typed in the field: set, or refused with the reason in the
    // window's status line.
    void takeTypedLength(const QString& text);

    // Controls, each under its designer name as object name.
    ClickableLabel* titleBar = nullptr;  // the title " Paramètres", hides the panel
    QLabel* placeCaption = nullptr;
    QComboBox* placeList = nullptr;
    QLabel* massCaption = nullptr;
    QLabel* massReading = nullptr;
    UpDown* massUpDown = nullptr;
    QLabel* mastCaption = nullptr;
    QRadioButton* shortMast = nullptr;
    QRadioButton* tallMast = nullptr;
    QLabel* lengthCaption = nullptr;
    LengthField* lengthReading = nullptr;  // shows the length and takes a typed one
    QScrollBar* lengthBar = nullptr;

    PendulumSetup& setup_;
    ui::Platform& platform_;
    // The list's index changed in the user's current choice, which has been
    // handled: the « activated » signal that follows it asks nothing more.
    bool placeJustChosen_ = false;
    // A typed length was refused and none taken since: its reason may still be
    // in the status line.
    bool lengthRefused_ = false;
};
