// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QSignalSpy>
#include <functional>

#include "table/CellNumber.h"
#include "table/ValueTable.h"

namespace {

// Feeds each character to keyTyped(); a '\b' in the string acts as Backspace.
void type(ValueTable& t, const char* keys) {
    for (const char* k = keys; *k; ++k)
        t.keyTyped(QChar::fromLatin1(*k));
}

TEST(ValueTable, StartsWithElevenRowsTitledC1ToC5) {
    ValueTable t;
    // Eleven rows are the title row 0 and ten data rows; the titles C1 to C5 sit in row 0, and the
    // active cell starts at (1,0).
    EXPECT_EQ(t.rowCount(), 11);
    EXPECT_EQ(t.cellText(0, 0), "C1");
    EXPECT_EQ(t.cellText(0, 4), "C5");
    EXPECT_EQ(t.cellText(10, 4), "");
    EXPECT_EQ(t.formula(2), "");
    EXPECT_EQ(t.numberFormat(), "");
    EXPECT_EQ(t.activeRow(), 1);
    EXPECT_EQ(t.activeColumn(), 0);
}

TEST(ValueTable, RowCountKeepsRemainingRowsAndStaysWithinLimits) {
    ValueTable t;
    t.setCellText(3, 1, "3");
    t.setCellText(5, 1, "5");
    t.setActiveCell(5, 1);
    // Active row 5 disappears when the count drops to 4, so the active cell moves up to row 3, the
    // last data row left.
    t.setRowCount(4);
    EXPECT_EQ(t.rowCount(), 4);
    EXPECT_EQ(t.cellText(3, 1), "3");
    EXPECT_EQ(t.activeRow(), 3);  // its row was dropped
    t.setRowCount(11);
    EXPECT_EQ(t.cellText(5, 1), "");  // dropped rows come back empty
    t.setRowCount(0);
    // The count is clamped to 2 to 101, that is, between one and a hundred data rows.
    EXPECT_EQ(t.rowCount(), 2);
    t.setRowCount(500);
    EXPECT_EQ(t.rowCount(), 101);
}

TEST(ValueTable, AddressesOutsideTheTableAreIgnored) {
    ValueTable t;
    // With 11 rows the valid rows are 0 to 10, and the columns are 0 to 4, so row 11, column 5 and
    // row -1 are ignored, as is a formula for column 5.
    t.setCellText(11, 0, "1");
    t.setCellText(1, 5, "1");
    t.setCellText(-1, 0, "1");
    t.setFormula(5, "C1");
    EXPECT_EQ(t.cellText(11, 0), "");
    EXPECT_EQ(t.cellText(1, -1), "");
    EXPECT_EQ(t.formula(-1), "");
    // An out-of-range active cell is clamped: row 0 goes to 1 and column 9 to 4.
    t.setActiveCell(0, 9);  // the active cell is always a data cell
    EXPECT_EQ(t.activeRow(), 1);
    EXPECT_EQ(t.activeColumn(), 4);
}

struct TypingCase {
    const char* name;
    const char* keys;
    QString format;
    const char* typed;  // the raw text while the cell is active
    const char* left;   // the text once the pupil tried to leave the cell
};

// A typed text that is no number is not left: it stays in the cell being edited.
TEST(ValueTable, TypedTextIsNormalisedWhenTheCellIsLeft) {
    // Worked cases: "2e3" shows "2E3" while active and becomes "2000" in free format. "1,23456" is
    // rounded to "1,23" with two decimals. "-.5" shows "-,5" and becomes "-0,500" with three
    // decimals. "4E38" stays as typed and is refused.
    const TypingCase cases[] = {
        {"full stop becomes comma", "1.5", table::kFreeFormat, "1,5", "1,5"},
        {"two decimals", "1.5", table::kTwoDecimals, "1,5", "1,50"},
        {"exponent free", "2e3", table::kFreeFormat, "2E3", "2000"},
        {"exponent scientific", "2e3", table::kScientificThreeFigures, "2E3", "2,00E+03"},
        {"two minus signs", "--3", table::kFreeFormat, "--3", "--3"},
        {"rounded by the format", "1,23456", table::kTwoDecimals, "1,23456", "1,23"},
        {"negative three decimals", "-.5", table::kThreeDecimals, "-,5", "-0,500"},
        {"blanks and plus signs passed over", " 1 +2", table::kFreeFormat, "12", "12"},
        {"letters kept", "a1x2", table::kFreeFormat, "a1x2", "a1x2"},
        {"letter O after a number", "8.7O", table::kFreeFormat, "8,7O", "8,7O"},
        {"letter O for a zero", "2,O1", table::kFreeFormat, "2,O1", "2,O1"},
        {"backspace", "12\b\b\b3", table::kFreeFormat, "3", "3"},
        {"intermediate text", "1-,E", table::kFreeFormat, "1-,E", "1-,E"},
        {"beyond single precision", "4e38", table::kFreeFormat, "4E38", "4E38"},
    };
    for (const auto& c : cases) {
        ValueTable t;
        t.setNumberFormat(c.format);
        t.setActiveCell(2, 1);
        type(t, c.keys);
        EXPECT_EQ(t.cellText(2, 1), QString::fromLatin1(c.typed)) << c.name;
        // Whether the raw text parses, checked before the move, decides whether the move may
        // succeed.
        const bool number = parseCellNumber(t.cellText(2, 1)).has_value();
        // The attempt to leave: a refused text keeps row 2 active and is marked as rejected.
        t.moveActiveCell(3, 1);
        EXPECT_EQ(t.cellText(2, 1), QString::fromLatin1(c.left)) << c.name;
        EXPECT_EQ(t.activeRow(), number ? 3 : 2) << c.name;
        EXPECT_EQ(t.holdsRejectedText(), !number) << c.name;
    }
}

struct LeavingCase {
    const char* name;
    std::function<void(ValueTable&)> leave;
    bool givesUp;      // the pupil gives the typing up when asked
    int row;           // the active cell afterwards
    const char* left;  // the text of the cell left, or kept
};

// A text that is no number is never left unasked: the pupil corrects it, or
// gives the typing up and the value before it comes back; either way the cell
// that takes the next keys is the active one.
TEST(ValueTable, LeavingATextThatIsNoNumberAsksThePupil) {
    // Both ways of leaving are tried, a move down and Enter; each asks exactly once.
    const auto down = [](ValueTable& t) { t.moveActiveCell(3, 1); };
    const auto enter = [](ValueTable& t) { t.enterPressed(); };
    const LeavingCase cases[] = {
        {"moved, corrected", down, false, 2, "2,O1"},
        {"moved, given up", down, true, 3, "1,8"},
        {"Enter, corrected", enter, false, 2, "2,O1"},
        {"Enter, given up", enter, true, 3, "1,8"},
    };
    for (const auto& c : cases) {
        ValueTable t;
        t.setCellText(2, 1, "1,8");
        t.setActiveCell(2, 1);
        type(t, "2,O1");
        int asked = 0;
        // The slot runs inside the leaving call, so cancelling there restores "1,8" and lets the
        // move go on to row 3. Without it, row 2 stays active with "2,O1".
        QObject::connect(&t, &ValueTable::leavingRefused, [&] {
            ++asked;
            EXPECT_TRUE(t.holdsRejectedText()) << c.name;
            EXPECT_EQ(t.textBeforeEditing(), "1,8") << c.name;
            if (c.givesUp)
                t.cancelEditing();
        });
        c.leave(t);
        EXPECT_EQ(asked, 1) << c.name;
        EXPECT_EQ(t.activeRow(), c.row) << c.name;
        EXPECT_EQ(t.cellText(2, 1), QString::fromLatin1(c.left)) << c.name;
        // One more key shows which cell takes input: row 2 appends, giving "2,O15", while the
        // empty row 3 gets "5".
        type(t, "5");
        EXPECT_EQ(t.cellText(c.row, 1), c.row == 2 ? "2,O15" : "5") << c.name;
    }
}

// A computed column follows its sources, which would replace a typed value:
// typing there writes nothing until its formula is erased.
TEST(ValueTable, AComputedColumnTakesNoTypingUntilItsFormulaIsErased) {
    const struct {
        const char* name;
        std::function<void(ValueTable&)> typing;
    } cases[] = {
        {"a digit", [](ValueTable& t) { type(t, "0.500"); }},
        {"a letter", [](ValueTable& t) { type(t, "x"); }},
        {"Backspace", [](ValueTable& t) { t.keyTyped(u'\b'); }},
        {"F2", [](ValueTable& t) { t.startEditing(); }},
    };
    for (const auto& c : cases) {
        ValueTable t;
        t.setCellText(1, 1, "8,8");
        t.setCellText(1, 2, "0,88");
        // Column 2 is computed from "C2 / 10". markSaved() lets the test check that a refused key
        // leaves nothing unsaved.
        t.setFormula(2, "C2 / 10");
        t.setActiveCell(1, 2);
        t.markSaved();
        QSignalSpy told(&t, &ValueTable::computedColumnTyped);
        c.typing(t);
        EXPECT_EQ(t.cellText(1, 2), "0,88") << c.name;
        EXPECT_FALSE(t.editing()) << c.name;
        // Several keystrokes may each raise the signal, so only at least one is required, and the
        // last carries column 2.
        ASSERT_GE(told.count(), 1) << c.name;
        EXPECT_EQ(told.last().at(0).toInt(), 2) << c.name;
        EXPECT_FALSE(t.hasUnsavedValues()) << c.name;
    }
    ValueTable t;
    t.setFormula(2, "C2 / 10");
    t.setActiveCell(1, 2);
    // Clearing the formula with a null string makes the column typeable again: "0.5" is stored as
    // "0,5".
    t.setFormula(2, QString());
    type(t, "0.5");
    EXPECT_EQ(t.cellText(1, 2), "0,5");
}

struct RetypeCase {
    const char* name;
    QString format;
    const char* before;  // the cell's value before the typing
    const char* keys;    // typed keys; D is Delete released, F is F2, X is Escape
    const char* left;    // the text once the pupil tried to leave the cell
    bool leaves;         // the cell was left
    bool asks;           // leaving was refused, and the pupil asked
};

// Typing over a filled cell replaces its value, as in every spreadsheet; a
// mistyped text is kept for mending, and Escape gives the old value back.
TEST(ValueTable, TypingOverAFilledCellReplacesItsValue) {
    // Worked cases: with F2 first, "1,8" is kept and "5" is appended, giving "1,85"; without it,
    // the first key replaces "2,00" by "0,49". In "--X", Escape brings back "1,80". In "D--",
    // Delete empties the cell and the "--" typed next is refused.
    const RetypeCase cases[] = {
        {"typed over a value", table::kTwoDecimals, "2,00", "0,49", "0,49", true, false},
        {"typed over a whole number", table::kFreeFormat, "2", "0,49", "0,49", true, false},
        {"F2 edits at the end", table::kFreeFormat, "1,8", "F5", "1,85", true, false},
        {"Backspace empties, then typed", table::kFreeFormat, "1,8", "\b\b2,5", "2,5", true, false},
        {"erased to nothing", table::kFreeFormat, "1,8", "\b", "", true, false},
        {"no number is kept", table::kTwoDecimals, "1,80", "-", "-", false, true},
        {"Escape gives the value back", table::kTwoDecimals, "1,80", "--X", "1,80", true, false},
        {"Escape after F2 and typing", table::kFreeFormat, "1,8", "F99X", "1,8", true, false},
        {"an empty cell keeps the typing", table::kFreeFormat, "", "--3", "--3", false, true},
        {"Delete then mistyped", table::kFreeFormat, "1,8", "D--", "--", false, true},
    };
    for (const auto& c : cases) {
        ValueTable t;
        t.setNumberFormat(c.format);
        t.setCellText(2, 1, QString::fromLatin1(c.before));
        t.setActiveCell(2, 1);
        QSignalSpy asked(&t, &ValueTable::leavingRefused);
        // Decodes the key letters as described in RetypeCase. Every other character is typed.
        for (const char* k = c.keys; *k; ++k) {
            if (*k == 'D')
                t.keyReleased(Qt::Key_Delete);
            else if (*k == 'F')
                t.startEditing();
            else if (*k == 'X')
                t.cancelEditing();
            else
                t.keyTyped(QChar::fromLatin1(*k));
        }
        t.moveActiveCell(3, 1);
        EXPECT_EQ(t.cellText(2, 1), QString::fromLatin1(c.left)) << c.name;
        EXPECT_EQ(t.activeRow(), c.leaves ? 3 : 2) << c.name;
        EXPECT_EQ(asked.count(), c.asks ? 1 : 0) << c.name;
    }
}

TEST(ValueTable, ACommandStillGivesBackTheValueOfAMistypedCell) {
    ValueTable t;
    t.setCellText(1, 0, "1,8");
    // The default active cell (1,0) holds "1,8"; "--" replaces it, and Enter refuses to leave it.
    type(t, "--");
    t.enterPressed();
    EXPECT_EQ(t.activeRow(), 1) << "Enter does not leave a text that is no number";
    EXPECT_TRUE(t.holdsRejectedText());
    QSignalSpy beeps(&t, &ValueTable::typingRejected);
    // Reformatting while a refused text is held restores the value from before the editing and
    // emits typingRejected once.
    t.reformatAll();
    EXPECT_EQ(t.cellText(1, 0), "1,8");
    EXPECT_FALSE(t.holdsRejectedText());
    EXPECT_EQ(beeps.count(), 1);
}

TEST(ValueTable, ValuesWrittenSinceTheLastLoadOrSaveAreUnsaved) {
    ValueTable t;
    EXPECT_FALSE(t.hasUnsavedValues());
    // Titles in row 0 do not count as unsaved values; typed or written data does, until
    // markSaved() or resetTable().
    t.setCellText(0, 1, "T (s)");  // a title is no measurement
    EXPECT_FALSE(t.hasUnsavedValues());
    type(t, "2");
    EXPECT_TRUE(t.hasUnsavedValues());
    t.markSaved();
    EXPECT_FALSE(t.hasUnsavedValues());
    t.setCellText(3, 2, "1,5");
    EXPECT_TRUE(t.hasUnsavedValues());
    t.resetTable();  // nothing left to lose
    EXPECT_FALSE(t.hasUnsavedValues());
}

TEST(ValueTable, EnterLeavesTheCellForTheOneBelow) {
    ValueTable t;
    t.setRowCount(3);
    type(t, "1.5");
    // With rowCount 3, only rows 1 and 2 hold data. After Enter on row 1, typing goes to row 2.
    t.enterPressed();
    type(t, "2e");
    EXPECT_EQ(t.cellText(1, 0), "1,5");
    EXPECT_EQ(t.activeRow(), 2);
    t.enterPressed();  // no number yet: the text stays to be mended
    EXPECT_EQ(t.activeRow(), 2);
    EXPECT_EQ(t.cellText(2, 0), "2E");
    type(t, "3");
    // Enter on the last row moves nothing but still settles "2E3" as "2000", so the next key "4"
    // replaces it instead of appending.
    t.enterPressed();  // the last row: the cell is left where it is
    EXPECT_EQ(t.activeRow(), 2);
    EXPECT_EQ(t.cellText(2, 0), "2000");
    type(t, "4");
    EXPECT_EQ(t.cellText(2, 0), "4");
}

TEST(ValueTable, StayingOnTheSameCellKeepsTheRawText) {
    ValueTable t;
    type(t, "2e");
    // Moving to the cell already active settles nothing: "2E" stays raw.
    t.moveActiveCell(1, 0);
    EXPECT_EQ(t.cellText(1, 0), "2E");
}

TEST(ValueTable, DeleteEmptiesTheActiveCellAndOtherKeysDoNothing) {
    ValueTable t;
    type(t, "42");
    t.keyReleased(Qt::Key_A);
    EXPECT_EQ(t.cellText(1, 0), "42");
    t.keyReleased(Qt::Key_Delete);
    EXPECT_EQ(t.cellText(1, 0), "");
    QSignalSpy spy(&t, &ValueTable::changed);
    t.keyTyped(u'\b');  // Backspace on an empty cell
    EXPECT_EQ(t.cellText(1, 0), "");
    // Backspace on an empty cell changes nothing, so no changed() is emitted.
    EXPECT_EQ(spy.count(), 0);
}

TEST(ValueTable, TitlesAreNeverNormalised) {
    ValueTable t;
    t.setCellText(0, 2, "Longueur");
    // Row 0 holds titles, which neither normaliseCell() nor reformatAll() rewrites.
    t.normaliseCell(0, 2);
    t.reformatAll();
    EXPECT_EQ(t.cellText(0, 2), "Longueur");
}

TEST(ValueTable, ReformatAllRewritesFromTheTexts) {
    ValueTable t;
    t.setCellText(1, 0, "3,14159");
    t.setCellText(2, 2, "1E");  // typed but never left
    t.setNumberFormat(table::kScientificThreeFigures);
    t.reformatAll();
    EXPECT_EQ(t.cellText(1, 0), "3,14E+00");
    // "1E", typed but never left, is no number, so reformatting empties it.
    EXPECT_EQ(t.cellText(2, 2), "");
    t.setNumberFormat(table::kFreeFormat);
    t.reformatAll();
    // Free format reads the text "3,14E+00" as the value 3.14 and writes "3,14".
    EXPECT_EQ(t.cellText(1, 0), "3,14");       // the text is the value
    t.setCellText(3, 4, "0,333333333333333");  // a calculator result
    t.reformatAll();                           // with the same format
    // In free format, the 15-digit result is cut down to "0,3333333".
    EXPECT_EQ(t.cellText(3, 4), "0,3333333");
}

TEST(ValueTable, ResetKeepsOnlyTheNumberFormat) {
    ValueTable t;
    t.setRowCount(50);
    t.setCellText(0, 1, "T");
    t.setCellText(40, 1, "1");
    t.setFormula(1, "C1*2");
    t.setNumberFormat(table::kTwoDecimals);
    t.setActiveCell(40, 3);
    // A reset gives back 11 empty rows, C1 to C5 as titles, no formulas and the active cell (1,0),
    // but keeps the number format.
    t.resetTable();
    EXPECT_EQ(t.rowCount(), 11);
    EXPECT_EQ(t.cellText(0, 1), "C2");
    EXPECT_EQ(t.cellText(1, 1), "");
    EXPECT_EQ(t.formula(1), "");
    EXPECT_EQ(t.numberFormat(), table::kTwoDecimals);
    EXPECT_EQ(t.activeRow(), 1);
    EXPECT_EQ(t.activeColumn(), 0);
}

TEST(ValueTable, RowItemEnablingsFollowTheRowCount) {
    ValueTable t;
    // Two rows are a single data row: a row can still be added, but the last data row cannot be
    // deleted.
    t.setRowCount(2);
    EXPECT_TRUE(t.canInsertRowAbove());
    EXPECT_TRUE(t.canAppendRow());
    EXPECT_FALSE(t.canDeleteActiveRow());
    t.setRowCount(3);
    EXPECT_TRUE(t.canDeleteActiveRow());
    // 101 rows are the limit of 100 data rows, so both insertion and appending are disabled.
    t.setRowCount(101);
    EXPECT_FALSE(t.canInsertRowAbove());
    EXPECT_FALSE(t.canAppendRow());
    EXPECT_TRUE(t.canDeleteActiveRow());
}

TEST(ValueTable, BulkOperationsSignalOnce) {
    ValueTable t;
    for (int r = 1; r < 11; ++r)
        t.setCellText(r, 0, "1,5");
    t.setNumberFormat(table::kTwoDecimals);
    QSignalSpy spy(&t, &ValueTable::changed);
    // Ten cells are reformatted to "1,50" with one changed() signal; a second pass has nothing to
    // change and emits none.
    t.reformatAll();
    EXPECT_EQ(spy.count(), 1);
    t.reformatAll();  // nothing left to change
    EXPECT_EQ(spy.count(), 1);
    {
        // The batch holds changed() back until it is destroyed at the closing brace, then emits it
        // once for both writes.
        ValueTable::UpdateBatch batch(t);
        t.setCellText(1, 1, "2");
        t.setRowCount(20);
        EXPECT_EQ(spy.count(), 1);
    }
    EXPECT_EQ(spy.count(), 2);
}

}  // namespace

