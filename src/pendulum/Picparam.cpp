// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/Picparam.h"
#include "ui/Place.h"

#include <QComboBox>
#include <QRadioButton>
#include <QScrollBar>

#include "pendulum/PendulumSetup.h"
#include "ui/ClickableLabel.h"
#include "ui/UpDown.h"

using ui::place;

namespace {

// It returns its argument so a fresh label can be wrapped inline. Labelong is boxed on its own
// line instead, since the QLabel* returned could not be assigned back to a ClickableLabel*.
QLabel* whiteBox(QLabel* label) {
    label->setAutoFillBackground(true);
    label->setStyleSheet(QStringLiteral("background-color: white; border: 1px solid gray;"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

Picparam::Picparam(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Picparam"));
    setAutoFillBackground(true);
    // With autoFillBackground set, the Window colour of this palette paints the whole frame grey.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    setFrameShape(QFrame::Box);

    Label8 =
        place(new ClickableLabel(QStringLiteral(" Paramètres"), this), "Label8", 0, 0, 217, 17);
    // The navy strip with white text marks the title bar; clicking it is meant to hide the panel,
    // as its tooltip says.
    Label8->setStyleSheet(QStringLiteral("background-color: rgb(0,0,128); color: white;"));
    Label8->setCursor(Qt::PointingHandCursor);
    Label8->setToolTip(QStringLiteral("Cacher les paramètres"));

    Label1 = place(new QLabel(QStringLiteral("Lieu :"), this), "Label1", 8, 28, 33, 17);
    Combo1 = place(new QComboBox(this), "Combo1", 48, 24, 145, 21);
    Combo1->setEditable(false);
    Combo1->setAccessibleName(QStringLiteral("Lieu"));

    Label5 =
        place(new QLabel(QStringLiteral("Masse du pendule :"), this), "Label5", 8, 58, 105, 17);
    Labmasse = whiteBox(place(new QLabel(this), "Labmasse", 112, 56, 65, 17));
    UpDown1 = place(new UpDown(this), "UpDown1", 176, 56, 16, 17);
    // The arrows are bounded by the set-up's mass limits, so the control cannot step past them.
    UpDown1->setRange(PendulumSetup::kMinMass, PendulumSetup::kMaxMass);
    UpDown1->setAccessibleName(QStringLiteral("Masse du pendule"));

    Label2 = place(new QLabel(QStringLiteral("Hauteur du mât :"), this), "Label2", 8, 80, 89, 17);
    Option1 = place(new QRadioButton(QStringLiteral("2 m"), this), "Option1", 104, 80, 65, 17);
    Option2 = place(new QRadioButton(QStringLiteral("4 m"), this), "Option2", 104, 96, 65, 17);
    // The 2 m mast starts checked, matching the scroll bar's upper bound kShortMastMaxCm set
    // below.
    Option1->setChecked(true);

    Label7 = place(new QLabel(QStringLiteral("Longueur du pendule, mesurée entre l'axe de rotation "
                                             "et le centre de la sphère :"),
                              this),
                   "Label7", 8, 120, 185, 41);
    Label7->setWordWrap(true);
    Labelong = place(new ClickableLabel(this), "Labelong", 8, 164, 57, 17);
    whiteBox(Labelong);
    updown2 = place(new QScrollBar(Qt::Horizontal, this), "updown2", 72, 164, 121, 17);
    // The range is in whole centimetres, the unit PendulumSetup's length constants are given in.
    updown2->setRange(PendulumSetup::kMinLengthCm, PendulumSetup::kShortMastMaxCm);
    updown2->setSingleStep(PendulumSetup::kLengthArrowStep);
    updown2->setPageStep(PendulumSetup::kLengthPageStep);
    updown2->setValue(PendulumSetup::kStartLengthCm);
    updown2->setAccessibleName(QStringLiteral("Longueur du pendule"));
    // A scroll bar takes no focus by itself, and its arrow keys go against its
    // values (Right lowers them); this bar is a value, greater to the right.
    updown2->setFocusPolicy(Qt::StrongFocus);
    updown2->setInvertedControls(false);
}
