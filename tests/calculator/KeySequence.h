// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include "calculator/Keypad.h"

// One step of a key sequence: a key of the keypad, or EXE (which is the
// window's, since it depends on its mode) evaluating as outside the column mode.
struct KeyStep {
    KeyStep(calculator::Key pressed) : key(pressed) {}  // NOLINT: sequences list keys as they are
    static KeyStep execute() { return KeyStep(); }
    std::optional<calculator::Key> key;

  private:
    KeyStep() = default;
};

inline const KeyStep Execute = KeyStep::execute();

using KeySequence = std::vector<KeyStep>;

// Presses the keys in turn; returns the beeps they asked for.
inline int pressKeys(calculator::Keypad& keypad, const KeySequence& sequence) {
    ExpressionEngine engine;
    int beeps = 0;
    for (const KeyStep& step : sequence)
        beeps += step.key ? keypad.press(*step.key) : keypad.execute(engine);
    return beeps;
}
