// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>

#include "ui/Platform.h"

class QLineEdit;
class QPushButton;
class ValueTable;

// The arithmetic-fill window "Suite arithmétique": fills the active column with
// the sequence from a first value to a last value by an increment, growing the
// table when the sequence needs more rows.
class ArithmeticFillWindow : public QDialog {
    Q_OBJECT
  public:
    ArithmeticFillWindow(ValueTable& table, ui::Platform& platform, QWidget* parent = nullptr);

    // Leaving field `index` rewrites it in the free format, or empties it.
    void normaliseField(int index);
    // Checks the three values, then fills and closes, or shows why it cannot.
    void fillColumn();

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Controls, each under its object name.
    // Text1 (0 to 2): 0: first value, 1: last value, 2: increment.
    std::array<QLineEdit*, 3> valueFields{};
    QPushButton* okButton = nullptr;      // Command1: "OK"
    QPushButton* cancelButton = nullptr;  // Command2: "Annuler"

    // A character typed into field `index`: false when the key is dropped.
    bool typeIntoField(int index, QChar key);

    ValueTable& table_;
    ui::Platform& platform_;
};
