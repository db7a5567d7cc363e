// SPDX-License-Identifier: GPL-3.0-or-later
// Canonical form of an expression text: normalizeExpression, spaceTokens and
// checkSyntax. Each pass walks the positions as the text stood when the pass
// began and tests each position on the text as the previous test left it.

#include <algorithm>

#include "expression/ExpressionEngine.h"
#include "expression/TextPositions.h"

using expression::charAt;
using expression::isDigit;
using expression::matchesAt;

namespace {

void upperCase(std::string& text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
}

void removeSpaces(std::string& text) {
    std::erase(text, ' ');
}

void dropLeadingPlus(std::string& text) {
    if (!text.empty() && text.front() == '+') {
        text.erase(0, 1);
    }
}

void foldSigns(std::string& text) {
    struct Fold {
        std::string_view pair;
        char sign;
    };
    static constexpr Fold kFolds[] = {{"--", '+'}, {"+-", '-'}, {"-+", '-'}, {"++", '+'}};
    const size_t length = text.size();
    for (size_t b = 1; b <= length; ++b) {
        const char c = charAt(text, b);
        if (c != '-' && c != '+') {
            continue;
        }
        for (const Fold& fold : kFolds) {
            if (matchesAt(text, b, fold.pair)) {
                text.replace(b - 1, 2, 1, fold.sign);
            }
        }
    }
}

// Removes the parentheses around a lone signed number: "(-3)" reads "-3".
// Returns false when a "(" is followed only by such characters up to the end.
bool unwrapNumbers(std::string& text) {
    const size_t length = text.size();
    for (size_t c = 1; c <= length; ++c) {
        if (charAt(text, c) != '(') {
            continue;
        }
        size_t j = c + 1;
        for (;; ++j) {
            if (j > text.size()) {
                return false;
            }
            const char ch = text[j - 1];
            const bool sign = (ch == '-' || ch == '+') && j == c + 1;
            if (!(isDigit(ch) || ch == '.' || sign)) {
                break;
            }
        }
        if (text[j - 1] == ')' && j > c + 1) {
            text.erase(j - 1, 1);
            text.erase(c - 1, 1);
        }
    }
    return true;
}

// Puts one space after a function name standing at `pos`.
void spaceName(std::string& text, size_t pos, std::string_view name) {
    if (matchesAt(text, pos, name)) {
        text.insert(pos - 1 + name.size(), 1, ' ');
    }
}

// The function-name tests at `pos`, in their order, each on the text as the
// previous one left it. Every name begins with a capital letter.
void spaceNames(std::string& text, size_t pos) {
    spaceName(text, pos, "SQR");
    spaceName(text, pos, "LON");
    if (matchesAt(text, pos, "LN")) {
        text.replace(pos - 1, 2, "LON ");
    }
    spaceName(text, pos, "SIN");
    spaceName(text, pos, "COS");
    spaceName(text, pos, "LOG");
    spaceName(text, pos, "TAN");
    spaceName(text, pos, "ISI");
    spaceName(text, pos, "EXP");
    spaceName(text, pos, "ITA");
    spaceName(text, pos, "ICO");
    if (matchesAt(text, pos, "INV")) {
        // "INVSIN" becomes "ISI ": I, the first two letters of the function, a space.
        std::string shortName = "I" + text.substr(pos - 1 + 3, 2) + " ";
        text.replace(pos - 1, 6, shortName);
    }
}

// Writes the operator at `pos` as " op " and moves `pos` onto its closing space,
// so that the scan goes on after the operator.
void spaceOperator(std::string& text, size_t& pos, char op, std::string_view notAfter) {
    if (charAt(text, pos) != op) {
        return;
    }
    const char before = charAt(text, pos - 1);
    if (before != '\0' && notAfter.find(before) != std::string_view::npos) {
        return;
    }
    text.replace(pos - 1, 1, {' ', op, ' '});
    pos += 2;
}

}  // namespace

namespace {

// Sign folding, the leading plus (at the start of a whole text only) and the
// unwrapping of parenthesised numbers, repeated until a cycle changes nothing.
bool foldAndUnwrap(std::string& text, bool wholeTextStart) {
    for (;;) {
        const std::string before = text;
        foldSigns(text);
        if (wholeTextStart) {
            dropLeadingPlus(text);
        }
        if (!unwrapNumbers(text)) {
            return false;
        }
        if (text == before) {
            return true;
        }
    }
}

bool endsOperand(char c) {
    return isDigit(c) || c == '.' || c == ')';
}

}  // namespace

bool normalizeExpression(std::string& text) {
    upperCase(text);
    removeSpaces(text);
    if (!foldAndUnwrap(text, true)) {
        return false;
    }
    spaceTokens(text);
    return true;
}

bool normalizePiece(std::string& piece, const PieceBounds& bounds) {
    upperCase(piece);
    removeSpaces(piece);
    if (!foldAndUnwrap(piece, bounds.leftOperator == '\0')) {
        return false;
    }
    // "INV" takes the three characters after it along, maybe across the cut.
    if (piece.find("INV") != std::string::npos) {
        return false;
    }
    if (bounds.leftOperator != '\0') {
        // A leading "+" would be dropped on its own but kept after an operator,
        // and a sign after "+" or "-" would fold with it.
        if (piece.empty() || piece.front() == '+') {
            return false;
        }
        if (piece.front() == '-' && (bounds.leftOperator == '+' || bounds.leftOperator == '-')) {
            return false;
        }
    }
    // Only a plain operand end keeps the next operator spaced and unfolded.
    if (bounds.rightOperator && (piece.empty() || !endsOperand(piece.back()))) {
        return false;
    }
    spaceTokens(piece);
    return true;
}

void spaceTokens(std::string& text) {
    upperCase(text);
    removeSpaces(text);
    dropLeadingPlus(text);
    text.insert(text.begin(), ' ');
    text.push_back(' ');

    // No rewrite makes the text more than three times longer; past the end of
    // the text nothing matches any more, so the scan may stop there.
    const size_t scanLength = 3 * text.size();
    for (size_t i = 1; i <= scanLength && i <= text.size(); ++i) {
        if (expression::isUpperLetter(text[i - 1])) {
            spaceNames(text, i);
        }
        if (std::string_view("^*/+-").find(text[i - 1]) == std::string_view::npos) {
            continue;
        }
        spaceOperator(text, i, '^', "");
        spaceOperator(text, i, '*', "");
        spaceOperator(text, i, '/', "");
        spaceOperator(text, i, '+', "ED");
        spaceOperator(text, i, '-', "ED( ");
    }
}

void checkSyntax(const std::string& text, EvalStatus& status) {
    for (size_t j = 1; j + 2 <= text.size(); ++j) {
        const char c = text[j - 1];
        if ((c == '*' || c == '/' || c == '^') && text[j + 1] == ' ') {
            status = EvalStatus::OperatorError;
        }
    }
    const auto opening = std::count(text.begin(), text.end(), '(');
    const auto closing = std::count(text.begin(), text.end(), ')');
    if (opening != closing) {
        status = EvalStatus::ParenthesesError;
    }
}
