#include <gtest/gtest.h>

#include <QLocale>

#include "KeySequence.h"
#include "calculator/DisplayFormat.h"
#include "calculator/Keypad.h"

using calc::DisplayMode;
using calc::Key;
using calc::Keypad;

namespace {

struct KeyCase {
    const char* name;
    const char* keys;
    const char* expression;
    const char* display;  // nullptr: the display shows the expression
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class KeySequences : public testing::TestWithParam<KeyCase> {};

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
    {"ProductBeforeFunction",  "2 bsin",              "2 * sin ",        nullptr},
    {"NoProductAfterParen",    "Bpo bsin",            "(sin ",           nullptr},
    {"NoProductAfterMinus",    "moins bsin",          "-sin ",           nullptr},
    {"ProductBetweenGroups",   "bpf Bpo",             ") * (",           nullptr},
    {"ProductBeforePi",        "2 pi",                "2 * 3.14159265358979", nullptr},
    {"ProductBeforeColumn",    "C1 C2",               "C1 * C2",         nullptr},
    {"NoProductAfterOperator", "2 multip Bln",        "2 * ln ",         nullptr},
    {"InverseFunctions",       "invsin invcos invtan", "invSIN invCOS invTAN ", nullptr},
    {"PowerKeys",              "B10x 2 racine 9 inverse", "10 ^ 2 * SQR 9 * 1 / ", nullptr},
    // Units and exponents.
    {"KiloAfterDigit",         "5 kilo",              "5E+3",            nullptr},
    {"Units",                  "1 tera giga mega mil micro nano pico", "1E+12E+9E+6E-3E-6E-9E-12", nullptr},
    {"NegativeExponent",       "2 BtoEXP moins 3",    "2E-3",            nullptr},
    {"PositiveExponent",       "2 BtoEXP plus 3",     "2E+3",            nullptr},
    // Operators on an empty display or expression.
    {"PlusOnEmptyDisplay",     "plus",                "",                nullptr},
    {"OperatorsOnly",          "plus multip div",     "",                nullptr},
    {"MinusStartsNumber",      "moins",               "-",               nullptr},
    {"MinusAfterMinus",        "moins moins moins",   "- - -",           nullptr},
    {"MinusAfterOperand",      "2 moins 3",           "2 - 3",           nullptr},
    {"PowerOnEmpty",           "puissance",           " ^ ",             nullptr},
    // Erasing the last token.
    {"EraseSpacedOperator",    "2 multip EFFACE",     "2",               nullptr},
    {"EraseFunctionWord",      "2 multip invcos EFFACE", "2 * ",         nullptr},
    {"EraseFunctionAfterParen", "Bpo bsin EFFACE",    "(",               nullptr},
    {"EraseLoneFunction",      "Bcos EFFACE",         "",                nullptr},
    {"EraseDigit",             "1 2 EFFACE",          "1",               nullptr},
    {"EraseOnEmpty",           "EFFACE EFFACE",       "",                nullptr},
    {"EraseSquare",            "3 btcarre EFFACE",    "3 ^ ",            nullptr},
    // Evaluation in a single calculation.
    {"ResultShown",            "2 plus 3 EXE",        "",                " 5"},
    {"NegativeResult",         "2 moins 5 . 5 EXE",   "",                "-3.5"},
    {"EmptyExpressionIsZero",  "EXE",                 "",                " 0"},
    {"ChainAfterResult",       "2 plus 3 EXE multip 2", "5 * 2",         nullptr},
    {"SquareOfResult",         "4 EXE btcarre",       "4 ^ 2",           nullptr},
    {"DigitStartsAfresh",      "2 plus 3 EXE 7",      "7",               nullptr},
    {"FailureKeepsExpression", "2 plus EXE",          "2 + ",            "Calcul impossible"},
    {"EraseAfterFailure",      "2 plus EXE EFFACE",   "2",               nullptr},
    {"Parentheses",            "Bpo 2 plus 3 EXE",    "(2 + 3",          "Erreur saisie: revoir les parenthèses"},
    {"Operators",              "2 multip EXE",        "2 * ",            "Erreur saisie: incompréhension sur opérateurs: ^ * / + -"},
    {"MinusesOnly",            "moins moins moins EXE", "- - -",         "Calcul impossible"},
    {"DegreesByDefault",       "bsin 3 0 EXE",        "",                " .5"},
    {"AnsAfterFailure",        "2 plus EXE RAZ ANS",  "",                nullptr},
    {"AnsWithoutProduct",      "5 EXE 2 ANS",         "25",              nullptr},
    {"ClearAll",               "2 plus 3 RAZ",        "",                nullptr},
    // The memory.
    {"MemoryRecall",           "1 2 M+ RAZ 3 M+ RAZ RM",  "15",              nullptr},
    {"MemorySubtract",         "5 M- RAZ RM",         "-5",              nullptr},
    {"MemoryKeepsDisplay",     "7 M+",                "7",               nullptr},
    {"MemoryOfResult",         "2 multip 4 EXE M+ RAZ RM", "8",          nullptr},
    {"MemoryOfMessageIsZero",  "2 multip EXE M+ RAZ RM", "0",            nullptr},
    {"MemoryCleared",          "9 M+ CM RAZ RM",      "0",               nullptr},
    {"RecallWithoutProduct",   "9 M+ RAZ 2 RM",       "29",              nullptr},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Keypad, KeySequences, testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Keypad, ResultBeyondTheRangeOfADoubleIsAnOverflowWithTwoBeeps) {
    CalculatorState state;
    Keypad keypad(state);
    for (int i = 0; i < 300; ++i)
        keypad.press(Key::B9);
    EXPECT_EQ(pressKeys(keypad, "EXE"), 0);
    EXPECT_EQ(keypad.display(), " 1E+300");

    for (int i = 0; i < 400; ++i)
        keypad.press(Key::B9);
    EXPECT_EQ(pressKeys(keypad, "EXE"), 2);
    EXPECT_EQ(keypad.display(), "Dépassement de capacité");
    EXPECT_EQ(keypad.expression(), std::string(400, '9'));
    EXPECT_EQ(state.lastStatus, EvalStatus::ConversionError);
    EXPECT_EQ(state.lastAnswer, "Dépassement de capacité");
}

TEST(Keypad, FailuresBeepOnce) {
    CalculatorState state;
    Keypad keypad(state);
    EXPECT_EQ(pressKeys(keypad, "2 plus EXE"), 1);
    EXPECT_EQ(state.lastStatus, EvalStatus::CannotCompute);
    EXPECT_EQ(pressKeys(keypad, "EFFACE EXE"), 0);
    EXPECT_EQ(state.lastStatus, EvalStatus::Ok);
}

TEST(Keypad, StateOutlivesTheOpeningButNotTheExpressionOrOptions) {
    CalculatorState state;
    {
        Keypad first(state);
        first.angleUnit = AngleUnit::Radians;
        first.setDisplayMode(DisplayMode::Scientific);
        pressKeys(first, "4 M+ RAZ 1 2 3 4 5 EXE 6");
    }
    Keypad second(state);
    EXPECT_EQ(second.expression(), "");
    EXPECT_EQ(second.display(), "");
    EXPECT_EQ(second.angleUnit, AngleUnit::Degrees);
    EXPECT_EQ(second.displayMode(), DisplayMode::Standard);
    pressKeys(second, "ANS plus RM");
    EXPECT_EQ(second.expression(), "1.2345E+04 + 4");
}

TEST(Keypad, ScientificDisplayAlwaysWritesAFullStop) {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    CalculatorState state;
    Keypad keypad(state);
    keypad.setDisplayMode(DisplayMode::Scientific);
    pressKeys(keypad, "1 2 3 4 5 EXE");
    EXPECT_EQ(keypad.display(), "1.2345E+04");
    EXPECT_EQ(state.lastAnswer, "1.2345E+04");

    pressKeys(keypad, "RAZ 2 . 5 M+ RAZ RM plus 1 EXE");
    EXPECT_EQ(keypad.display(), "3.5E+00");
    QLocale::setDefault(QLocale::c());
}

TEST(Keypad, DisplayOptionRewritesTheResultOnShow) {
    CalculatorState state;
    Keypad keypad(state);
    pressKeys(keypad, "1 div 3 EXE");
    EXPECT_EQ(keypad.display(), " .333333333333333");
    keypad.setDisplayMode(DisplayMode::Scientific);
    EXPECT_EQ(keypad.display(), "3.3333333E-01");
    EXPECT_EQ(keypad.expression(), "");
    keypad.setDisplayMode(DisplayMode::Standard);
    EXPECT_EQ(keypad.display(), " .333333333333333");

    pressKeys(keypad, "7");
    keypad.setDisplayMode(DisplayMode::Scientific);
    EXPECT_EQ(keypad.display(), "7");
}

TEST(Keypad, MemoryRefusesToLeaveTheRangeOfADouble) {
    CalculatorState state;
    state.memory = 1.5e308;
    Keypad keypad(state);
    keypad.setExpression("1.5E+308");
    EXPECT_EQ(keypad.press(Key::Command1), 1);
    EXPECT_EQ(state.memory, 1.5e308);
    keypad.setExpression("1E+999");
    EXPECT_EQ(keypad.press(Key::Command2), 1);
    EXPECT_EQ(keypad.press(Key::Command4), 0);
    EXPECT_EQ(state.memory, 0);
}

TEST(Keypad, KeyboardCharacters) {
    CalculatorState state;
    Keypad keypad(state);
    for (char c : std::string("2d3e,x(1.5)^2/4*5-1+\b")) {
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
        EXPECT_EQ(calc::standardText(c.value), c.standard) << c.value;
        EXPECT_EQ(calc::scientificText(c.value), c.scientific) << c.value;
    }
}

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
        EXPECT_EQ(calc::referenceText(value), text) << value;
}

}  // namespace
