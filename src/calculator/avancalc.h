// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

// The small window shown while a column is being computed.
class avancalc : public QDialog {
    Q_OBJECT
  public:
    explicit avancalc(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;  // "Patience: calculs en cours..."
    QProgressBar* PBar = nullptr;

    // Moves the bar and redraws the window at once: the computation does not
    // return to the event loop until it ends.
    void showProgress(int value);
};
