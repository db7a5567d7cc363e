// SPDX-License-Identifier: GPL-3.0-or-later
// The laboratory: its button in the main window's free space, Ctrl+L, and the
// one window, kept beside this one (it closes with it, as its child).
#include <QIcon>
#include <QKeySequence>
#include <QPixmap>
#include <QShortcut>
#include <QToolButton>

#include "app/MainWindow.h"
#include "laboratory/Laboratory.h"
#include "pendulum/TwinScene.h"
#include "ui/FitOnScreen.h"
#include "ui/Place.h"

namespace {

// Two pendulums side by side, one swung out: the laboratory's own scene in small.
QIcon laboratoryIcon() {
    PendulumState left;
    left.lengthCm = 100;
    left.angle = 0.5;
    PendulumState right;
    right.lengthCm = 60;
    right.angle = -0.3;
    QImage picture(34, 28, QImage::Format_RGB32);
    // No numbers: they could not be read at this size.
    twinscene::draw(picture, {&left, 1}, {&right, 1}, twinscene::Numbers::Hidden);
    return QIcon(QPixmap::fromImage(picture));
}

}  // namespace

void MainWindow::buildLaboratory() {
    // Left of the information sign, clear of every other control.
    auto* button = ui::place(new QToolButton(this), "Laboratoire", 426, 260, 42, 33);
    button->setIcon(laboratoryIcon());
    button->setIconSize(QSize(34, 28));
    button->setToolTip(QStringLiteral("Laboratoire (Ctrl+L)"));
    button->setAccessibleName(QStringLiteral("Laboratoire"));
    button->setStatusTip(
        QStringLiteral("Énergies, frottement, ralenti, second pendule, courbes "
                       "en direct et séries de mesures dans le tableau"));
    connect(button, &QToolButton::clicked, this, &MainWindow::openLaboratory);
    auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, &MainWindow::openLaboratory);
}

void MainWindow::openLaboratory() {
    if (laboratory_ == nullptr) {
        laboratory_ = new Laboratory(lesson_, platform_, printer(), this);
        ui::fitOnScreen(*laboratory_);
    }
    platform_.showWindow(*laboratory_);
}
