// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

#include "ui/Platform.h"

class PeriodMeter;
class QLabel;
class QPushButton;
class ValueTable;
namespace table {
class AidColumns;
}

// The period meter's panel: the last period measured (to the four significant
// figures the meter has) and the number of periods counted, and "Noter", which
// writes the period into the table's column meant for it, on the row that
// holds the measured length (a new row when none does). The columns follow the
// table's titles, and the button says where it writes. It reads the meter and
// writes the table only: the stopwatch and the pendulum never change.
class PeriodPanel : public QFrame {
    Q_OBJECT
  public:
    PeriodPanel(const PeriodMeter& meter, ValueTable& table, table::AidColumns& columns,
                ui::Platform& platform, QWidget* parent = nullptr);

    // Shows the meter's figures; the main window calls it after each tick.
    void refresh();

  private slots:
    // "Noter": the length and the last period into the table.
    void notePeriod();

  private:
    // The columns « Noter » writes into, in the label and on the button.
    void showColumns();

    // Controls, each under its object name.
    QLabel* periodReading = nullptr;    // "Période : 2,466 s"
    QLabel* countReading = nullptr;     // "Périodes comptées : 12"
    QLabel* columnsReading = nullptr;   // "L dans C1, T dans C3"
    QPushButton* noteButton = nullptr;  // "Noter dans C3"

    const PeriodMeter& meter_;
    ValueTable& table_;
    table::AidColumns& columns_;
    ui::Platform& platform_;
};
