// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>

class QPushButton;
class QRadioButton;
class ValueTable;

// The number-format window: chooses the pattern every number of the table is
// written with, then rewrites every data cell with it. A specimen table to the right
// shows three example values under each pattern.
class NumberFormatWindow : public QDialog {
    Q_OBJECT
  public:
    struct Choice {
        const char* caption;
        QString pattern;
    };
    // Option1 to Option5, in order.
    static const std::array<Choice, 5> kChoices;

    NumberFormatWindow(ValueTable& table, QWidget* parent = nullptr);

    // The selected option's pattern becomes the table's (none selected keeps the
    // pattern), every data cell is rewritten, and the window closes.
    void applyFormat();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Controls, each under its object name.
    std::array<QRadioButton*, 5> formatOptions{};  // Option1 to Option5
    QPushButton* okButton = nullptr;               // Command1: "OK"
    QPushButton* cancelButton = nullptr;           // Command2: "Annuler"

    ValueTable& table_;
};
