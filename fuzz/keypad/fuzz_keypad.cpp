// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target of the calculator's keypad: the first byte picks the window's mode
// (free calculator or formula of a column), the angle unit and the display format;
// every following byte is a key, a few values standing for EXE and for switching
// the display format. EXE runs the engine as the window does: on the typed text in
// the free mode, and over every row of a small table in the column mode.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "calculator/ColumnComputation.h"
#include "calculator/Keypad.h"
#include "table/ValueTable.h"

namespace {

using calculator::Key;

constexpr int kKeyCount = int(Key::MemoryClear) + 1;
constexpr uint8_t kExe = 250;
constexpr uint8_t kScientific = 251;
constexpr uint8_t kStandard = 252;

void check(bool condition) {
    if (!condition)
        std::abort();
}

bool knownStatus(EvalStatus status) {
    return status == EvalStatus::Ok || status == EvalStatus::CannotCompute ||
           status == EvalStatus::ParenthesesError || status == EvalStatus::OperatorError ||
           status == EvalStatus::ConversionError;
}

void fill(ValueTable& table) {
    const char* values[] = {"1,5", "-2", "0", "1E+30", "", "abc", "3,25"};
    int row = 1;
    for (const char* value : values) {
        table.setCellText(row, 0, QString::fromUtf8(value));
        table.setCellText(row, 1, QString::number(row));
        ++row;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const bool columnMode = data[0] & 1;
    CalculatorState state;
    calculator::Keypad keypad(state);
    keypad.angleUnit = (data[0] & 2) ? AngleUnit::Radians : AngleUnit::Degrees;
    keypad.setDisplayMode((data[0] & 4) ? calculator::DisplayMode::Scientific
                                        : calculator::DisplayMode::Standard);
    ValueTable table;
    fill(table);
    ExpressionEngine engine;

    for (size_t i = 1; i < size; ++i) {
        const uint8_t byte = data[i];
        if (byte == kScientific || byte == kStandard) {
            keypad.setDisplayMode(byte == kScientific ? calculator::DisplayMode::Scientific
                                                      : calculator::DisplayMode::Standard);
        } else if (byte == kExe && columnMode) {
            const auto outcome = calculator::computeColumn(
                table, 2, keypad.expression(), keypad.angleUnit, keypad.displayMode(), state);
            check(outcome.uncomputed >= 0 && outcome.uncomputed < table.rowCount());
        } else if (byte == kExe) {
            keypad.execute(engine);
            check(keypad.expression().empty() || state.lastStatus != EvalStatus::Ok);
        } else {
            keypad.press(Key(byte % kKeyCount));
        }
        check(knownStatus(state.lastStatus));
    }
    return 0;
}
