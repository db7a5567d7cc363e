// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class HandTiming;
class QChartView;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
namespace ui {
class Platform;
}

// « Mon chronométrage »: the pupil's own delays on the stopwatch's buttons
// against the sphere's real passages, their mean (the bias) and standard
// deviation at « Marche », at « Arrêt » and together, the presses left out,
// their histogram, and what they mean for u(T) when ten periods are timed.
// It stays open beside the main window and shows the timings again whenever
// showTimings() is called; « Effacer » asks the lesson to empty them.
class HandTimingWindow : public QDialog {
    Q_OBJECT
  public:
    HandTimingWindow(const HandTiming& timing, ui::Platform& platform, QWidget* parent = nullptr);

    // Reads the timings again.
    void showTimings();

  signals:
    // « Effacer », once the pupil confirmed that the delays may go.
    void clearRequested();

  private:
    // Controls, each under its object name.
    QListWidget* delayList = nullptr;         // "1. Marche : +82 ms"
    QTableWidget* statisticsTable = nullptr;  // Marche, Arrêt, Ensemble: n, mean, s
    QLabel* leftOutLabel = nullptr;           // the presses left out
    QChartView* histogramView = nullptr;      // the delays' histogram
    QLabel* meaningLabel = nullptr;           // the sentence on u(T)
    QPushButton* clearButton = nullptr;       // "Effacer"
    QPushButton* closeButton = nullptr;       // "Fermer"

    void askToClear();

    const HandTiming& timing_;
    ui::Platform& platform_;
};
