#include "expression/ExpressionEngine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "expression/ExpressionFunctions.h"
#include "expression/TextPositions.h"

using textpos::charAt;
using textpos::isDigit;
using textpos::matchesAt;

namespace {

// An evaluation that cannot finish its reductions within this many cycles
// (a function whose argument never becomes a number, "SIN +30") fails.
constexpr int kMaxCycles = 100;

constexpr std::string_view kOperatorRank[] = {" ^ ", " / ", " * ", " - ", " + "};

// The counters are 16-bit; passing their range is a failure of the evaluation.
bool increment(int16_t& counter) {
    if (counter == std::numeric_limits<int16_t>::max()) {
        return false;
    }
    ++counter;
    return true;
}

bool decrement(int16_t& counter) {
    if (counter == std::numeric_limits<int16_t>::min()) {
        return false;
    }
    --counter;
    return true;
}

bool operatorAt(const std::string& text, size_t pos) {
    return std::any_of(std::begin(kOperatorRank), std::end(kOperatorRank),
                       [&](std::string_view op) { return matchesAt(text, pos, op); });
}

std::optional<double> applyOperator(char op, double left, double right) {
    double result = 0;
    switch (op) {
        case '^':
            result = std::pow(left, right);
            break;
        case '/':
            if (right == 0) {
                return std::nullopt;
            }
            result = left / right;
            break;
        case '*':
            result = left * right;
            break;
        case '-':
            result = left - right;
            break;
        default:
            result = left + right;
            break;
    }
    if (!std::isfinite(result)) {
        return std::nullopt;
    }
    return result;
}

// A name standing at `pos` whose argument (after the name and its space)
// begins like a number.
bool functionReadyAt(const std::string& text, size_t pos) {
    const char first = charAt(text, pos + 4);
    return textpos::functionNameAt(text, pos) && (isDigit(first) || first == '-' || first == '.');
}

bool hasFunctionLetter(std::string_view group) {
    return std::any_of(group.begin(), group.end(), [](char c) { return c >= 'F' && c <= 'Y'; });
}

void trimSpaces(std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, first);
}

}  // namespace

bool ExpressionEngine::normalize(std::string& text) {
    // An expression stuck on a function whose argument never becomes a number
    // normalises the same text twice in each of its hundred cycles.
    if (normalizedFrom_ && text == *normalizedFrom_) {
        text = normalizedTo_;
        return true;
    }
    std::string input = text;
    if (!normalizeExpression(text)) {
        return false;
    }
    normalizedFrom_ = std::move(input);
    normalizedTo_ = text;
    return true;
}

bool ExpressionEngine::countTokens(const std::string& text) {
    openParenCount_ = 0;
    operatorCount_ = 0;
    functionCount_ = 0;
    for (size_t a = 1; a <= text.size(); ++a) {
        if (text[a - 1] == '(' && !increment(openParenCount_)) {
            return false;
        }
        if (text[a - 1] == ' ' && operatorAt(text, a) && !increment(operatorCount_)) {
            return false;
        }
        if (textpos::functionNameAt(text, a) && !increment(functionCount_)) {
            return false;
        }
    }
    return true;
}

bool ExpressionEngine::applyFunctions(std::string& text, AngleUnit angleUnit) {
    size_t i = 2;
    for (;;) {
        if (functionReadyAt(text, i)) {
            // The argument ends before the first ")" or space after its first character.
            const size_t argumentStart = i + 4;
            size_t argumentEnd = argumentStart + 1;
            while (argumentEnd <= text.size() && text[argumentEnd - 1] != ')' &&
                   text[argumentEnd - 1] != ' ') {
                ++argumentEnd;
            }
            const std::string_view argument =
                std::string_view(text).substr(argumentStart - 1, argumentEnd - argumentStart);
            const std::optional<double> x = readNumber(argument);
            if (!x) {
                return false;
            }
            const std::optional<double> result =
                applyFunction(text.substr(i - 1, 3), *x, angleUnit);
            if (!result) {
                return false;
            }
            text.replace(i - 1, argumentEnd - i, formatNumber(*result));
            if (!decrement(functionCount_)) {
                return false;
            }
            // While functions remain, the scan starts again at position 2.
            i = 1;
        }
        if (i < text.size() && functionCount_ > 0) {
            ++i;
        } else {
            return true;
        }
    }
}

