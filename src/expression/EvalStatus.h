// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

// Result code of an evaluation. The engine yields Ok to OperatorError;
// ConversionError belongs to the calculator, for a final result whose text
// cannot be read back into a double.
enum class EvalStatus : int16_t {
    Ok = 0,
    CannotCompute = 1,
    ParenthesesError = 2,
    OperatorError = 3,
    ConversionError = 4,
};

// The French text shown for a status; empty for Ok.
std::string_view evalStatusMessage(EvalStatus status);
