// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target of the expression engine: any bytes as one formula, evaluated in
// degrees and in radians. Besides the sanitizers' checks it asserts what the
// calculator relies on: a known status, and after success a text without
// spaces whose number, when it has one, is finite.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "expression/ExpressionEngine.h"

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void evaluate(const std::string& input, AngleUnit angleUnit) {
    ExpressionEngine engine;
    std::string text = input;
    const EvalStatus status = engine.evaluateExpression(text, angleUnit);
    check(status == EvalStatus::Ok || status == EvalStatus::CannotCompute ||
          status == EvalStatus::ParenthesesError || status == EvalStatus::OperatorError);
    if (status == EvalStatus::Ok) {
        check(text.find(' ') == std::string::npos);
        const std::optional<double> value = readNumber(text);
        check(!value || std::isfinite(*value));
    }
}

void checkNumberTexts(const std::string& input) {
    const std::optional<double> value = readNumber(input);
    if (!value) {
        return;
    }
    check(std::isfinite(*value));
    const std::string text = formatNumber(*value);
    const std::optional<double> back = readNumber(text);
    check(!back || formatNumber(*back) == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    evaluate(input, AngleUnit::Degrees);
    evaluate(input, AngleUnit::Radians);
    checkNumberTexts(input);
    return 0;
}
