// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/avancalc.h"

#include <QLabel>
#include <QProgressBar>

// Builds a fixed-size dialog whose window shows only a title bar: CustomizeWindowHint with
// WindowTitleHint leaves out the close and system buttons.
avancalc::avancalc(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("avancalc"));
    setWindowTitle(QStringLiteral("Calcul"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(265, 81);
    Label1 = new QLabel(QStringLiteral("Patience: calculs en cours..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 12, 233, 17);
    Label1->setAlignment(Qt::AlignCenter);
    PBar = new QProgressBar(this);
    PBar->setObjectName(QStringLiteral("PBar"));
    PBar->setGeometry(16, 40, 233, 21);
    PBar->setTextVisible(false);
    PBar->setAccessibleName(QStringLiteral("Progression du calcul"));
}

// repaint() paints at once, where update() would wait for an event loop that the computation does
// not return to.
void avancalc::showProgress(int value) {
    PBar->setValue(value);
    repaint();
}
