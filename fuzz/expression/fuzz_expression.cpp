// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target of the expression engine: any bytes as one formula, evaluated in
// degrees and in radians. Besides the sanitizers' checks it asserts what the
// calculator relies on: a known status, and after success a text without
// spaces whose number, when it has one, is finite. The same bytes as a column
// formula: wherever its tree gives a value, the engine gives that value for
// the text with numbers in place of the references.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "expression/ColumnFormula.h"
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

void checkColumnFormula(const std::string& input) {
    // Cells' numbers as the calculator writes them into a formula.
    constexpr const char* kOperands[ColumnFormula::kColumnCount] = {"1.5", "-2", "0", "1E-05",
                                                                    "-3.25E+07"};
    const ColumnFormula formula(input);
    std::array<FormulaOperand, ColumnFormula::kColumnCount> operands;
    for (size_t c = 0; c < operands.size(); ++c) {
        operands[c] = {readNumber(kOperands[c]), kOperands[c][0] == '-'};
    }
    for (const AngleUnit angleUnit : {AngleUnit::Degrees, AngleUnit::Radians}) {
        const std::optional<double> value = formula.evaluate(operands, angleUnit);
        if (!value) {
            continue;
        }
        std::string text =
            formula.replaced([&](int column) { return std::string(kOperands[column]); });
        ExpressionEngine engine;
        check(engine.evaluateExpression(text, angleUnit) == EvalStatus::Ok);
        const std::optional<double> expected = readNumber(text);
        check(expected && *expected == *value && std::signbit(*expected) == std::signbit(*value));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    evaluate(input, AngleUnit::Degrees);
    evaluate(input, AngleUnit::Radians);
    checkNumberTexts(input);
    checkColumnFormula(input);
    return 0;
}
