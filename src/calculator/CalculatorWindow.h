// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QImage>
#include <array>
#include <map>

#include "calculator/CalculatorState.h"
#include "calculator/Keypad.h"
#include "ui/Platform.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class ValueTable;

// The calculator window: a scientific calculator with a one-line display, used
// on its own from the main window or, in column mode, as the formula editor of
// a table column. The keypad logic is calculator::Keypad; this window holds the keys,
// the display and the option pairs, and shows the progress of a column
// computation.
//
// The opener creates it, prepares it with useAsCalculator() or useForColumn()
// (and recompute()), shows it modal and destroys it when it closes; only the
// CalculatorState outlives it.
class CalculatorWindow : public QDialog {
    Q_OBJECT
  public:
    CalculatorWindow(CalculatorState& state, ValueTable& table, ui::Platform& platform,
                     QWidget* parent = nullptr);

    // Told when a column formula could compute no row because every cell it
    // uses is blank or holds no number.
    static const QString kNoRowComputed;

    QPushButton* button(calculator::Key key) const;

    // The free calculator: caption "Machine à calculer", no column keys, the
    // display at top 16 with height 89.
    void useAsCalculator();
    // The formula editor of a column (0 to 4): caption "Calculer: C" + n + " =",
    // the column keys shown but the column's own, the display at top 8, height 81.
    void useForColumn(int column);
    // The column's stored formula into the expression and the display.
    void recompute();
    bool columnMode() const;

    void press(calculator::Key key);
    // In column mode: computes the column; when a row at least is computed,
    // stores the formula and the column with the progress window, reports the rows
    // left empty and closes the window; when none is, the window stays open with
    // the failure and the text typed, and the table is unchanged. Otherwise
    // shows the result, or the message of the failure.
    void execute();
    // A key typed while the window is active; false when it does nothing.
    bool keyTyped(int key, const QString& text);
    const calculator::Keypad& keypad() const { return keypad_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Controls, each under its object name.
    QLineEdit* display = nullptr;                // the display
    std::array<QRadioButton*, 2> angleUnits{};   // 0 "Degrés", 1 "Radians"
    std::array<QRadioButton*, 2> keypadModes{};  // 0 "Scientifique", 1 "Standard"
    std::array<QPushButton*, 5> columnKeys{};    // the column keys C1 to C5
    QPushButton* executeKey = nullptr;

    void buildKeys();
    void buildOptions();
    void showDisplay();
    void beep(int times);
    void computeColumn();
    // A column formula that computes nothing: one beep, the formula kept in
    // the display and the reason in a message.
    void refuseFormula(EvalStatus status);
    void refuseFormula(const QString& reason);

    calculator::Keypad keypad_;
    CalculatorState& state_;
    ValueTable& table_;
    ui::Platform& platform_;
    int targetColumn_ = 0;
    std::map<calculator::Key, QPushButton*> buttons_;
    QImage background_;
};
