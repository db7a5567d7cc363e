// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "calculator/ColumnComputation.h"
#include "calculator/DisplayFormat.h"
#include "expression/ColumnFormula.h"
#include "expression/NumberText.h"
#include "table/ValueTable.h"

using calculator::DisplayMode;
using calculator::RowEvaluation;

namespace {

// Each case lists the columns its references name in the order they stand, counted from zero so
// that C1 is 0 and C5 is 4, and says whether a tree is expected. The test also checks that
// readColumns() is the bit set of those same columns. Several texts, such as "C12", "2 - -C1" and
// the empty one, still report references while building no tree.
TEST(ColumnFormula, KnowsItsReferencesFromOneReading) {
    const struct {
        const char* name;
        const char* text;
        std::vector<int> columns;  // in the order they stand
        // Whether hasTree() must hold; the references are checked either way.
        bool tree;
    } cases[] = {
        {"the keypad's g", "4 * 3.14159265358979 ^ 2 * C1 / C2 ^ 2", {0, 1}, true},
        {"functions and groups", "invSIN (C5 / 2) + SQR -C3 - ln 2", {4, 2}, true},
        {"a reference twice", "C1 * C1", {0, 0}, true},
        {"a digit joined to a reference", "C12", {0}, false},
        {"a small c is no reference", "c1 + C5", {4}, false},
        {"C before a reference", "CC3", {2}, false},
        {"no column six", "C6 + 1", {}, false},
        {"two signs fold", "2 - -C1", {0}, false},
        {"a minus and a group after a function", "SIN -(C1)", {0}, false},
        {"empty", "", {}, false},
    };
    for (const auto& c : cases) {
        const ColumnFormula formula(c.text);
        std::vector<int> columns;
        unsigned read = 0;
        for (const ColumnFormula::Reference& reference : formula.references()) {
            columns.push_back(reference.column);
            // Column k sets bit k, and a repeated column sets its bit only once. So "C1 * C1"
            // gives 1, and "invSIN (C5 / 2) + SQR -C3 - ln 2" gives bits 4 and 2, which is 20.
            read |= 1u << reference.column;
        }
        EXPECT_EQ(columns, c.columns) << c.name;
        EXPECT_EQ(formula.readColumns(), read) << c.name;
        EXPECT_EQ(formula.hasTree(), c.tree) << c.name;
    }
}

// The numbers computed straight from operands are the ones their texts give.
TEST(ColumnFormula, OperandsAndRoundingsAreThoseOfTheTexts) {
    // The fixed seed gives the same 3000 values on every run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-40, 40);
    // Edge values: both signed zeros, integers of 15 and 16 digits, the largest doubles, the
    // smallest denormals and one value just under the maximum.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  0.1,
                                  123456789012345.0,
                                  1234567890123456.0,
                                  std::numeric_limits<double>::max(),
                                  -std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::denorm_min(),
                                  -std::numeric_limits<double>::denorm_min(),
                                  1.7976931348623e308,
                                  2.5,
                                  -0.125};
    // Each value is a mantissa in [-10, 10) times 10 raised to a whole power in [-40, 40].
    for (int i = 0; i < 3000; ++i)
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    for (const double x : values) {
        // Rounding to 15 significant digits directly must give the same double as formatting the
        // number and reading its text back.
        EXPECT_EQ(roundedToDigits(x, 15), readNumber(formatNumber(x))) << x;
        for (const DisplayMode mode : {DisplayMode::Standard, DisplayMode::Scientific}) {
            // In both display modes, the value the display stands for must equal what its shown
            // text reads as.
            EXPECT_EQ(calculator::displayedValue(x, mode),
                      readNumber(calculator::resultText(x, mode)))
                << x;
        }
        // Doubles beyond the range of a float turn into infinities and are skipped. For the rest,
        // the operand's value and its negative-text flag must match the reference text and its
        // leading '-'.
        const float f = float(x);
        if (std::isfinite(f)) {
            const FormulaOperand operand = calculator::referenceOperand(f);
            const std::string text = calculator::referenceText(f);
            EXPECT_EQ(operand.value, readNumber(text)) << text;
            EXPECT_EQ(operand.negativeText, text.front() == '-') << text;
        }
    }
}