namespace {

using Cells = std::vector<ValueTable::Cell>;

// clang-format off
TEST(ValueTable, ReportsTheCellsWhoseTextsChangedOnceEachChangeIsSettled) {
    const struct {
        const char* name;
        std::function<void(ValueTable&)> change;
        // Each inner list is one cellsChanged() signal, with the cells it listed.
        std::vector<Cells> reports;  // one per cellsChanged()
    } cases[] = {
        {"written", [](ValueTable& t) { t.setCellText(2, 1, "5"); }, {{{2, 1}}}},
        {"written again with its text", [](ValueTable& t) { t.setCellText(1, 0, "1"); }, {}},
        {"a title", [](ValueTable& t) { t.setCellText(0, 1, "T (s)"); }, {}},
        {"typed, then left", [](ValueTable& t) { t.setActiveCell(1, 1); type(t, "42"); t.enterPressed(); },
         {{{1, 1}}}},
        {"typed, not yet left", [](ValueTable& t) { t.setActiveCell(1, 1); type(t, "42"); }, {}},
        {"typed, then given up", [](ValueTable& t) { type(t, "7"); t.cancelEditing(); }, {}},
        {"typed over, then the cell moved to", [](ValueTable& t) { type(t, "7"); t.setActiveCell(3, 3); },
         {{{1, 0}}}},
        {"a batch, in the order first written", [](ValueTable& t) {
             ValueTable::UpdateBatch batch(t);
             t.setCellText(3, 2, "1");
             t.setCellText(2, 4, "2");
             t.setCellText(3, 2, "3");
         }, {{{3, 2}, {2, 4}}}},
        {"written and put back in one batch", [](ValueTable& t) {
             ValueTable::UpdateBatch batch(t);
             t.setCellText(1, 0, "9");
             t.setCellText(1, 0, "1");
         }, {}},
        {"rows dropped and added back empty", [](ValueTable& t) {
             ValueTable::UpdateBatch batch(t);
             t.setRowCount(2);
             t.setRowCount(11);
         }, {{{4, 3}}}},
        {"rows dropped", [](ValueTable& t) { t.setRowCount(3); }, {}},
    };
    for (const auto& c : cases) {
        ValueTable t;
        // Rows (1,0) and (4,3) are filled before the receiver is connected, so these writes are
        // not reported.
        t.setCellText(1, 0, "1");
        t.setCellText(4, 3, "4");
        std::vector<Cells> reports;
        QObject::connect(&t, &ValueTable::cellsChanged, [&](const Cells& cells) { reports.push_back(cells); });
        c.change(t);
        EXPECT_EQ(reports, c.reports) << c.name;
    }
}
// clang-format on

// The receivers of cellsChanged() may write into the table: what they write
// comes in the next signal, ahead of changed().
TEST(ValueTable, CellsWrittenOnACellsChangedSignalComeInTheNextOne) {
    ValueTable t;
    std::vector<Cells> reports;
    int changes = 0;
    // Writing (2,0) reports it; the receiver then writes (2,1), which comes in a second report. A
    // column-1 report writes nothing, so the chain stops there, and changed() is counted once for
    // each of the two writes.
    QObject::connect(&t, &ValueTable::cellsChanged, [&](const Cells& cells) {
        reports.push_back(cells);
        if (cells.front().column == 0)
            t.setCellText(cells.front().row, 1, "done");
    });
    QObject::connect(&t, &ValueTable::changed, [&] { ++changes; });
    t.setCellText(2, 0, "1");
    EXPECT_EQ(reports, (std::vector<Cells>{{{2, 0}}, {{2, 1}}}));
    EXPECT_EQ(changes, 2);
}

}  // namespace
