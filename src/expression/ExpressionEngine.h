// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "expression/EvalStatus.h"
#include "expression/NumberText.h"

// The expression engine evaluates one line of text, such as "2 + SIN 30" or a
// column formula whose references have been replaced by numbers, by rewriting
// the text in place until one number is left. It builds no tree: every
// intermediate result is written back into the text with formatNumber (15
// significant digits) and read again with readNumber.
//
// Typical use (the calculator, and the column computation once per row):
//
//     ExpressionEngine engine;
//     std::string text = "sqr(2+7)";
//     EvalStatus status = engine.evaluateExpression(text, AngleUnit::Degrees);
//     if (status == EvalStatus::Ok) {
//         std::optional<double> value = readNumber(text);   // 3
//         // no value: the result text lies beyond the range of a double,
//         // which the calculator reports as EvalStatus::ConversionError.
//     } else {
//         // evalStatusMessage(status) is the French text to show; `text` holds
//         // whatever the failing step left and must not be used.
//     }
//
// The language: numbers with "." as decimal separator and an optional exponent
// ("2.5E-3", ".5", "1D+6"); the infix operators ^ * / + -; a unary minus before
// a number; parentheses; and the functions SQR, EXP, LOG, LON ("ln"), SIN,
// COS, TAN, ISI ("invSIN"), ICO ("invCOS"), ITA ("invTAN"), applied to the
// number or group that follows them without parentheses of their own
// ("SIN 30", "sqr(2+7)"). Letters may be typed in either case.
//
// Every failure is a status, never an exception: a domain error, a division by
// zero, a result beyond the range of a double, a missing operand, a counter
// overflow, more than 100 rewriting cycles or a space left in the final text
// all give CannotCompute. No infinite or NaN value is ever written into the
// text.

// How SIN, COS and TAN read their argument and ISI, ICO and ITA give their result.
enum class AngleUnit : int16_t { Degrees = 0, Radians = 1 };

// Rewrites `text` into the canonical form that every reduction expects: upper
// case, one space at each end, each infix operator as " ^ ", " * ", " / ",
// " + ", " - ", each function name followed by one space, no other space.
// Sign pairs are folded ("5--3" reads "5+3"), a leading "+" is dropped and a
// parenthesised number loses its parentheses ("((2))" reads "2"). Spaces typed
// by the user are removed first, so "2 3" reads "23"; "" becomes two spaces.
// Returns false, leaving the text half rewritten, when a "(" is followed only
// by a signed number up to the end of the text ("(5", "2*(-", "2(").
[[nodiscard]] bool normalizeExpression(std::string& text);

// Where a piece of a canonical text was cut out: the infix operator just left
// of it ('\0' at the start of the text) and whether one stands just right of it.
struct PieceBounds {
    char leftOperator = '\0';
    bool rightOperator = false;
};

// Normalises a piece cut out of a canonical text at the spaces of infix
// operators, after part of it was rewritten, so that putting the result back
// in place of the piece and its two bounding spaces gives what
// normalizeExpression would make of the whole text. Returns false, leaving the
// piece half rewritten, when that cannot be known from the piece alone (the
// piece's ends would fold or join with their neighbours, or normalising it on
// its own fails); the whole text must then be normalised.
[[nodiscard]] bool normalizePiece(std::string& piece, const PieceBounds& bounds);

// The last stage of normalizeExpression: spaces the operators and function
// names of a text and puts one space at each end.
void spaceTokens(std::string& text);

// Examines a canonical text and sets `status` to OperatorError when "*", "/" or
// "^" has no operand after it ("2*", "2*+3"), or to ParenthesesError when the
// counts of "(" and ")" differ; leaves `status` unchanged otherwise.
void checkSyntax(const std::string& text, EvalStatus& status);

// One evaluation context. It holds the three 16-bit token counters, which every
// evaluation resets, and a copy of the last text it normalised; an engine may be
// reused for any number of texts.
class ExpressionEngine {
  public:
    // Evaluates `text` in place. On Ok, `text` holds the result, trimmed
    // (read it with readNumber; a text without operator, function or
    // parenthesis such as "E" or "" gives Ok and reads as 0). Otherwise the
    // status is CannotCompute, ParenthesesError or OperatorError.
    EvalStatus evaluateExpression(std::string& text, AngleUnit angleUnit);

    // The steps of evaluateExpression, public so that each can be examined on
    // its own. Each returns false when the evaluation cannot go on, which
    // evaluateExpression reports as CannotCompute.

    // Sets the counters from `text`; false when one would pass 32767.
    [[nodiscard]] bool countTokens(const std::string& text);
    // Applies every function whose argument is already a number.
    [[nodiscard]] bool applyFunctions(std::string& text, AngleUnit angleUnit);
    // Reduces the innermost groups whose content holds no function name.
    [[nodiscard]] bool reduceParentheses(std::string& text);
    // Reduces the infix operators, one at a time, the leftmost occurrence of the
    // highest of the fixed rank ^ / * - + first.
    [[nodiscard]] bool reduceOperators(std::string& text);

    int16_t openParenCount() const { return openParenCount_; }
    int16_t operatorCount() const { return operatorCount_; }
    int16_t functionCount() const { return functionCount_; }

  private:
    // The rewriting cycles after the syntax check; false when they fail.
    bool runCycles(std::string& text, AngleUnit angleUnit);

    // normalizeExpression, remembering its last input and result.
    bool normalize(std::string& text);

    int16_t openParenCount_ = 0;
    int16_t operatorCount_ = 0;
    int16_t functionCount_ = 0;
    std::optional<std::string> normalizedFrom_;
    std::string normalizedTo_;
};
