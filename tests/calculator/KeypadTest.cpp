// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLocale>
#include <string>
#include <string_view>

#include "KeySequence.h"
#include "calculator/DisplayFormat.h"
#include "calculator/Keypad.h"

using calculator::DisplayMode;
using calculator::Key;
using calculator::Keypad;
using enum calculator::Key;

namespace {

// One keypad scenario with the expression and display expected afterwards.
struct KeyCase {
    const char* name;
    // Keys in order; Execute evaluates as in a single calculation.
    KeySequence keys;
    const char* expression;
    const char* display;  // nullptr: the display shows the expression
};

// Lets the test framework name a failing case by its name instead of dumping its bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class KeySequences : public testing::TestWithParam<KeyCase> {};

// Each case starts from a fresh state and keypad, so memory and the last answer never carry over
// between cases.
TEST_P(KeySequences, BuildExpressionAndDisplay) {
    const KeyCase& c = GetParam();
    CalculatorState state;
    Keypad keypad(state);
    pressKeys(keypad, c.keys);
    EXPECT_EQ(keypad.expression(), c.expression);
    EXPECT_EQ(keypad.display(), c.display ? c.display : c.expression);
}

// clang-format off
const KeyCase kKeyCases[] = {
    // The implicit product before functions, "(" and constants.
    {"ProductBeforeFunction",    {Digit2, Sine},                           "2 * sin ",            nullptr},
    {"NoProductAfterParen",      {OpenParenthesis, Sine},                  "(sin ",               nullptr},
    {"NoProductAfterMinus",      {Minus, Sine},                            "-sin ",               nullptr},
    {"ProductBetweenGroups",     {CloseParenthesis, OpenParenthesis},      ") * (",               nullptr},
    {"ProductBeforePi",          {Digit2, Pi},                             "2 * 3.14159265358979", nullptr},
    {"ProductBeforeColumn",      {Column1, Column2},                       "C1 * C2",             nullptr},
    {"NoProductAfterOperator",   {Digit2, Times, NaturalLog},              "2 * ln ",             nullptr},
    {"InverseFunctions",         {InverseSine, InverseCosine, InverseTangent}, "invSIN invCOS invTAN ", nullptr},
    {"PowerKeys",                {PowerOfTen, Digit2, SquareRoot, Digit9, Reciprocal}, "10 ^ 2 * SQR 9 * 1 / ", nullptr},
    // Units and exponents.
    {"KiloAfterDigit",           {Digit5, Kilo},                           "5E+3",                nullptr},
    {"Units",                    {Digit1, Tera, Giga, Mega, Milli, Micro, Nano, Pico}, "1E+12E+9E+6E-3E-6E-9E-12", nullptr},
    {"NegativeExponent",         {Digit2, Exponent, Minus, Digit3},        "2E-3",                nullptr},
    {"PositiveExponent",         {Digit2, Exponent, Plus, Digit3},         "2E+3",                nullptr},
    // Operators on an empty display or expression.
    {"PlusOnEmptyDisplay",       {Plus},                                   "",                    nullptr},
    {"OperatorsOnly",            {Plus, Times, Divide},                    "",                    nullptr},
    {"MinusStartsNumber",        {Minus},                                  "-",                   nullptr},
    {"MinusAfterMinus",          {Minus, Minus, Minus},                    "- - -",               nullptr},
    {"MinusAfterOperand",        {Digit2, Minus, Digit3},                  "2 - 3",               nullptr},
    {"PowerOnEmpty",             {Power},                                  " ^ ",                 nullptr},
    // Erasing the last token.
    {"EraseSpacedOperator",      {Digit2, Times, Erase},                   "2",                   nullptr},
    {"EraseFunctionWord",        {Digit2, Times, InverseCosine, Erase},    "2 * ",                nullptr},
    {"EraseFunctionAfterParen",  {OpenParenthesis, Sine, Erase},           "(",                   nullptr},
    {"EraseLoneFunction",        {Cosine, Erase},                          "",                    nullptr},
    {"EraseDigit",               {Digit1, Digit2, Erase},                  "1",                   nullptr},
    {"EraseOnEmpty",             {Erase, Erase},                           "",                    nullptr},
    {"EraseSquare",              {Digit3, Square, Erase},                  "3 ^ ",                nullptr},
    // Evaluation in a single calculation.
    {"ResultShown",              {Digit2, Plus, Digit3, Execute},          "",                    " 5"},
    {"NegativeResult",           {Digit2, Minus, Digit5, Point, Digit5, Execute}, "",                    "-3.5"},
    {"EmptyExpressionIsZero",    {Execute},                                "",                    " 0"},
    {"ChainAfterResult",         {Digit2, Plus, Digit3, Execute, Times, Digit2}, "5 * 2",               nullptr},
    {"SquareOfResult",           {Digit4, Execute, Square},                "4 ^ 2",               nullptr},
    {"DigitStartsAfresh",        {Digit2, Plus, Digit3, Execute, Digit7},  "7",                   nullptr},
    {"FailureKeepsExpression",   {Digit2, Plus, Execute},                  "2 + ",                "Calcul impossible"},
    {"EraseAfterFailure",        {Digit2, Plus, Execute, Erase},           "2",                   nullptr},
    {"Parentheses",              {OpenParenthesis, Digit2, Plus, Digit3, Execute}, "(2 + 3",              "Erreur saisie: revoir les parenthèses"},
    {"Operators",                {Digit2, Times, Execute},                 "2 * ",                "Erreur saisie: incompréhension sur opérateurs: ^ * / + -"},
    {"MinusesOnly",              {Minus, Minus, Minus, Execute},           "- - -",               "Calcul impossible"},
    {"DegreesByDefault",         {Sine, Digit3, Digit0, Execute},          "",                    " .5"},
    {"AnsAfterFailure",          {Digit2, Plus, Execute, ClearAll, LastAnswer}, "",                    nullptr},
    {"AnsWithoutProduct",        {Digit5, Execute, Digit2, LastAnswer},    "25",                  nullptr},
    {"ClearAll",                 {Digit2, Plus, Digit3, ClearAll},         "",                    nullptr},
    // The memory.
    {"MemoryRecall",             {Digit1, Digit2, MemoryAdd, ClearAll, Digit3, MemoryAdd, ClearAll, MemoryRecall}, "15",                  nullptr},
    {"MemorySubtract",           {Digit5, MemorySubtract, ClearAll, MemoryRecall}, "-5",                  nullptr},
    {"MemoryKeepsDisplay",       {Digit7, MemoryAdd},                      "7",                   nullptr},
    {"MemoryOfResult",           {Digit2, Times, Digit4, Execute, MemoryAdd, ClearAll, MemoryRecall}, "8",                   nullptr},
    {"MemoryOfMessageIsZero",    {Digit2, Times, Execute, MemoryAdd, ClearAll, MemoryRecall}, "0",                   nullptr},
    {"MemoryCleared",            {Digit9, MemoryAdd, MemoryClear, ClearAll, MemoryRecall}, "0",                   nullptr},
    {"RecallWithoutProduct",     {Digit9, MemoryAdd, ClearAll, Digit2, MemoryRecall}, "29",                  nullptr},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Keypad, KeySequences, testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Types the text character by character as the window does, pressing each key
// the keypad names; returns the characters refused.
std::u32string typeText(Keypad& keypad, std::u32string_view text) {
    // Characters the keypad neither maps to a key nor refuses are held back. In "2*co", for
    // example, the letters stay in the display and not in the expression.
    std::u32string refused;
    for (const char32_t c : text) {
        const Keypad::Typed typed = keypad.typeCharacter(c);
        if (typed.typing == Keypad::Typing::Key)
            keypad.press(typed.key);
        else if (typed.typing == Keypad::Typing::Refused)
            refused += c;
    }
    return refused;
}

// The last answer is preset to " 42", and "ans" must put 42 into the expression. Refused
// characters are collected in order, so "1+x+sinx" refuses two x.
TEST(Keypad, TypedTextReachesEveryKeyByItsName) {
    const struct {
        const char* name;
        std::u32string_view typed;
        const char* expression;
        const char* display;  // nullptr: the expression
        std::u32string_view refused;
    } cases[] = {
        {"column formula of the lessons", U"C2 / 10", "C2 / 10", nullptr, U""},
        {"lower-case column", U"c1*c3", "C1 * C3", nullptr, U""},
        {"functions by name", U"sin30+cos(0)", "sin 30 + cos (0)", nullptr, U""},
        {"upper-case names", U"SQR 4 + LN 2", "SQR 4 + ln 2", nullptr, U""},
        {"inverse functions", U"asin1+invtan1", "invSIN 1 + invTAN 1", nullptr, U""},
        {"log and exp", U"log100*exp1", "log 100 * exp 1", nullptr, U""},
        {"exponent after a number", U"2e3+1E-2", "2E3 + 1E-2", nullptr, U""},
        {"pi by name and sign", U"2pi+π", "2 * 3.14159265358979 + 3.14159265358979", nullptr, U""},
        {"signs of the keys", U"6×2÷3+√4+3²", "6 * 2 / 3 + SQR 4 + 3 ^ 2", nullptr, U""},
        {"name waiting in the display", U"2*co", "2 * ", "2 * co", U""},
        {"backspace takes the waiting letter", U"C\b5", "5", nullptr, U""},
        {"column six has no key", U"C6", "", "C", U"6"},
        {"unknown name", U"1+x+sinx", "1 +  + sin ", nullptr, U"xx"},
        {"last answer", U"ans", "42", nullptr, U""},
    };
    for (const auto& c : cases) {
        CalculatorState state;
        state.lastAnswer = " 42";
        Keypad keypad(state);
        const std::u32string refused = typeText(keypad, c.typed);
        EXPECT_EQ(keypad.expression(), c.expression) << c.name;
        EXPECT_EQ(keypad.display(), c.display ? c.display : c.expression) << c.name;
        EXPECT_TRUE(refused == c.refused) << c.name;
    }
}

// 300 nines evaluate to 1E+300 silently. The next digit starts afresh, and 400 nines exceed the
// largest double, which is about 1.8E+308. That gives two beeps, the overflow message in both the
// display and the last answer, a ConversionError and the expression left as typed.
TEST(Keypad, ResultBeyondTheRangeOfADoubleIsAnOverflowWithTwoBeeps) {
    CalculatorState state;
    Keypad keypad(state);
    for (int i = 0; i < 300; ++i)
        keypad.press(Key::Digit9);
    EXPECT_EQ(pressKeys(keypad, {Execute}), 0);
    EXPECT_EQ(keypad.display(), " 1E+300");

    for (int i = 0; i < 400; ++i)
        keypad.press(Key::Digit9);
    EXPECT_EQ(pressKeys(keypad, {Execute}), 2);
    EXPECT_EQ(keypad.display(), "Dépassement de capacité");
    EXPECT_EQ(keypad.expression(), std::string(400, '9'));
    EXPECT_EQ(state.lastStatus, EvalStatus::ConversionError);
    EXPECT_EQ(state.lastAnswer, "Dépassement de capacité");
}

// A failed evaluation beeps once and records CannotCompute. Erasing the trailing "+ " leaves "2",
// which evaluates with status Ok.
TEST(Keypad, FailuresBeepOnce) {
    CalculatorState state;
    Keypad keypad(state);
    EXPECT_EQ(pressKeys(keypad, {Digit2, Plus, Execute}), 1);
    EXPECT_EQ(state.lastStatus, EvalStatus::CannotCompute);
    EXPECT_EQ(pressKeys(keypad, {Erase, Execute}), 0);
    EXPECT_EQ(state.lastStatus, EvalStatus::Ok);
}

// The first keypad changes the options, stores 4 in memory and leaves 12345 as the last answer in
// scientific form. A new keypad on the same state starts empty with the default options, yet
// recalls both the memory and that answer text.
TEST(Keypad, StateOutlivesTheOpeningButNotTheExpressionOrOptions) {
    CalculatorState state;
    {
        Keypad first(state);
        first.angleUnit = AngleUnit::Radians;
        first.setDisplayMode(DisplayMode::Scientific);
        pressKeys(first, {Digit4, MemoryAdd, ClearAll, Digit1, Digit2, Digit3, Digit4, Digit5,
                          Execute, Digit6});
    }
    Keypad second(state);
    EXPECT_EQ(second.expression(), "");
    EXPECT_EQ(second.display(), "");
    EXPECT_EQ(second.angleUnit, AngleUnit::Degrees);
    EXPECT_EQ(second.displayMode(), DisplayMode::Standard);
    pressKeys(second, {LastAnswer, Plus, MemoryRecall});
    EXPECT_EQ(second.expression(), "1.2345E+04 + 4");
}

TEST(Keypad, ScientificDisplayAlwaysWritesAFullStop) {
    // A French locale would write a decimal comma; the scientific text must still use a full stop.
    // The default locale is restored at the end so other tests are unaffected.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    CalculatorState state;
    Keypad keypad(state);
    keypad.setDisplayMode(DisplayMode::Scientific);
    pressKeys(keypad, {Digit1, Digit2, Digit3, Digit4, Digit5, Execute});
    EXPECT_EQ(keypad.display(), "1.2345E+04");
    EXPECT_EQ(state.lastAnswer, "1.2345E+04");

    // 2.5 goes to memory and is recalled and added to 1, so the display shows 3.5 in scientific
    // form.
    pressKeys(keypad, {ClearAll, Digit2, Point, Digit5, MemoryAdd, ClearAll, MemoryRecall, Plus,
                       Digit1, Execute});
    EXPECT_EQ(keypad.display(), "3.5E+00");
    QLocale::setDefault(QLocale::c());
}

// Changing the display mode rewrites a shown result in place and leaves the expression empty. Once
// a digit is typed, the display shows the expression, and the mode no longer changes it.
TEST(Keypad, DisplayOptionRewritesTheResultOnShow) {
    CalculatorState state;
    Keypad keypad(state);
    pressKeys(keypad, {Digit1, Divide, Digit3, Execute});
    EXPECT_EQ(keypad.display(), " .333333333333333");
    keypad.setDisplayMode(DisplayMode::Scientific);
    EXPECT_EQ(keypad.display(), "3.3333333E-01");
    EXPECT_EQ(keypad.expression(), "");
    keypad.setDisplayMode(DisplayMode::Standard);
    EXPECT_EQ(keypad.display(), " .333333333333333");

    pressKeys(keypad, {Digit7});
    keypad.setDisplayMode(DisplayMode::Scientific);
    EXPECT_EQ(keypad.display(), "7");
}

// 1.5e308 + 1.5e308 would leave the range of a double, so the addition is refused with one beep
// and the memory is unchanged. 1E+999 is itself out of range, so it beeps too, while clearing is
// silent and resets the memory to 0.
TEST(Keypad, MemoryRefusesToLeaveTheRangeOfADouble) {
    CalculatorState state;
    state.memory = 1.5e308;
    Keypad keypad(state);
    keypad.setExpression("1.5E+308");
    EXPECT_EQ(keypad.press(Key::MemoryAdd), 1);
    EXPECT_EQ(state.memory, 1.5e308);
    keypad.setExpression("1E+999");
    EXPECT_EQ(keypad.press(Key::MemorySubtract), 1);
    EXPECT_EQ(keypad.press(Key::MemoryClear), 0);
    EXPECT_EQ(state.memory, 0);
}

// Characters without a key are skipped. Here 'd' and 'e' both give the exponent key, 'x' gives
// times, the comma gives the point and the final backspace erases " + ".
TEST(Keypad, KeyboardCharacters) {
    CalculatorState state;
    Keypad keypad(state);
    // A French keyboard writes the decimal key as a comma.
    for (char c : std::string("2d3e x(1,5)^2/4*5-1+\b")) {
        if (const auto key = Keypad::keyForCharacter(c))
            keypad.press(*key);
    }
    EXPECT_EQ(keypad.expression(), "2E3E * (1.5) ^ 2 / 4 * 5 - 1");
}

struct FormatCase {
    double value;
    const char* standard;
    const char* scientific;
};

// Standard text puts a space before a non-negative value, drops the zero before the point and uses
// E-form for very small values. Scientific text always writes a point in its mantissa, keeps at
// most eight significant digits and uses an exponent of at least two digits, so 99999999.5 rounds
// to 1.E+08.
TEST(DisplayFormat, StandardAndScientificTexts) {
    // clang-format off
    const FormatCase cases[] = {
        {5,            " 5",                 "5.E+00"},
        {-2.5,         "-2.5",               "-2.5E+00"},
        {12345,        " 12345",             "1.2345E+04"},
        {12345.6789,   " 12345.6789",        "1.2345679E+04"},
        {-0.0025,      "-.0025",             "-2.5E-03"},
        {1e-6,         " 1E-06",             "1.E-06"},
        {99999999.5,   " 99999999.5",        "1.E+08"},
        {1e-100,       " 1E-100",            "1.E-100"},
        {0,            " 0",                 "0.E+00"},
    };
    // clang-format on
    for (const FormatCase& c : cases) {
        EXPECT_EQ(calculator::standardText(c.value), c.standard) << c.value;
        EXPECT_EQ(calculator::scientificText(c.value), c.scientific) << c.value;
    }
}

// Reference texts carry no leading space for positive values, unlike standard text. They keep
// seven significant digits, so 12345678 becomes 1.234568E+07 and 2/3 becomes .6666667.
TEST(DisplayFormat, ReferenceTextsHaveSevenSignificantDigits) {
    const std::pair<float, const char*> cases[] = {
        {1.5f, "1.5"},
        {9.8f, "9.8"},
        {0.5f, ".5"},
        {-0.25f, "-.25"},
        {3, "3"},
        {100, "100"},
        {1234567, "1234567"},
        {12345678, "1.234568E+07"},
        {1e-5f, "1E-05"},
        {0.0001f, ".0001"},
        {0, "0"},
        {-3.4e38f, "-3.4E+38"},
        {2.0f / 3, ".6666667"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(calculator::referenceText(value), text) << value;
}

}  // namespace
