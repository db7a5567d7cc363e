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
class arith : public QDialog {
    Q_OBJECT
  public:
    arith(ValueTable& table, ui::Platform& platform, QWidget* parent = nullptr);

    // 0: first value, 1: last value, 2: increment.
    std::array<QLineEdit*, 3> Text1{};
    QPushButton* Command1 = nullptr;  // "OK"
    QPushButton* Command2 = nullptr;  // "Annuler"

    // A character typed into field `index`: false when the key is dropped.
    bool Text1_KeyPress(int index, QChar key);
    // Leaving field `index` rewrites it in the free format, or empties it.
    void Text1_LostFocus(int index);
    // Checks the three values, then fills and closes, or shows why it cannot.
    void Command1_Click();

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ValueTable& table_;
    ui::Platform& platform_;
};
