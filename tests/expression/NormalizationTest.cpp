// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "expression/ExpressionEngine.h"

namespace {

// Pairs an input with its canonical text: tokens separated by single spaces, a space at each end,
// letters in upper case, runs of signs folded, and parentheses around a lone number dropped.
struct NormalCase {
    const char* input;
    const char* canonical;
};

TEST(NormalizeExpression, WritesTheCanonicalFormOnceAndForAll) {
    // Folding counts minus signs: "2---3" keeps one minus, "2+-+-3" has two and becomes a plus,
    // and "2 3" joins into 23.
    const NormalCase cases[] = {
        {"2*-3", " 2 * -3 "},
        {"5--3", " 5 + 3 "},
        {"5 - -3", " 5 + 3 "},
        {"+7", " 7 "},
        {"2-(-3)", " 2 + 3 "},
        {"((2))", " 2 "},
        {"(2.5)", " 2.5 "},
        {"2---3", " 2 - 3 "},
        {"2+-+-3", " 2 + 3 "},
        {"(2E-3)*4", " (2E-3) * 4 "},
        {"(2+3)", " (2 + 3) "},
        {"()", " () "},
        {"1E-3 + 2", " 1E-3 + 2 "},
        {"1e+6/2", " 1E+6 / 2 "},
        {"ln 5", " LON 5 "},
        {"ln(2+3)", " LON (2 + 3) "},
        {"invCOS 0.5", " ICO 0.5 "},
        {"invsin-1", " ISI -1 "},
        {"invTAN(1)", " ITA 1 "},
        {"sqr(2+7)", " SQR (2 + 7) "},
        {"SQR SQR 16", " SQR SQR 16 "},
        {"sin-30", " SIN -30 "},
        {"exp-3", " EXP -3 "},
        {"log 100*cos 60-tan 45", " LOG 100 * COS 60 - TAN 45 "},
        {"(2)-3", " 2 - 3 "},
        {"(2+1)-3", " (2 + 1) - 3 "},
        {"2^-1", " 2 ^ -1 "},
        {"2 3", " 23 "},
        {"", "  "},
    };
    for (const NormalCase& c : cases) {
        SCOPED_TRACE(c.input);
        std::string text = c.input;
        ASSERT_TRUE(normalizeExpression(text));
        EXPECT_EQ(text, c.canonical);
        // Normalising the output again must give the same text. The second call catches any rule
        // that would fire on the canonical form itself.
        ASSERT_TRUE(normalizeExpression(text));
        EXPECT_EQ(text, c.canonical) << "a second normalisation changed the text";
    }
}

TEST(NormalizeExpression, FailsOnAnOpeningParenthesisThatRunsToTheEnd) {
    // Each input has an opening parenthesis that nothing closes before the end, so
    // normalizeExpression returns false before any syntax check.
    for (const char* input : {"(5", "2*(-", "2(", "(", ")2(", "(+1.5"}) {
        SCOPED_TRACE(input);
        std::string text = input;
        EXPECT_FALSE(normalizeExpression(text));
    }
}

struct SyntaxCase {
    const char* input;
    EvalStatus status;
};

TEST(CheckSyntax, FindsOperatorsWithoutOperandAndUnbalancedParentheses) {
    const SyntaxCase cases[] = {
        {"2*-3", EvalStatus::Ok},
        {"2*+3", EvalStatus::OperatorError},
        {"2^/3", EvalStatus::OperatorError},
        {"2*", EvalStatus::OperatorError},
        {"2/", EvalStatus::OperatorError},
        {"2+", EvalStatus::Ok},  // found later, by the reduction
        {"(2+3", EvalStatus::ParenthesesError},
        {"2+3)", EvalStatus::ParenthesesError},
        {"(2*", EvalStatus::ParenthesesError},  // replaces the operator error
        {"(2+3)*(4-1)", EvalStatus::Ok},
    };
    for (const SyntaxCase& c : cases) {
        SCOPED_TRACE(c.input);
        std::string text = c.input;
        ASSERT_TRUE(normalizeExpression(text));
        EvalStatus status = EvalStatus::Ok;
        // checkSyntax only updates the status. "2+" passes here because its missing operand is
        // reported later by the reduction. In "(2*" the parenthesis error replaces the operator
        // error.
        checkSyntax(text, status);
        EXPECT_EQ(status, c.status);
    }
}

TEST(CheckSyntax, LeavesAnEarlierStatusAloneAndOnlyCountsParentheses) {
    EvalStatus status = EvalStatus::CannotCompute;
    // A status that is already set is kept, even when the text is well formed.
    checkSyntax(" 2 + 3 ", status);
    EXPECT_EQ(status, EvalStatus::CannotCompute);

    // ")2(" cannot be normalised, but its spaced form has equal counts.
    std::string text = ")2(";
    // spaceTokens only pads the two ends here and does not separate ")2(". checkSyntax then counts
    // one ')' and one '(' and does not look at their order.
    spaceTokens(text);
    EXPECT_EQ(text, " )2( ");
    status = EvalStatus::Ok;
    checkSyntax(text, status);
    EXPECT_EQ(status, EvalStatus::Ok);
}

TEST(CountTokens, CountsParenthesesOperatorsAndFunctionNames) {
    ExpressionEngine engine;
    std::string text = "SQR (2 + SIN 30) * (LN 4 - -1) ^ 2";
    ASSERT_TRUE(normalizeExpression(text));
    ASSERT_TRUE(engine.countTokens(text));
    EXPECT_EQ(engine.openParenCount(), 2);
    // After normalisation the "- -1" has folded into "+ 1", so the operators are +, *, + and ^.
    EXPECT_EQ(engine.operatorCount(), 4);
    EXPECT_EQ(engine.functionCount(), 3);
}

TEST(CountTokens, FailsWhenACounterWouldPass32767) {
    ExpressionEngine engine;
    // 32767 openings are accepted and counted; one more makes countTokens fail.
    EXPECT_TRUE(engine.countTokens(std::string(32767, '(')));
    EXPECT_EQ(engine.openParenCount(), 32767);
    EXPECT_FALSE(engine.countTokens(std::string(32768, '(')));

    // The same through a whole evaluation: balanced, so the syntax check passes.
    std::string text = std::string(32768, '(') + "A" + std::string(32768, ')');
    // The text is balanced, so the syntax check passes, and the failed count then surfaces as
    // CannotCompute.
    EXPECT_EQ(engine.evaluateExpression(text, AngleUnit::Degrees), EvalStatus::CannotCompute);
}

}  // namespace
