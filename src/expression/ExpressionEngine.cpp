// SPDX-License-Identifier: GPL-3.0-or-later
#include "expression/ExpressionEngine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "expression/ExpressionFunctions.h"
#include "expression/TextPositions.h"

using expression::charAt;
using expression::isDigit;
using expression::matchesAt;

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

// A name standing at `pos` whose argument (after the name and its space)
// begins like a number.
bool functionReadyAt(const std::string& text, size_t pos) {
    const char first = charAt(text, pos + 4);
    return expression::functionNameAt(text, pos) &&
           (isDigit(first) || first == '-' || first == '.');
}

bool hasFunctionLetter(std::string_view group) {
    return std::any_of(group.begin(), group.end(), [](char c) { return c >= 'F' && c <= 'Y'; });
}

bool isOperatorChar(char c) {
    return c == '^' || c == '*' || c == '/' || c == '+' || c == '-';
}

// "INV" stands for a function name that spaceTokens shortens together with
// the three characters after it, so it may reach beyond any cut.
bool hasInverseName(const std::string& text) {
    return text.find("INV") != std::string::npos;
}

// The closing space of the nearest infix operator that stands at or left of
// `from` and whose left operand ends plainly (digit, "." or ")"), so that nothing
// folds or unwraps across it; 0, the text's first space, when there is none.
size_t leftCut(const std::string& text, size_t from) {
    for (size_t space = from; space >= 3; --space) {
        if (text[space] == ' ' && isOperatorChar(text[space - 1]) && text[space - 2] == ' ' &&
            (isDigit(text[space - 3]) || text[space - 3] == '.' || text[space - 3] == ')')) {
            return space;
        }
    }
    return 0;
}

// The opening space of the nearest infix operator at or right of `from`; the
// text's last space when there is none.
size_t rightCut(const std::string& text, size_t from) {
    for (size_t space = from; space + 2 < text.size(); ++space) {
        if (text[space] == ' ' && isOperatorChar(text[space + 1]) && text[space + 2] == ' ') {
            return space;
        }
    }
    return text.size() - 1;
}

// A text that normalisation leaves unchanged. Normalising is not always
// idempotent: "INVTN3" reads "ITN ", which reads "ITN" again.
bool isStable(const std::string& text) {
    if (hasInverseName(text)) {
        return false;
    }
    std::string again = text;
    return normalizeExpression(again) && again == text;
}

// Replaces the group between `open` and `close` of a canonical text by its
// reduced form and normalises only the piece around it, bounded by infix
// operators. Returns the index of the piece's last character, or nothing when
// no piece tells the result: the text then holds the group replaced and still
// has to be normalised whole.
std::optional<size_t> spliceNormalized(std::string& text, size_t open, size_t close,
                                       const std::string& group) {
    // A piece whose ends would fold with their neighbours ("2 + (0 - 3)" reads
    // "2 - 3") is tried again with one more operand on each side.
    constexpr int kAttempts = 4;
    if (text.size() >= 2 && text.front() == ' ' && text.back() == ' ' && open >= 1) {
        size_t left = leftCut(text, open - 1);
        size_t right = rightCut(text, close + 1);
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            const PieceBounds bounds{left == 0 ? '\0' : text[left - 1], right + 1 < text.size()};
            std::string piece;
            piece.reserve(right - left + group.size());
            piece.append(text, left + 1, open - left - 1);
            piece.append(group);
            piece.append(text, close + 1, right - close - 1);
            if (normalizePiece(piece, bounds)) {
                text.replace(left, right - left + 1, piece);
                return left + piece.size() - 1;
            }
            if (left == 0 && right + 1 == text.size()) {
                break;
            }
            left = left >= 3 ? leftCut(text, left - 3) : 0;
            right = right + 1 < text.size() ? rightCut(text, right + 3) : right;
        }
    }
    text.replace(open, close - open + 1, group);
    return std::nullopt;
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
        if (expression::functionNameAt(text, a) && !increment(functionCount_)) {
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
    // Normalising the whole text after each group made formulas with many
    // groups quadratic. In a text that normalisation leaves unchanged, a group
    // can instead be normalised with its neighbourhood alone.
    bool canonical = isStable(text);
    size_t searchEnd = std::string::npos;
    for (;;) {
        const size_t open = text.rfind('(', searchEnd);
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
        std::optional<size_t> spliceEnd;
        if (canonical) {
            spliceEnd = spliceNormalized(text, open, close, group);
        } else {
            text.replace(open, close - open + 1, group);
        }
        if (!decrement(openParenCount_)) {
            return false;
        }
        if (spliceEnd) {
            // Right of the group there was no "(", and the text right of the
            // rewritten piece is unchanged.
            searchEnd = *spliceEnd;
        } else {
            if (!normalize(text)) {
                return false;
            }
            canonical = isStable(text);
            searchEnd = std::string::npos;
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