// A pupil's formulas, in the shapes the keypad writes and in others, with
// every kind of cell: each row gives what the engine gives for its text.
class FormulaMaker {
  public:
    // The seed fixes the stream, so a given seed always yields the same sequence of formulas.
    explicit FormulaMaker(unsigned seed) : random_(seed) {}

    // Resets the nesting depth, builds one sequence, then one time in six erases one character or
    // inserts one of eight slip characters at a random position.
    std::string formula() {
        depth_ = 0;
        std::string text = sequence();
        // Now and then a slip of the keyboard.
        if (pick(6) == 0 && !text.empty()) {
            // The emptiness test above keeps pick() from being called with 0. Here at lies in [0,
            // size - 1].
            const size_t at = size_t(pick(int(text.size())));
            const char slips[] = {'-', '+', ' ', '(', ')', '2', 'C', '.'};
            if (pick(2) == 0)
                text.erase(at, 1);
            else
                text.insert(at, 1, slips[pick(8)]);
        }
        return text;
    }

  private:
    // Uniform in [0, n - 1], so n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // One term, then zero to three more, each joined by one of seven operator spellings; some are
    // spaced and two are bare.
    std::string sequence() {
        static const char* const kOperators[] = {" ^ ", " * ", " / ", " + ", " - ", "*", "-"};
        std::string text = term();
        const int more = pick(4);
        for (int i = 0; i < more; ++i)
            text += kOperators[pick(7)] + term();
        return text;
    }

    // depth_ counts the terms still open. Beyond four levels only a number or a column reference
    // can be chosen, which ends the recursion.
    std::string term() {
        static const char* const kNumbers[] = {"2",      "3.14159265358979",
                                               ".5",     "1E-3",
                                               "2.5E+2", "0",
                                               "1D2",    "10",
                                               "9.81",   "0.001",
                                               "180",    "1E+300"};
        static const char* const kFunctions[] = {"sin ",    "cos ",    "tan ", "invSIN ",
                                                 "invCOS ", "invTAN ", "ln ",  "log ",
                                                 "exp ",    "SQR ",    "LON ", "ISI "};
        ++depth_;
        std::string text;
        const int kind = depth_ > 4 ? pick(2) : pick(6);
        if (kind == 0)
            text = kNumbers[pick(12)];
        else if (kind == 1)
            text = "C" + std::to_string(1 + pick(5));
        else if (kind == 2)
            text = "(" + sequence() + ")";
        else if (kind == 3)
            text = kFunctions[pick(12)] + term();
        else if (kind == 4)
            text = "-" + term();
        else
            text = "C" + std::to_string(1 + pick(3)) + " ^ 2";
        // Restores the depth so that the next sibling term starts at the same level.
        --depth_;
        return text;
    }

    std::mt19937 random_;
    int depth_ = 0;
};

