// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class HandTiming;
class QChartView;
class QLabel;
class QListWidget;
class QPushButton;

// « Mon chronométrage »: the pupil's own delays on the stopwatch's buttons
// against the sphere's real passages, their mean (the bias) and standard
// deviation, their histogram, and what they mean for u(T) when ten periods
// are timed. Reached from the stopwatch; it only reads the timings.
class HandTimingWindow : public QDialog {
    Q_OBJECT
  public:
    explicit HandTimingWindow(const HandTiming& timing, QWidget* parent = nullptr);

    QListWidget* delayList = nullptr;     // "1. Marche : +82 ms"
    QLabel* resultsLabel = nullptr;       // count, bias, standard deviation
    QChartView* histogramView = nullptr;  // the delays' histogram
    QLabel* meaningLabel = nullptr;       // the sentence on u(T)
    QPushButton* closeButton = nullptr;   // "Fermer"
};
