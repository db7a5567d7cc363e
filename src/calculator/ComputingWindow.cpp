// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/ComputingWindow.h"

#include <QLabel>
#include <QProgressBar>

// Qt::CustomizeWindowHint with only Qt::WindowTitleHint gives a title bar without the system
// buttons, so the title bar offers no close button while a column is computed.
ComputingWindow::ComputingWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("avancalc"));
    setWindowTitle(QStringLiteral("Calcul"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(265, 81);
    notice = new QLabel(QStringLiteral("Patience: calculs en cours..."), this);
    notice->setObjectName(QStringLiteral("Label1"));
    notice->setGeometry(16, 12, 233, 17);
    notice->setAlignment(Qt::AlignCenter);
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("PBar"));
    progressBar->setGeometry(16, 40, 233, 21);
    // The bar shows no percentage text, so its accessible name is what tells a screen reader what
    // it measures.
    progressBar->setTextVisible(false);
    progressBar->setAccessibleName(QStringLiteral("Progression du calcul"));
}

void ComputingWindow::setLastStep(int value) {
    // Only the maximum is set; the minimum stays at the bar's default of 0, so steps count from 0
    // up to this value.
    progressBar->setMaximum(value);
}

void ComputingWindow::showProgress(int value) {
    progressBar->setValue(value);
    repaint();
}
