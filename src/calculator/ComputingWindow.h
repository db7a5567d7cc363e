// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

// The small window shown while a column is being computed.
class ComputingWindow : public QDialog {
    Q_OBJECT
  public:
    explicit ComputingWindow(QWidget* parent = nullptr);

    // The value of the bar's end: the last step the computation reports.
    void setLastStep(int value);
    // Moves the bar and redraws the window at once: the computation does not
    // return to the event loop until it ends.
    void showProgress(int value);

  private:
    // Controls, each under its object name.
    QLabel* notice = nullptr;  // "Patience: calculs en cours..."
    QProgressBar* progressBar = nullptr;
};
