// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/AngleWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "pendulum/PendulumSetup.h"
#include "pendulum/PendulumState.h"
#include "ui/Fonts.h"

namespace {

// Pale yellow text on the same blue as the dialog's window colour; a widget given a style sheet no
// longer takes its background from the dialog's palette, so the blue is repeated here.
const QString kPaleYellowOnBlue =
    QStringLiteral("color: rgb(255,255,230); background-color: rgb(20,100,180);");

}  // namespace

// The dialog keeps a reference to the caller's angle, so that variable must outlive it; only «
// Lâcher » writes to it, and « Annuler » leaves it unchanged for the next opening.
AngleWindow::AngleWindow(double& dialogAngleDeg, Release release, QWidget* parent)
    : QDialog(parent), dialogAngleDeg_(dialogAngleDeg), release_(std::move(release)) {
    setObjectName(QStringLiteral("defangle"));
    setWindowTitle(QStringLiteral("Angle de départ"));
    setFixedSize(317, 208);
    setAutoFillBackground(true);
    // The Window colour, together with setAutoFillBackground(true) above, paints the whole dialog
    // blue.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(20, 100, 180));
    setPalette(pal);

    instruction = new QLabel(QStringLiteral("Définir la valeur de l'angle, au degré près, avec le "
                                            "curseur puis cliquer sur « Lâcher »."),
                             this);
    instruction->setObjectName(QStringLiteral("Label1"));
    instruction->setGeometry(16, 8, 289, 41);
    instruction->setWordWrap(true);
    instruction->setFont(ui::sansFont(9.75));
    instruction->setStyleSheet(QStringLiteral("color: rgb(255,255,230);"));

    angleReading = new QLabel(this);
    angleReading->setObjectName(QStringLiteral("Label2"));
    angleReading->setGeometry(112, 48, 81, 25);
    angleReading->setFont(ui::sansFont(14.25));
    angleReading->setStyleSheet(QStringLiteral("color: white;"));

    angleBar = new QScrollBar(Qt::Horizontal, this);
    angleBar->setObjectName(QStringLiteral("HScroll1"));
    angleBar->setGeometry(32, 80, 249, 17);
    // Whole degrees only, because a scroll bar holds integers; the side is chosen separately
    // below.
    angleBar->setRange(0, PendulumSetup::kMaxReleaseAngleDeg);
    angleBar->setSingleStep(1);
    angleBar->setPageStep(10);
    angleBar->setAccessibleName(QStringLiteral("Angle"));
    // A scroll bar takes no focus by itself, and its arrow keys go against its
    // values (Right lowers them); this bar is a value, greater to the right.
    angleBar->setFocusPolicy(Qt::StrongFocus);
    angleBar->setInvertedControls(false);

    leftSide = new QRadioButton(QStringLiteral("à gauche"), this);
    leftSide->setObjectName(QStringLiteral("Option2"));
    leftSide->setGeometry(128, 108, 97, 17);
    rightSide = new QRadioButton(QStringLiteral("à droite"), this);
    rightSide->setObjectName(QStringLiteral("Option1"));
    rightSide->setGeometry(128, 128, 97, 17);
    for (QRadioButton* option : {rightSide, leftSide})
        option->setStyleSheet(kPaleYellowOnBlue);
    // A newly built dialog always starts on the left; the side is not kept in dialogAngleDeg, only
    // the angle is.
    leftSide->setChecked(true);

    cancelButton = new QPushButton(QStringLiteral("Annuler"), this);
    cancelButton->setObjectName(QStringLiteral("Command1"));
    cancelButton->setGeometry(32, 160, 113, 25);
    releaseButton = new QPushButton(QStringLiteral("Lâcher"), this);
    releaseButton->setObjectName(QStringLiteral("Command2"));
    releaseButton->setGeometry(168, 160, 113, 25);
    // Enter releases the pendulum.
    releaseButton->setDefault(true);

    connect(angleBar, &QScrollBar::valueChanged, this, &AngleWindow::showAngle);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(releaseButton, &QPushButton::clicked, this, &AngleWindow::releasePendulum);

    // The angle is truncated toward zero (45.7 gives 45), and the bar clamps a value outside its
    // range. When the result is 0, the bar's value does not change, so no valueChanged fires and
    // the reading would stay empty without the call below.
    angleBar->setValue(static_cast<int>(std::trunc(dialogAngleDeg_)));
    showAngle();
}

void AngleWindow::showAngle() {
    angleReading->setText(QStringLiteral(" %1°").arg(angleBar->value()));
}

void AngleWindow::releasePendulum() {
    dialogAngleDeg_ = angleBar->value();
    // Any whole value of 180 or more is stored as 179.99, so the stored angle stays below 180.
    if (dialogAngleDeg_ > 179.9)
        dialogAngleDeg_ = 179.99;
    // A zero angle is stored but releases nothing, and the dialog stays open.
    if (dialogAngleDeg_ == 0)
        return;
    // The callback runs before accept() closes the dialog; rightSide decides the side passed to
    // windowReleaseAngle.
    release_(windowReleaseAngle(dialogAngleDeg_, rightSide->isChecked()));
    accept();
}