// Row 0 is left untouched and every other row is filled. One cell in three comes from the list,
// which includes an empty cell, "x" and "-0". The rest are random measurements written with a
// decimal comma.
TEST(ColumnFormula, EveryRowGivesWhatTheEngineGivesForItsText) {
    const QStringList cells = {"1",     "-3",        "0",          "0,5",   "-0,25",  "1E-5",
                               "-2E-7", "123456789", "1,23456789", "1E+30", "-1E+30", "",
                               "x",     "9,81",      "3,1415927",  "-0",    "2",      "-2",
                               "90",    "-1",        "0,001"};
    ValueTable table;
    table.setRowCount(ValueTable::kMaxRowCount);
    // Two cells in three measured, of any size; the others from the list.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> measure(-50, 50);
    for (int r = 1; r < table.rowCount(); ++r) {
        for (int c = 0; c < ValueTable::kColumnCount; ++c) {
            // random() % 9 - 4 gives an exponent from -4 to 4, spreading the measurements from
            // about 0.005 to about 500000.
            const double scale = std::pow(10.0, int(random() % 9) - 4);
            table.setCellText(
                r, c,
                random() % 3 == 0
                    ? cells[int(random() % unsigned(cells.size()))]
                    : QString::number(measure(random) * scale, 'g', 9).replace('.', ','));
        }
    }
    FormulaMaker maker(3);
    int rows = 0;
    int fromTree = 0;
    // 400 formulas, each evaluated in both angle units and both display modes on every third row.
    for (int f = 0; f < 400; ++f) {
        const ColumnFormula formula(maker.formula());
        for (const AngleUnit unit : {AngleUnit::Degrees, AngleUnit::Radians}) {
            for (const DisplayMode mode : {DisplayMode::Standard, DisplayMode::Scientific}) {
                for (int r = 1; r < table.rowCount(); r += 3) {
                    // The fast path and the text path must agree on fault, status, beeps and
                    // whether a value exists.
                    const RowEvaluation fast =
                        calculator::evaluateRow(table, r, formula, unit, mode);
                    const RowEvaluation text =
                        calculator::evaluateRowText(table, r, formula, unit, mode);
                    const std::string where = formula.text() + " row " + std::to_string(r);
                    ASSERT_EQ(fast.fault, text.fault) << where;
                    ASSERT_EQ(fast.status, text.status) << where;
                    ASSERT_EQ(fast.beeps, text.beeps) << where;
                    ASSERT_EQ(fast.value.has_value(), text.value.has_value()) << where;
                    if (fast.value) {
                        // The same double, the sign of a zero included.
                        ASSERT_EQ(std::signbit(*fast.value), std::signbit(*text.value)) << where;
                        ASSERT_EQ(*fast.value, *text.value) << where;
                    }
                    ++rows;
                    // Indexed by column; only the referenced columns are filled.
                    std::array<FormulaOperand, ColumnFormula::kColumnCount> operands;
                    bool numbers = true;
                    for (const auto& reference : formula.references()) {
                        const auto number = table.number(r, reference.column);
                        // Once one referenced cell holds no number, the tree is not tried for this
                        // row.
                        numbers = numbers && number.has_value();
                        if (number)
                            operands[size_t(reference.column)] =
                                calculator::referenceOperand(*number);
                    }
                    // Counts the rows the tree itself evaluated, so the comparison above is known
                    // to exercise the fast path.
                    if (numbers && formula.evaluate(operands, unit))
                        ++fromTree;
                }
            }
        }
    }
    // Most rows must have come from the tree, or the comparison tells little.
    EXPECT_GT(fromTree, rows / 5) << fromTree << " of " << rows;
}

// A negative number after a + or - sign folds with it in the engine's text,
// which then reads otherwise: those rows keep the engine's answer.
TEST(ColumnFormula, ASignThatWouldFoldLeavesTheRowToTheEngine) {
    const struct {
        const char* name;
        const char* formula;
        const char* c1;
        std::optional<double> value;
        EvalStatus status;
    } cases[] = {
        {"positive: the square is taken away", "C2 - C1 ^ 2", "3", -7, EvalStatus::Ok},
        {"negative: 2 - -3 ^ 2 reads 2 + 3 ^ 2", "C2 - C1 ^ 2", "-3", 11, EvalStatus::Ok},
        {"a minus before a negative reference", "2 * -C1", "-3", std::nullopt,
         EvalStatus::OperatorError},
        {"a negative group after a minus", "C2 - (C1 - 5) ^ 2", "3", 6, EvalStatus::Ok},
    };
    // Each case puts its own C1 in row 1, with C2 = 2. So C1 = 3 gives 2 - 9 = -7, and C1 = -3
    // gives 11, which is 2 + 3 ^ 2 rather than 2 - 9.
    for (const auto& c : cases) {
        ValueTable table;
        table.setCellText(1, 0, QString::fromLatin1(c.c1));
        table.setCellText(1, 1, QStringLiteral("2"));
        // The angle unit and display mode are fixed, so only the sign handling differs between
        // cases.
        const RowEvaluation row = calculator::evaluateRow(
            table, 1, ColumnFormula(c.formula), AngleUnit::Degrees, DisplayMode::Standard);
        EXPECT_EQ(row.status, c.status) << c.name;
        EXPECT_EQ(row.value, c.value) << c.name;
    }
}

}  // namespace
