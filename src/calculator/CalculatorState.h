// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "expression/EvalStatus.h"

// What the calculator keeps for the whole run of the program, across the
// openings of its window: the last result (or error message) shown, the status
// of the last evaluation and the memory register. The main window owns it.
struct CalculatorState {
    std::string lastAnswer;  // UTF-8: a result text such as " 5", or a message
    EvalStatus lastStatus = EvalStatus::Ok;
    double memory = 0;
};
