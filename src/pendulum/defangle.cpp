// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/defangle.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "pendulum/PendulumSetup.h"
#include "pendulum/PendulumState.h"
#include "ui/Fonts.h"

namespace {

// Shared by both radio buttons so that their labels read on the dialog's blue background.
const QString kPaleYellowOnBlue =
    QStringLiteral("color: rgb(255,255,230); background-color: rgb(20,100,180);");

}  // namespace

// dialogAngleDeg is held by reference and written back on "Lâcher", so the caller's variable must
// outlive the dialog.
defangle::defangle(double& dialogAngleDeg, Release release, QWidget* parent)
    : QDialog(parent), dialogAngleDeg_(dialogAngleDeg), release_(std::move(release)) {
    setObjectName(QStringLiteral("defangle"));
    setWindowTitle(QStringLiteral("Angle de départ"));
    setFixedSize(317, 208);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(20, 100, 180));
    setPalette(pal);

    Label1 = new QLabel(QStringLiteral("Définir la valeur de l'angle, au degré près, avec le "
                                       "curseur puis cliquer sur « Lâcher »."),
                        this);
    Label1->setGeometry(16, 8, 289, 41);
    Label1->setWordWrap(true);
    Label1->setFont(ui::arial(9.75));
    Label1->setStyleSheet(QStringLiteral("color: rgb(255,255,230);"));

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(112, 48, 81, 25);
    Label2->setFont(ui::arial(14.25));
    Label2->setStyleSheet(QStringLiteral("color: white;"));

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setGeometry(32, 80, 249, 17);
    // Whole degrees only, from 0 to kMaxReleaseAngleDeg, which is why the stored angle is
    // truncated below.
    HScroll1->setRange(0, PendulumSetup::kMaxReleaseAngleDeg);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(10);
    HScroll1->setAccessibleName(QStringLiteral("Angle"));
    // A scroll bar takes no focus by itself, and its arrow keys go against its
    // values (Right lowers them); this bar is a value, greater to the right.
    HScroll1->setFocusPolicy(Qt::StrongFocus);
    HScroll1->setInvertedControls(false);

    Option2 = new QRadioButton(QStringLiteral("à gauche"), this);
    Option2->setGeometry(128, 108, 97, 17);
    Option1 = new QRadioButton(QStringLiteral("à droite"), this);
    Option1->setGeometry(128, 128, 97, 17);
    for (QRadioButton* option : {Option1, Option2})
        option->setStyleSheet(kPaleYellowOnBlue);
    // "à gauche" is preselected on every opening; the side is not remembered the way the angle is.
    Option2->setChecked(true);

    Command1 = new QPushButton(QStringLiteral("Annuler"), this);
    Command1->setGeometry(32, 160, 113, 25);
    Command2 = new QPushButton(QStringLiteral("Lâcher"), this);
    Command2->setGeometry(168, 160, 113, 25);
    // Enter presses "Lâcher".
    Command2->setDefault(true);

    connect(HScroll1, &QScrollBar::valueChanged, this, &defangle::HScroll1_Change);
    // Cancelling leaves the caller's angle as it was.
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command2, &QPushButton::clicked, this, &defangle::Command2_Click);

    // A stored 12.7 shows as 12. setValue emits valueChanged only when the value changes, so the
    // label is filled explicitly just after, which covers a value of 0.
    HScroll1->setValue(static_cast<int>(std::trunc(dialogAngleDeg_)));
    HScroll1_Change();
}

void defangle::HScroll1_Change() {
    Label2->setText(QStringLiteral(" %1°").arg(HScroll1->value()));
}

void defangle::Command2_Click() {
    // Written back before the checks, so a 0 is remembered even though nothing is released.
    dialogAngleDeg_ = HScroll1->value();
    // A value of 180 is stored and released as 179.99.
    if (dialogAngleDeg_ > 179.9)
        dialogAngleDeg_ = 179.99;
    // At 0 the dialog stays open and release_ is not called.
    if (dialogAngleDeg_ == 0)
        return;
    const double radians = dialogAngleDeg_ / 180 * pendulum::kPi;
    // "à droite" gives the radians as they are. "à gauche" gives 2 pi minus them, so 30 degrees to
    // the left is about 5.76 rad. The callback runs before the dialog closes.
    release_(Option1->isChecked() ? radians : pendulum::kTwoPi - radians);
    accept();
}
