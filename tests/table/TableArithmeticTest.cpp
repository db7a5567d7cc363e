// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QStringList>

#include "table/CellNumber.h"
#include "table/TableArithmetic.h"
#include "table/ValueTable.h"

namespace {

using Check = ArithmeticFill::Check;

// Collects the data texts of column c from row 1 down, since row 0 holds the titles. It drops the
// empty cells at the bottom so a comparison does not depend on the row count, while empty cells
// between values stay, e.g. "1","2","3","","","9".
QStringList column(const ValueTable& t, int c) {
    QStringList texts;
    for (int r = 1; r < t.rowCount(); ++r)
        texts << t.cellText(r, c);
    while (!texts.isEmpty() && texts.last().isEmpty())
        texts.removeLast();
    return texts;
}

// One fill request: a, b and d are the typed first term, bound and step, format is set on the
// table first, check is the verdict expected from planArithmeticFill, and rowsAfter counts the
// title row too.
struct FillCase {
    const char* name;
    const char* a;
    const char* b;
    const char* d;
    QString format;
    Check check;
    int rowsAfter;
    QStringList written;  // the first terms written (all of them when short)
};

TEST(ArithmeticFill, FillsTheActiveColumnOrRefuses) {
    // Row counts include the title row: 2 to 30 step 2 is 15 terms, so 16 rows; 1 to 100 is 100
    // terms, so 101 rows; 1 to 101 needs 101 terms and is refused, leaving the default 11. A span
    // of 6E38 lies beyond single precision's largest value, about 3.4E38.
    const FillCase cases[] = {
        {"2 to 20 step 2",
         "2",
         "20",
         "2",
         table::kFreeFormat,
         Check::Ok,
         11,
         {"2", "4", "6", "8", "10", "12", "14", "16", "18", "20"}},
        {"2 to 30 grows to 16 rows",
         "2",
         "30",
         "2",
         table::kFreeFormat,
         Check::Ok,
         16,
         {"2", "4", "6"}},
        {"1 to 100 fills the whole table",
         "1",
         "100",
         "1",
         table::kFreeFormat,
         Check::Ok,
         101,
         {"1", "2"}},
        {"1 to 101 is too long", "1", "101", "1", table::kFreeFormat, Check::TooManyTerms, 11, {}},
        {"0 to 1 step 0,3 stops before 1",
         "0",
         "1",
         "0,3",
         table::kFreeFormat,
         Check::Ok,
         11,
         {"0", "0,3", "0,6", "0,9"}},
        {"0,1 to 0,7 step 0,1 ends on 0,7",
         "0,1",
         "0,7",
         "0,1",
         table::kFreeFormat,
         Check::Ok,
         11,
         {"0,1", "0,2", "0,3", "0,4", "0,5", "0,6", "0,7"}},
        {"downwards", "5", "1", "-1", table::kFreeFormat, Check::Ok, 11, {"5", "4", "3", "2", "1"}},
        {"step away from b", "5", "1", "1", table::kFreeFormat, Check::InvalidValues, 11, {}},
        {"b equals a", "3", "3", "1", table::kFreeFormat, Check::InvalidValues, 11, {}},
        {"zero step", "1", "3", "0", table::kFreeFormat, Check::InvalidValues, 11, {}},
        {"empty first field counts as 0",
         "",
         "3",
         "1",
         table::kFreeFormat,
         Check::Ok,
         11,
         {"0", "1", "2", "3"}},
        {"field without a number counts as 0",
         "-",
         "3",
         "1,5",
         table::kFreeFormat,
         Check::Ok,
         11,
         {"0", "1,5", "3"}},
        {"table's format",
         "1",
         "2",
         "0,5",
         table::kTwoDecimals,
         Check::Ok,
         11,
         {"1,00", "1,50", "2,00"}},
        {"range beyond single precision",
         "-3E38",
         "3E38",
         "1E30",
         table::kFreeFormat,
         Check::TooManyTerms,
         11,
         {}},
    };
    for (const auto& c : cases) {
        ValueTable t;
        t.setNumberFormat(c.format);
        // The fill goes into the active cell's column, index 2, starting at row 1.
        t.setActiveCell(1, 2);
        // A marker in another column that every case expects untouched.
        t.setCellText(1, 0, "keep");
        const float a = fillFieldValue(QString::fromLatin1(c.a));
        const float d = fillFieldValue(QString::fromLatin1(c.d));
        // Only a and d are kept, since applying the fill needs the first term, the step and the
        // plan's term count.
        const ArithmeticFill plan = planArithmeticFill(a, fillFieldValue(c.b), d);
        EXPECT_EQ(plan.check, c.check) << c.name;
        // A refused plan writes nothing, so refused cases keep the default 11 rows.
        if (plan.check == Check::Ok)
            applyArithmeticFill(t, a, d, plan.termCount);
        EXPECT_EQ(t.rowCount(), c.rowsAfter) << c.name;
        // Only the first written.size() terms are compared; for refused cases that list is empty
        // and nothing is compared.
        EXPECT_EQ(column(t, 2).mid(0, c.written.size()), c.written) << c.name;
        EXPECT_EQ(t.cellText(1, 0), "keep") << c.name;
    }
}

TEST(ArithmeticFill, WritesOnlyItsTermsAndKeepsTheFormula) {
    ValueTable t;
    t.setActiveCell(1, 1);
    t.setFormula(1, "C1*2");
    t.setCellText(6, 1, "9");
    // 1 to 3 step 1 is 3 terms, so rows 1 to 3 are written while the 9 in row 6 stays.
    applyArithmeticFill(t, 1, 1, planArithmeticFill(1, 3, 1).termCount);
    EXPECT_EQ(column(t, 1), (QStringList{"1", "2", "3", "", "", "9"}));
    EXPECT_EQ(t.formula(1), "C1*2");
}

TEST(ArithmeticFill, TermsAreComputedInSinglePrecision) {
    ValueTable t;
    t.setNumberFormat(table::kFullPrecision);
    // Four terms from 0 step 0.1f: rows 1 to 4 hold the terms of index 0 to 3.
    applyArithmeticFill(t, 0.0f, 0.1f, 4);
    // 0.1f * 3 is 0.3000000119..., not the double 0.30000000000000004.
    EXPECT_EQ(t.cellText(4, 0), formatCellNumber(0.1f * 3.0f, table::kFullPrecision));
    EXPECT_EQ(t.cellText(4, 0), "0,3");
}

TEST(ArithmeticFill, FieldsFollowTheTableSyntax) {
    // Trailing zeros after the comma go, and a double sign or a value beyond single precision
    // empties the field.
    EXPECT_EQ(normaliseFillField("1,50"), "1,5");
    EXPECT_EQ(normaliseFillField("--1"), "");
    EXPECT_EQ(normaliseFillField("9E40"), "");
    // A typed point becomes the decimal comma; letters, E included, are refused as typed
    // characters.
    EXPECT_EQ(fillFieldCharacter(u'.'), QChar(u','));
    EXPECT_EQ(fillFieldCharacter(u'-'), QChar(u'-'));
    EXPECT_EQ(fillFieldCharacter(u'7'), QChar(u'7'));
    EXPECT_EQ(fillFieldCharacter(u'E'), std::nullopt);
    EXPECT_EQ(fillFieldCharacter(u'x'), std::nullopt);
}

TEST(RowCount, KeepsAndDropsRowsWithinOneToHundredDataRows) {
    ValueTable t;
    // dataRowCount leaves out the title row: 11 rows give 10.
    EXPECT_EQ(dataRowCount(t), 10);
    t.setCellText(3, 0, "3");
    t.setCellText(4, 0, "4");
    // Shrinking to 3 data rows drops row 4, whose text does not come back when the table grows
    // again.
    setDataRowCount(t, 3);
    EXPECT_EQ(t.rowCount(), 4);
    EXPECT_EQ(t.cellText(3, 0), "3");
    setDataRowCount(t, 10);
    EXPECT_EQ(t.cellText(4, 0), "");
    // Requests are held to 1 to 100 data rows: 0 gives 2 rows, 1000 gives 101.
    setDataRowCount(t, 0);
    EXPECT_EQ(t.rowCount(), 2);
    setDataRowCount(t, 1000);
    EXPECT_EQ(t.rowCount(), 101);
}

}  // namespace