bool ExpressionEngine::reduceParentheses(std::string& text) {
    for (;;) {
        const size_t open = text.rfind('(');
        if (open == std::string::npos) {
            return true;
        }
        const size_t close = text.find(')', open + 1);
        if (close == std::string::npos) {
            return false;
        }
        std::string group = text.substr(open + 1, close - open - 1);
        // A function name inside the group is applied first, in a later cycle.
        // Only the letters F to Y count: exponents ("2E-3") do not stop a group.
        if (hasFunctionLetter(group)) {
            return true;
        }
        if (!normalize(group) || !reduceOperators(group)) {
            return false;
        }
        text.replace(open, close - open + 1, group);
        if (!decrement(openParenCount_) || !normalize(text)) {
            return false;
        }
        if (openParenCount_ <= 0) {
            return true;
        }
    }
}

bool ExpressionEngine::reduceOperators(std::string& text) {
    if (!normalize(text)) {
        return false;
    }
    // Each reduction puts a number without spaces between two spaces that stay,
    // so it never creates an operator: a pattern absent once stays absent, and
    // the leftmost occurrence of a pattern never lies left of the last result.
    // The scan of the rank therefore resumes where it stood instead of
    // starting again from " ^ " at position 3, with the same outcome.
    size_t rank = 0;
    size_t searchFrom = 2;
    while (rank < std::size(kOperatorRank)) {
        const std::string_view pattern = kOperatorRank[rank];
        const size_t found = text.find(pattern, searchFrom);
        if (found == std::string::npos) {
            ++rank;
            searchFrom = 2;
            continue;
        }
        const size_t k = found + 1;
        // Left operand: the run without spaces that ends at k - 1.
        size_t leftStart = k - 2;
        while (leftStart >= 1 && text[leftStart - 1] != ' ') {
            --leftStart;
        }
        ++leftStart;
        // Right operand: the run without spaces that begins at k + 3.
        size_t rightEnd = k + 4;
        while (rightEnd <= text.size() && text[rightEnd - 1] != ' ') {
            ++rightEnd;
        }
        if (rightEnd > text.size()) {
            return false;
        }
        const std::string_view view(text);
        const std::optional<double> left = readNumber(view.substr(leftStart - 1, k - leftStart));
        const std::optional<double> right = readNumber(view.substr(k + 2, rightEnd - k - 3));
        if (!left || !right) {
            return false;
        }
        const std::optional<double> result = applyOperator(pattern[1], *left, *right);
        if (!result) {
            return false;
        }
        text.replace(leftStart - 1, rightEnd - leftStart, formatNumber(*result));
        if (!decrement(operatorCount_)) {
            return false;
        }
        if (operatorCount_ <= 0) {
            return true;
        }
        searchFrom = std::max<size_t>(2, leftStart >= 2 ? leftStart - 2 : 0);
    }
    return true;
}

bool ExpressionEngine::runCycles(std::string& text, AngleUnit angleUnit) {
    std::string previous;
    for (int cycle = 1;; ++cycle) {
        if (text == previous && !normalize(text)) {
            return false;
        }
        previous = text;
        if (cycle > kMaxCycles) {
            return false;
        }
        if (functionCount_ > 0 && (!applyFunctions(text, angleUnit) || !normalize(text))) {
            return false;
        }
        if (openParenCount_ > 0 && !reduceParentheses(text)) {
            return false;
        }
        if (!countTokens(text)) {
            return false;
        }
        if (functionCount_ > 0 || openParenCount_ > 0) {
            continue;
        }
        if (operatorCount_ > 0 && !reduceOperators(text)) {
            return false;
        }
        if (!countTokens(text)) {
            return false;
        }
        if (operatorCount_ > 0) {
            continue;
        }
        trimSpaces(text);
        // Two numbers side by side that no operator joined: "2 3" cannot be computed.
        if (text.find(' ') != std::string::npos) {
            return false;
        }
        return true;
    }
}

EvalStatus ExpressionEngine::evaluateExpression(std::string& text, AngleUnit angleUnit) {
    try {
        if (!normalize(text)) {
            return EvalStatus::CannotCompute;
        }
        EvalStatus status = EvalStatus::Ok;
        checkSyntax(text, status);
        if (status != EvalStatus::Ok) {
            return status;
        }
        if (!countTokens(text) || !runCycles(text, angleUnit)) {
            return EvalStatus::CannotCompute;
        }
        return EvalStatus::Ok;
    } catch (const std::exception&) {
        // Only memory exhaustion can throw here; it fails this evaluation alone.
        return EvalStatus::CannotCompute;
    }
}
