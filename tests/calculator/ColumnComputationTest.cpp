// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "calculator/ColumnComputation.h"
#include "table/CellNumber.h"
#include "table/ValueTable.h"

using calculator::computeColumn;
using calculator::DisplayMode;

namespace {

// A table of as many data rows as `column` has texts, written into C1.
void fillColumn(ValueTable& table, int column, const QStringList& texts) {
    // One row more than there are texts, because row 0 is not a data row and data starts at row 1.
    table.setRowCount(int(texts.size()) + 1);
    for (int r = 0; r < texts.size(); ++r)
        table.setCellText(r + 1, column, texts[r]);
}

// Reads the data rows only, from 1 up to rowCount - 1.
QStringList columnTexts(const ValueTable& table, int column) {
    QStringList texts;
    for (int r = 1; r < table.rowCount(); ++r)
        texts << table.cellText(r, column);
    return texts;
}

// One parametrised case: C1's texts, the expected texts of C3, the count of rows left uncomputed,
// and the beeps caused by unreadable text.
struct ColumnCase {
    const char* name;
    const char* formula;
    QStringList c1;
    QStringList result;  // the target column, C3
    int uncomputed;
    int beeps;
};

// Lets googletest print a case by its name when a check fails.
void PrintTo(const ColumnCase& c, std::ostream* os) {
    *os << c.name;
}

class ColumnFormulas : public testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnFormulas, FillTheTargetColumn) {
    const ColumnCase& c = GetParam();
    ValueTable table;
    fillColumn(table, 0, c.c1);
    // C2 holds 2 on every row, so formulas that use both columns have a known divisor.
    fillColumn(table, 1, QStringList(c.c1.size(), QStringLiteral("2")));
    CalculatorState state;
    // Worked cases: references are read to seven significant digits, so 1,23456789 becomes
    // 1,234568 and 123456789 × 10 gives 1234568000. "C12" is C1 followed by the digit 2, so 3
    // gives 32. C3, the target itself, is blank, so "C3 + 1" fails. 1E+39 and the largest double
    // cannot be read and beep.
    const auto outcome =
        computeColumn(table, 2, c.formula, AngleUnit::Degrees, DisplayMode::Standard, state);
    EXPECT_EQ(columnTexts(table, 2), c.result);
    EXPECT_EQ(outcome.uncomputed, c.uncomputed);
    EXPECT_EQ(outcome.beeps, c.beeps);
    // The formula is stored with the column only when a row at least was computed.
    const bool computed = c.uncomputed < c.c1.size();
    EXPECT_EQ(outcome.applied, computed);
    EXPECT_EQ(table.formula(2), computed ? QString::fromUtf8(c.formula) : QString());
}

