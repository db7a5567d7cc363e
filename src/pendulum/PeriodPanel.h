// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

#include "ui/Platform.h"

class PeriodMeter;
class QComboBox;
class QLabel;
class QPushButton;
class ValueTable;

// The period meter's panel: the last period measured and the number of periods
// counted, and "Noter", which writes the measured length and the last period
// into the next empty row of two chosen columns of the table. It reads the
// meter and writes the table only: the stopwatch and the pendulum never change.
class PeriodPanel : public QFrame {
    Q_OBJECT
  public:
    PeriodPanel(const PeriodMeter& meter, ValueTable& table, ui::Platform& platform,
                QWidget* parent = nullptr);

    // Shows the meter's figures; the main window calls it after each tick.
    void refresh();

    QLabel* periodReading = nullptr;        // "Période : 2,466 s"
    QLabel* countReading = nullptr;         // "Périodes comptées : 12"
    QComboBox* lengthColumnList = nullptr;  // the column of the lengths, C1 at first
    QComboBox* periodColumnList = nullptr;  // the column of the periods, C2 at first
    QPushButton* noteButton = nullptr;

  private slots:
    // "Noter": the length and the last period into the table.
    void notePeriod();

  private:
    const PeriodMeter& meter_;
    ValueTable& table_;
    ui::Platform& platform_;
};
