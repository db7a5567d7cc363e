// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "expression/ExpressionEngine.h"

namespace {

constexpr AngleUnit kDeg = AngleUnit::Degrees;
constexpr AngleUnit kRad = AngleUnit::Radians;
constexpr EvalStatus kOk = EvalStatus::Ok;
constexpr EvalStatus kFail = EvalStatus::CannotCompute;

struct EvalCase {
    const char* name;
    const char* input;
    AngleUnit unit;
    EvalStatus status;
    const char* text;  // the result text; nullptr where the text after a failure does not matter
};

// gtest finds this overload by argument-dependent lookup in the same namespace and uses it to
// print a failing parameter. Only the quoted input is shown, since the row's name already appears
// in the test id.
void PrintTo(const EvalCase& c, std::ostream* os) {
    *os << '\'' << c.input << '\'';
}

// The fixture is empty: INSTANTIATE_TEST_SUITE_P below runs the TEST_P body once for each row of
// kCases.
class Evaluation : public testing::TestWithParam<EvalCase> {};

TEST_P(Evaluation, GivesStatusAndText) {
    const EvalCase& c = GetParam();
    ExpressionEngine engine;
    // evaluateExpression rewrites its argument in place, so the input is copied into a mutable
    // string that afterwards holds the result text.
    std::string text = c.input;
    // Worked rows: PowersFromTheLeft gives (2^3)^2 = 64, not 2^9 = 512. UnaryMinusBeforePower
    // gives (-3)^2 = 9. GroupJoinsDigitBefore reduces (1 + 1) to 2, which joins the digit to make
    // 22, then adds 1 for 23. GroupJoinsExponent reduces (1 - 4) to -3, folds 2E- -3 to 2E+3 =
    // 2000, then adds 1 for 2001.
    EXPECT_EQ(engine.evaluateExpression(text, c.unit), c.status);
    // A null expected text skips the comparison. SpaceLeftInside is the one failing row that still
    // pins the text, to "ISQ 4".
    if (c.text) {
        EXPECT_EQ(text, c.text);
    }
}

// clang-format off
const EvalCase kCases[] = {
    // Precedence: the fixed rank ^ / * - +, leftmost first, unary minus on its number.
    {"SumAndProduct",       "2 + 3 * 4",          kDeg, kOk, "14"},
    {"GroupFirst",          "(2 + 3) * 4",        kDeg, kOk, "20"},
    {"QuotientsLeftToRight", "10 / 4 / 5",        kDeg, kOk, ".5"},
    {"QuotientBeforeProduct", "8 * 2 / 4",        kDeg, kOk, "4"},
    {"DifferenceBeforeSum", "1 + 2 - 3",          kDeg, kOk, "0"},
    {"Power",               "2 ^ 10",             kDeg, kOk, "1024"},
    {"PowersFromTheLeft",   "2 ^ 3 ^ 2",          kDeg, kOk, "64"},
    {"UnaryMinusBeforePower", "-3 ^ 2",           kDeg, kOk, "9"},
    {"PowerBeforeDifference", "2 - 3 ^ 2",        kDeg, kOk, "-7"},
    {"NegativePower",       "2 ^ -1",             kDeg, kOk, ".5"},
    {"NegativeIntermediate", "2 - 3 * -1",        kDeg, kOk, "5"},
    {"DoubleMinus",         "5--3",               kDeg, kOk, "8"},
    {"NegatedGroup",        "2-(-3)",             kDeg, kOk, "5"},
    {"TwoGroups",           "(1 + 2) * (3 + 4)",  kDeg, kOk, "21"},
    {"NestedGroups",        "((1 + 2) * (3 - 5)) / 4", kDeg, kOk, "-1.5"},
    // A reduced group meets its neighbours: signs fold, parentheses unwrap, digits
    // and letters join, as if the whole text had been normalised again.
    {"GroupSignFoldsWithSum", "2 + (0 - 3)",      kDeg, kOk, "-1"},
    {"GroupSignFoldsWithDifference", "4 - (0 - 5) * 2", kDeg, kOk, "14"},
    {"LeadingSignsFold",    "-(0-5) + 1",         kDeg, kOk, "6"},
    {"DoubleGroupUnwraps",  "((2 + 3)) * 2",      kDeg, kOk, "10"},
    {"GroupJoinsDigitBefore", "(2(1 + 1)) + 1",   kDeg, kOk, "23"},
    {"GroupJoinsExponent",  "2E-(1 - 4) + 1",     kDeg, kOk, "2001"},
    {"EmptyGroupJoinsName", "I()NVSIN 1 + 2",     kDeg, kOk, "2"},
    {"RoundedToFifteenDigits", "2 / 3",           kDeg, kOk, ".666666666666667"},
    {"ExponentKeptWhole",   "1E-3 * 2",           kDeg, kOk, ".002"},
    {"SmallResultInExponentForm", "1E-3 * 1E-3",  kDeg, kOk, "1E-06"},
    {"UnderflowIsZero",     "1E-200 * 1E-200",    kDeg, kOk, "0"},
    {"LoneNumber",          "5",                  kDeg, kOk, "5"},
    {"TypedSpaceJoinsDigits", "2 3",              kDeg, kOk, "23"},
    {"LetterReadsAsZero",   "E",                  kDeg, kOk, "E"},
    {"EmptyText",           "",                   kDeg, kOk, ""},

    // Functions bind tighter than every operator and nest from the inside.
    {"SineDegrees",         "SIN 30",             kDeg, kOk, ".5"},
    {"SineRadians",         "sin 30",             kRad, kOk, "-.988031624092862"},
    {"CosineDegrees",       "cos 60",             kDeg, kOk, ".5"},
    {"TangentDegrees",      "tan 45",             kDeg, kOk, "1"},
    {"TangentOfRightAngle", "tan 90",             kDeg, kOk, "1.63312393531954E+16"},
    {"InverseSineDegrees",  "invSIN 1",           kDeg, kOk, "90"},
    {"InverseSineRadians",  "invSIN 1",           kRad, kOk, "1.5707963267949"},
    {"InverseSineOfMinusOne", "invSIN -1",        kDeg, kOk, "-90"},
    {"InverseSineOfHalf",   "invSIN .5",          kDeg, kOk, "30"},
    {"InverseCosine",       "invCOS 0",           kDeg, kOk, "90"},
    {"InverseCosineOfHalf", "invCOS 0.5",         kDeg, kOk, "60"},
    {"InverseTangent",      "invTAN 1",           kDeg, kOk, "45"},
    {"InverseTangentRadians", "invTAN 1",         kRad, kOk, ".785398163397448"},
    {"Exponential",         "exp 1",              kDeg, kOk, "2.71828182845905"},
    {"ExponentialUnderflow", "exp -1000",         kDeg, kOk, "0"},
    {"DecimalLogarithm",    "log 1000",           kDeg, kOk, "3"},
    {"NaturalLogarithm",    "ln (2 + 3)",         kDeg, kOk, "1.6094379124341"},
    {"SquareRootOfGroup",   "sqr(2+7)",           kDeg, kOk, "3"},
    {"NestedSquareRoots",   "SQR SQR 16",         kDeg, kOk, "2"},
    {"FunctionBeforeSum",   "SQR 4 + 5",          kDeg, kOk, "7"},
    {"FunctionBeforePower", "SIN 30 ^ 2",         kDeg, kOk, ".25"},
    {"FunctionInsideGroup", "SQR (SIN 30 + .5)",  kDeg, kOk, "1"},
    {"NegativeArgument",    "sin-30",             kDeg, kOk, "-.5"},
    {"ColumnFormula",       "4 * 3.14159265358979 ^ 2 * .35 / 9.8 ^ 2", kDeg, kOk,
                            ".143871784272439"},

    // Syntax statuses come before any reduction.
    {"OperatorAfterProduct", "2*+3",              kDeg, EvalStatus::OperatorError, nullptr},
    {"OperatorAfterPower",  "2^/3",               kDeg, EvalStatus::OperatorError, nullptr},
    {"ProductWithoutOperand", "2 *",              kDeg, EvalStatus::OperatorError, nullptr},
    {"UnclosedGroup",       "(2+3",               kDeg, EvalStatus::ParenthesesError, nullptr},

    // Every other failure is CannotCompute.
    {"OpeningParenthesisLast", ")2(",             kDeg, kFail, nullptr},
    {"UnclosedNumber",      "(5",                 kDeg, kFail, nullptr},
    {"SumWithoutOperand",   "2 +",                kDeg, kFail, nullptr},
    {"EmptyGroupOperand",   "2 * ()",             kDeg, kFail, nullptr},
    {"GroupNeverClosed",    ")(A",                kDeg, kFail, nullptr},
    {"LogarithmOfZero",     "ln 0",               kDeg, kFail, nullptr},
    {"DecimalLogarithmOfNegative", "log -1",      kDeg, kFail, nullptr},
    {"SquareRootOfNegative", "SQR -4",            kDeg, kFail, nullptr},
    {"InverseSineOutOfDomain", "invSIN 2",        kDeg, kFail, nullptr},
    {"InverseCosineOutOfDomain", "invCOS -1.5",   kRad, kFail, nullptr},
    {"ExponentialOverflow", "exp 1000",           kDeg, kFail, nullptr},
    {"DivisionByZero",      "1 / 0",              kDeg, kFail, nullptr},
    {"ZeroByZero",          "0 / 0",              kDeg, kFail, nullptr},
    {"ProductOverflow",     "1E200 * 1E200",      kDeg, kFail, nullptr},
    {"SumOverflow",         "1E308 + 1E308",      kDeg, kFail, nullptr},
    {"NegativeToFractionalPower", "(0 - 8) ^ .5", kDeg, kFail, nullptr},
    {"ZeroToNegativePower", "0 ^ -1",             kDeg, kFail, nullptr},
    {"NumberBeyondRange",   "1E999 + 1",          kDeg, kFail, nullptr},
    {"ArgumentBeyondRange", "SIN 1E999",          kDeg, kFail, nullptr},
    {"HugeAngleInDegrees",  "SIN 1E308",          kDeg, kFail, nullptr},
    {"ArgumentNeverANumber", "SIN +30",           kDeg, kFail, nullptr},
    {"SpaceLeftInside",     "invSQR 4",           kDeg, kFail, "ISQ 4"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, Evaluation, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<EvalCase>& info) {
                             // Row names become the suffix of each test id, for example
                             // Cases/Evaluation.PowersFromTheLeft. gtest requires them to be
                             // unique and made only of letters, digits and underscores.
                             return std::string(info.param.name);
                         });

// A result that stands within range but whose 15-digit text rounds up past the
// largest double: the engine succeeds and the calculator's reading fails.
TEST(ExpressionEngine, ResultTextMayLieBeyondTheRangeOfADouble) {
    ExpressionEngine engine;
    // The largest finite double times one stays finite, so every step of the arithmetic succeeds.
    std::string text = "1.7976931348623157E308 * 1";
    ASSERT_EQ(engine.evaluateExpression(text, kDeg), kOk);
    // Writing the result with 15 significant digits rounds ...8623157 up to ...86232, which lies
    // above the largest double.
    EXPECT_EQ(text, "1.79769313486232E+308");
    // readNumber therefore gives no value for the very text the engine has just written.
    EXPECT_FALSE(readNumber(text).has_value());
}

// A failed evaluation must leave nothing behind. Each call after "SIN +30" and after "(5" behaves
// as it would on a new engine.
TEST(ExpressionEngine, ReusedEngineStartsEachEvaluationAfresh) {
    ExpressionEngine engine;
    std::string failing = "SIN +30";
    ASSERT_EQ(engine.evaluateExpression(failing, kDeg), kFail);
    std::string text = "SQR SQR 16 + (1 + 1)";
    EXPECT_EQ(engine.evaluateExpression(text, kDeg), kOk);
    // SQR SQR 16 is 2 and the group is 2, so the sum is 4.
    EXPECT_EQ(text, "4");
    std::string empty;
    EXPECT_EQ(engine.evaluateExpression(empty, kDeg), kOk);
    EXPECT_EQ(empty, "");
    std::string unclosed = "(5";
    EXPECT_EQ(engine.evaluateExpression(unclosed, kDeg), kFail);
    // A lone space behaves like the empty text: it succeeds and leaves an empty result.
    std::string again = " ";
    EXPECT_EQ(engine.evaluateExpression(again, kDeg), kOk);
    EXPECT_EQ(again, "");
}

TEST(ExpressionEngine, LongChainsAndDeepGroupsFinishWithinTheCycleLimit) {
    ExpressionEngine engine;
    std::string chain = "1";
    // Two hundred added ones after the first give 201.
    for (int i = 0; i < 200; ++i) {
        chain += " + 1";
    }
    ASSERT_EQ(engine.evaluateExpression(chain, kDeg), kOk);
    EXPECT_EQ(chain, "201");

    // 150 layers of redundant parentheses around one sum unwrap as in DoubleGroupUnwraps, leaving
    // 1 + 1.
    std::string deep = std::string(150, '(') + "1 + 1" + std::string(150, ')');
    ASSERT_EQ(engine.evaluateExpression(deep, kDeg), kOk);
    EXPECT_EQ(deep, "2");

    // Each cycle applies one function whose argument was a group: a hundred
    // nested functions take exactly the hundred cycles allowed.
    const auto nestedRoots = [](int count) {
        // Builds "SQR (SQR (... 1 ...))" with count openings and count matching closings.
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += "SQR (";
        }
        return text + "1" + std::string(count, ')');
    };
    std::string hundred = nestedRoots(100);
    EXPECT_EQ(engine.evaluateExpression(hundred, kDeg), kOk);
    EXPECT_EQ(hundred, "1");
    // One more level would need a 101st cycle, so the engine stops with CannotCompute instead of
    // giving 1.
    std::string tooMany = nestedRoots(101);
    EXPECT_EQ(engine.evaluateExpression(tooMany, kDeg), kFail);
}

// ConversionError is checked only here; no evaluation in this file produces it.
TEST(EvalStatus, HasTheFrenchMessages) {
    EXPECT_EQ(evalStatusMessage(EvalStatus::Ok), "");
    EXPECT_EQ(evalStatusMessage(EvalStatus::CannotCompute), "Calcul impossible");
    EXPECT_EQ(evalStatusMessage(EvalStatus::ParenthesesError),
              "Erreur saisie: revoir les parenthèses");
    EXPECT_EQ(evalStatusMessage(EvalStatus::OperatorError),
              "Erreur saisie: incompréhension sur opérateurs: ^ * / + -");
    EXPECT_EQ(evalStatusMessage(EvalStatus::ConversionError), "Dépassement de capacité");
}

}  // namespace