// clang-format off
const ColumnCase kColumnCases[] = {
    {"BlankRowCounted",     "C1 * 2",      {"1", "", "3"},          {"2", "", "6"},          1, 0},
    {"TwoColumns",          "C1 / C2",     {"1", "-5", "0,5"},      {"0,5", "-2,5", "0,25"}, 0, 0},
    {"DoublePrecision",     "C1 / 3",      {"1"},                   {"0,333333333333333"},   0, 0},
    {"SevenDigitsEnter",    "C1 * 1",      {"1,23456789"},          {"1,234568"},            0, 0},
    {"LargeReference",      "C1 * 10",     {"123456789"},           {"1234568000"},          0, 0},
    {"TinyReference",       "C1",          {"1E-5"},                {"1E-05"},               0, 0},
    {"NegativeSquared",     "C1 ^ 2",      {"-3"},                  {"9"},                   0, 0},
    {"SquareRootOfNegative", "SQR C1",     {"4", "-4"},             {"2", ""},               1, 0},
    {"TwoFailingRows",      "1 / C1",      {"0", "2", "0"},         {"", "0,5", ""},         2, 0},
    {"StrayTextBeeps",      "C1 + 1",      {"1E", "--3", "1"},      {"", "", "2"},           2, 2},
    {"BeyondSinglePrecision", "C1",        {"1E+39"},               {""},                    1, 1},
    {"NoReference",         "2 + 3",       {"", ""},                {"5", "5"},              0, 0},
    {"EmptyFormulaIsZero",  "",            {"7", ""},               {"0", "0"},              0, 0},
    {"DigitJoinedToNumber", "C12",         {"3"},                   {"32"},                  0, 0},
    {"OwnColumnBefore",     "C3 + 1",      {"1"},                   {""},                    1, 0},
    {"DegreesForTheColumn", "sin C1",      {"30", "90"},            {"0,5", "1"},            0, 0},
    {"HugeResult",          "C1 ^ 100",    {"1E+30"},               {""},                    1, 0},
    {"ResultTextBeyondDouble", "1.79769313486232E+308", {"1"},        {""},                    1, 1},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(ColumnComputation, ColumnFormulas, testing::ValuesIn(kColumnCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColumnComputation, ABadlyWrittenFormulaTouchesNothing) {
    const struct {
        const char* name;
        const char* formula;
        std::optional<EvalStatus> fault;
        bool stored;  // a row at least was computed
    } cases[] = {
        {"operator without operand", "C1 * ", EvalStatus::OperatorError, false},
        {"two operators", "C1 * / 2", EvalStatus::OperatorError, false},
        {"open parenthesis", "(C1 + C2", EvalStatus::ParenthesesError, false},
        {"open before a reference", "(C1", EvalStatus::ParenthesesError, false},
        {"open before a number", "C2 / (10", EvalStatus::ParenthesesError, false},
        {"well written", "(C1 + C2) / 2", std::nullopt, true},
        {"fails only on some values", "SQR (C1 - C2)", std::nullopt, true},
        {"a trailing plus fails row by row", "C1 + ", std::nullopt, false},
    };
    for (const auto& c : cases) {
        // formulaSyntaxFault judges the text alone, before any row is read. A trailing "+" is not
        // caught there; it fails on each row instead.
        EXPECT_EQ(calculator::formulaSyntaxFault(c.formula), c.fault) << c.name;
        ValueTable table;
        fillColumn(table, 0, {"1", "4"});
        fillColumn(table, 1, {"0", "9"});
        fillColumn(table, 2, {"7", "8"});
        table.setFormula(2, QStringLiteral("C1 + 6"));
        CalculatorState state;
        const auto outcome =
            computeColumn(table, 2, c.formula, AngleUnit::Degrees, DisplayMode::Standard, state);
        // A syntax fault stops everything: the cells, the stored formula and the count of
        // uncomputed rows stay as they were.
        EXPECT_EQ(outcome.syntaxFault, c.fault) << c.name;
        if (c.fault) {
            EXPECT_EQ(columnTexts(table, 2), (QStringList{"7", "8"})) << c.name;
            EXPECT_EQ(table.formula(2), "C1 + 6") << c.name;
            EXPECT_EQ(outcome.uncomputed, 0) << c.name;
        } else {
            // Without a syntax fault, the formula is stored only if some row was computed. SQR(C1
            // - C2) works on row 1 (1 - 0) and fails on row 2 (4 - 9), so it is stored.
            EXPECT_EQ(table.formula(2),
                      c.stored ? QString::fromLatin1(c.formula) : QStringLiteral("C1 + 6"))
                << c.name;
        }
    }
}

TEST(ColumnComputation, AFormulaThatComputesNoRowLeavesTheColumnAndItsFormula) {
    const struct {
        const char* name;
        const char* formula;
        std::optional<EvalStatus> failure;  // of the last row evaluated
    } cases[] = {
        {"fails on every row", "1 / (C1 - C1)", EvalStatus::CannotCompute},
        {"references only blank cells", "C4 * 2", std::nullopt},
        {"references no number", "C2 + 1", std::nullopt},
    };
    for (const auto& c : cases) {
        ValueTable table;
        // C1 has numbers in two rows, C2 has none that can be read, and row 3 is blank in both, so
        // no formula can compute any row.
        fillColumn(table, 0, {"1", "4", ""});
        fillColumn(table, 1, {"x", "--", ""});
        fillColumn(table, 2, {"7", "8", "9"});
        table.setFormula(2, QStringLiteral("C1 + 6"));
        CalculatorState state;
        const auto outcome =
            computeColumn(table, 2, c.formula, AngleUnit::Degrees, DisplayMode::Standard, state);
        EXPECT_FALSE(outcome.applied) << c.name;
        // lastFailure is the status of the last row evaluated. A blank row is not evaluated, so
        // formulas whose references are blank or not numbers report no status.
        EXPECT_EQ(outcome.lastFailure, c.failure) << c.name;
        EXPECT_EQ(outcome.uncomputed, 3) << c.name;
        EXPECT_EQ(columnTexts(table, 2), (QStringList{"7", "8", "9"})) << c.name;
        EXPECT_EQ(table.formula(2), "C1 + 6") << c.name;
    }
}

TEST(ColumnComputation, ReadsTheTargetColumnAsItWasAndUsesTheTableFormat) {
    ValueTable table;
    fillColumn(table, 0, {"1", "2,5"});
    table.setNumberFormat(table::kTwoDecimals);
    CalculatorState state;
    // The target is also the source, so each row reads its old value before it is overwritten: 1 +
    // 1 = 2 and 2,5 + 1 = 3,5. The table's two-decimal format is used in the output.
    computeColumn(table, 0, "C1 + 1", AngleUnit::Degrees, DisplayMode::Standard, state);
    EXPECT_EQ(columnTexts(table, 0), (QStringList{"2,00", "3,50"}));
}

TEST(ColumnComputation, ScientificModeRoundsToEightDigitsAndRadiansApply) {
    ValueTable table;
    fillColumn(table, 0, {"1", "3,1415927"});
    CalculatorState state;
    computeColumn(table, 1, "C1 / 3", AngleUnit::Degrees, DisplayMode::Scientific, state);
    // Scientific mode rounds 1/3 to eight digits.
    EXPECT_EQ(table.cellText(1, 1), "0,33333333");
    // The inverse tangent of 1 in radians is pi over 4, written in standard mode's 15 digits.
    computeColumn(table, 2, "invTAN C1", AngleUnit::Radians, DisplayMode::Standard, state);
    EXPECT_EQ(table.cellText(1, 2), "0,785398163397448");
}

TEST(ColumnComputation, KeepsTheLastAnswerAndTheStatusOfTheLastRowEvaluated) {
    ValueTable table;
    fillColumn(table, 0, {"0", "1", ""});
    CalculatorState state;
    state.lastAnswer = " 42";
    computeColumn(table, 1, "1 / C1", AngleUnit::Degrees, DisplayMode::Standard, state);
    // A column computation does not change the last answer used by ANS.
    EXPECT_EQ(state.lastAnswer, " 42");
    // Row 1 fails (1 / 0), row 2 gives 1, and row 3 is blank, so the last evaluated status is Ok.
    EXPECT_EQ(state.lastStatus, EvalStatus::Ok);  // the blank last row is not evaluated
    // Here row 2 gives 1 / 0 and is the last row evaluated, so the status left is CannotCompute.
    computeColumn(table, 1, "1 / (C1 - 1)", AngleUnit::Degrees, DisplayMode::Standard, state);
    EXPECT_EQ(state.lastStatus, EvalStatus::CannotCompute);
}

TEST(ColumnComputation, ReportsProgressForEveryDataRowAndChangesTheTableOnce) {
    ValueTable table;
    table.setRowCount(101);
    CalculatorState state;
    int changes = 0;
    QObject::connect(&table, &ValueTable::changed, [&] { ++changes; });
    std::vector<int> rows;
    // With 101 rows there are 100 data rows. The callback receives each row number from 1 to 100,
    // but the table emits changed only once, after all of them.
    computeColumn(table, 4, "3.14159265358979", AngleUnit::Degrees, DisplayMode::Standard, state,
                  [&](int row) { rows.push_back(row); });
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_EQ(rows.front(), 1);
    EXPECT_EQ(rows.back(), 100);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(table.cellText(100, 4), "3,14159265358979");
}

TEST(ColumnComputation, ReferencesReplacedByTheRowsNumbers) {
    ValueTable table;
    table.setCellText(1, 0, "1,5");
    table.setCellText(1, 1, "-2E-7");
    table.setCellText(2, 1, "x");
    // Each reference becomes the row's number, with a point and an E-07 exponent. C6 and C0 are
    // left as typed.
    EXPECT_EQ(calculator::replaceReferences(table, 1, "C1 + C2 * C1").text, "1.5 + -2E-07 * 1.5");
    EXPECT_EQ(calculator::replaceReferences(table, 2, "C2").fault,
              calculator::ReferenceFault::NotANumber);
    EXPECT_EQ(calculator::replaceReferences(table, 2, "C1").fault,
              calculator::ReferenceFault::BlankCell);
    // Row 2's C2 holds "x" and gives NotANumber; its blank C1 gives BlankCell.
    EXPECT_EQ(calculator::replaceReferences(table, 1, "C6 + C0").text, "C6 + C0");
}

// Rows with no values are normal in a table being filled; the rows that hold
// data and still failed are counted and named.
TEST(ColumnComputation, CountsTheRowsThatHoldDataAndFailedApartFromEmptyRows) {
    const struct {
        const char* name;
        const char* formula;
        std::vector<int> failedRows;
        int emptyRows;
    } cases[] = {
        {"measured rows computed", "C2 / 10", {4}, 5},
        {"a source left blank beside a value", "C1 / C2", {1, 2, 4, 5}, 5},
        {"a failure on a value", "10 / (C2 - 9)", {2, 4}, 5},
    };
    for (const auto& c : cases) {
        ValueTable table;
        // Five measured rows out of ten, the fourth mistyped.
        fillColumn(table, 1, {"8,88", "9", "9,1", "9.O", "8,9", "", "", "", "", ""});
        // Only row 3 has a value in C1, alongside C2's 9,1.
        table.setCellText(3, 0, QStringLiteral("1"));
        CalculatorState state;
        const auto outcome =
            computeColumn(table, 2, c.formula, AngleUnit::Degrees, DisplayMode::Standard, state);
        // Worked: for "C1 / C2" only row 3 computes (1 / 9,1). Rows 1, 2, 4 and 5 hold data in C2
        // but lack C1, so they fail. Rows 6 to 10 have no values at all and count as empty. For
        // "10 / (C2 - 9)", row 2 divides by zero and row 4 cannot be read.
        EXPECT_EQ(outcome.failedRows, c.failedRows) << c.name;
        EXPECT_EQ(outcome.emptyRows, c.emptyRows) << c.name;
        // The uncomputed count is always the failed rows plus the empty ones.
        EXPECT_EQ(outcome.uncomputed, int(c.failedRows.size()) + c.emptyRows) << c.name;
    }
}

TEST(ColumnComputation, MessagesNameTheFailedRowsAndOnlyCountTheEmptyOnes) {
    const struct {
        const char* name;
        std::vector<int> failedRows;
        int emptyRows;
        const char* text;
        bool failed;
    } cases[] = {
        {"every row computed", {}, 0, "", false},
        {"one failure", {3}, 0, "Une valeur n'a pas été calculée (ligne 3).", true},
        {"failures and empty rows",
         {3, 7},
         5,
         " 2 valeurs n'ont pas été calculées (lignes 3 et 7). 5 lignes sans valeurs sont restées "
         "vides.",
         true},
        {"three failures",
         {1, 2, 9},
         0,
         " 3 valeurs n'ont pas été calculées (lignes 1, 2 et 9).",
         true},
        {"a long list is cut",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         0,
         " 10 valeurs n'ont pas été calculées (lignes 1, 2, 3, 4, 5, 6, 7, 8…).",
         true},
        {"only empty rows", {}, 5, "5 lignes sans valeurs sont restées vides.", false},
        {"one empty row", {}, 1, "Une ligne sans valeur est restée vide.", false},
    };
    for (const auto& c : cases) {
        calculator::ColumnOutcome outcome;
        outcome.failedRows = c.failedRows;
        outcome.emptyRows = c.emptyRows;
        // Counts of two or more begin with a space. At most eight row numbers are listed before
        // "…", with "et" before the last. failed is true only when some row with data failed;
        // empty rows alone only inform.
        const calculator::UncomputedMessage message = calculator::uncomputedMessage(outcome);
        EXPECT_EQ(message.text, c.text) << c.name;
        EXPECT_EQ(message.failed, c.failed) << c.name;
    }
}

}  // namespace
