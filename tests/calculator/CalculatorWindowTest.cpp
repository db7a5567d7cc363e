// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "Controls.h"
#include "ScriptedPlatform.h"
#include "app/LessonApplication.h"
#include "app/MainWindow.h"
#include "calculator/CalculatorBackground.h"
#include "calculator/CalculatorWindow.h"
#include "table/ValueTable.h"

using calculator::Key;

namespace {

// Each test gets a fresh platform, table and calculator state, so counts of beeps and messages
// start at zero.
class CalculatorTest : public testing::Test {
  protected:
    // The French locale makes numbers written into the table use a decimal comma, which several
    // expectations below depend on.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    // The default locale is global, so it is put back to C so that tests run later are not
    // affected.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // The scripted platform records beeps and message boxes, and calls onModal when a dialog is
    // run modally, instead of showing anything.
    ScriptedPlatform platform;
    ValueTable table;
    // The state holds what outlives one calculator window: the memory, the last answer and the
    // status of the last evaluation.
    CalculatorState state;
};

// The calculator's display is the line edit named "z1".
QString display(const CalculatorWindow& machine) {
    return control<QLineEdit>(machine, "z1")->text();
}

// Presses each key's button in the order given, as a user clicking the keypad would.
void click(CalculatorWindow& machine, std::initializer_list<Key> keys) {
    for (Key key : keys)
        machine.button(key)->click();
}

// The window is built but not shown; captions and tooltips are set when it is constructed.
TEST_F(CalculatorTest, KeysCarryTheirCaptionsAndTooltips) {
    CalculatorWindow machine(state, table, platform);
    struct Expected {
        Key key;
        const char* caption;
        const char* tooltip;
    };
    // An '&' in a caption marks the mnemonic letter, as in Qt's button text, and is part of the
    // text compared. An empty tooltip means that key has none.
    const Expected expected[] = {
        {Key::Exponent, "EXP", "x 10ª"},
        {Key::Tera, "T", "Téra"},
        {Key::Micro, "µ", "micro"},
        {Key::Pi, "π", "3.1415927"},
        {Key::Sine, "&SIN", "Sinus"},
        {Key::InverseTangent, "INV T&AN", "Inverse tangente"},
        {Key::NaturalLog, "l&n", ""},
        {Key::SquareRoot, "√", "Racine carré"},
        {Key::Reciprocal, "1/x", ""},
        {Key::LastAnswer, "ANS", "Dernière réponse"},
        {Key::Erase, "←", "Effacer dernier caractère"},
        {Key::ClearAll, "AC", "Tout effacer"},
        {Key::MemoryAdd, "M+", "Ajouter à la méoire"},
        {Key::MemorySubtract, "M-", "Soustraire à la mémoire"},
        {Key::MemoryRecall, "RM", "Rappel mémoire"},
        {Key::MemoryClear, "CM", "Effacer la mémoire"},
        {Key::Column3, "C3", ""},
    };
    for (const Expected& e : expected) {
        QPushButton* button = machine.button(e.key);
        ASSERT_NE(button, nullptr) << e.caption;
        EXPECT_EQ(button->text(), QString::fromUtf8(e.caption));
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(e.tooltip));
    }
    EXPECT_EQ(control<QPushButton>(machine, "EXE")->toolTip(), "Calculer");
    // These keys show a picture instead of a caption, so each needs an accessible name for screen
    // readers.
    for (Key picture : {Key::Exponential, Key::PowerOfTen, Key::Power, Key::Square}) {
        EXPECT_FALSE(machine.button(picture)->icon().isNull());
        EXPECT_FALSE(machine.button(picture)->accessibleName().isEmpty());
    }
    // The column keys use a custom bitmap cursor rather than one of Qt's standard shapes.
    EXPECT_EQ(machine.button(Key::Column1)->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(control<QRadioButton>(machine, "degrees")->text(), "Degrés");
    EXPECT_EQ(control<QRadioButton>(machine, "radians")->text(), "Radians");
    EXPECT_EQ(control<QRadioButton>(machine, "scientific")->text(), "Scientifique");
    EXPECT_EQ(control<QRadioButton>(machine, "standard")->text(), "Standard");
    // Degrees and Standard are the options checked when a window opens.
    EXPECT_TRUE(control<QRadioButton>(machine, "degrees")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(machine, "standard")->isChecked());
}

TEST_F(CalculatorTest, TypedKeysGoToTheKeypadNotIntoTheDisplay) {
    CalculatorWindow machine(state, table, platform);
    machine.show();
    // Keystrokes in the display go through the keypad. The French comma becomes a point, operators
    // get spaces around them, and x has no key, so it is refused with a beep.
    QTest::keyClicks(control<QLineEdit>(machine, "z1"),
                     "1,5+x3");  // the comma of a French keyboard is the point
    EXPECT_EQ(display(machine), "1.5 + 3");
    // The cursor is at 7, the end of the seven characters of "1.5 + 3".
    EXPECT_EQ(control<QLineEdit>(machine, "z1")->cursorPosition(), 7);
    EXPECT_EQ(platform.beeps, 1);  // x has no key
    // A key that produces a character with no key on the keypad beeps, just as x did.
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"));
    QCoreApplication::sendEvent(control<QLineEdit>(machine, "z1"), &accented);
    EXPECT_EQ(platform.beeps, 2);
    // Shift produces no text, so it is ignored rather than refused.
    QTest::keyClick(control<QLineEdit>(machine, "z1"), Qt::Key_Shift);  // no character, no beep
    EXPECT_EQ(platform.beeps, 2);
    machine.button(Key::ClearAll)->click();
    QTest::keyClicks(control<QLineEdit>(machine, "z1"), "2+3");
    // Return computes like EXE. The result is shown with a leading space.
    QTest::keyClick(control<QLineEdit>(machine, "z1"), Qt::Key_Return);
    EXPECT_EQ(display(machine), " 5");
    // After a result, an operator continues from that result, so "*2" gives "5 * 2". The Backspace
    // then removes the "^".
    QTest::keyClicks(control<QLineEdit>(machine, "z1"), "*2^");
    QTest::keyClick(control<QLineEdit>(machine, "z1"), Qt::Key_Backspace);
    EXPECT_EQ(display(machine), "5 * 2");
    // Ctrl+V does not paste into the display; the expression is unchanged.
    QTest::keyClick(control<QLineEdit>(machine, "z1"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(display(machine), "5 * 2");
}

TEST_F(CalculatorTest, FailureShowsTheMessageWithABeepAndKeepsTheExpression) {
    CalculatorWindow machine(state, table, platform);
    // "2 +" lacks its right operand, so EXE fails.
    click(machine, {Key::Digit2, Key::Plus});
    control<QPushButton>(machine, "EXE")->click();
    EXPECT_EQ(display(machine), "Calcul impossible");
    EXPECT_EQ(platform.beeps, 1);
    // The message replaced the display, but the expression was kept behind it: Erase removes the
    // trailing "+" and leaves "2".
    machine.button(Key::Erase)->click();
    EXPECT_EQ(display(machine), "2");
}

TEST_F(CalculatorTest, ScientificOptionUnderAFrenchLocale) {
    CalculatorWindow machine(state, table, platform);
    click(machine, {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5});
    control<QPushButton>(machine, "EXE")->click();
    // Switching to scientific redisplays the last result, 12345, as 1.2345E+04. The display keeps
    // the point even under the French locale.
    control<QRadioButton>(machine, "scientific")->click();
    EXPECT_EQ(display(machine), "1.2345E+04");
    control<QRadioButton>(machine, "radians")->click();
    // In radians, the inverse sine of 1 is pi over 2, shown as 1.5707963E+00 in scientific mode.
    click(machine, {Key::InverseSine, Key::Digit1});
    control<QPushButton>(machine, "EXE")->click();
    EXPECT_EQ(display(machine), "1.5707963E+00");
}

TEST_F(CalculatorTest, FreeCalculatorFromTheMainWindow) {
    // The whole program is built on the scripted platform, so the calculator, run modally, reaches
    // onModal instead of blocking.
    LessonApplication program(platform);
    MainWindow& window = program.window();
    program.lesson().table().setCellText(1, 0, QStringLiteral("1"));
    int openings = 0;
    // The checks run while each dialog is open. Every opening starts with an empty display and the
    // free-calculator layout (top 16, height 89), unlike column mode.
    platform.onModal = [&](QDialog& dialog) {
        auto& machine = dynamic_cast<CalculatorWindow&>(dialog);
        ++openings;
        EXPECT_EQ(machine.windowTitle(), "Machine à calculer");
        EXPECT_FALSE(machine.columnMode());
        EXPECT_EQ(control<QLineEdit>(machine, "z1")->geometry().top(), 16);
        EXPECT_EQ(control<QLineEdit>(machine, "z1")->height(), 89);
        EXPECT_EQ(display(machine), "");
        if (openings == 1) {
            click(machine, {Key::Digit6, Key::Times, Key::Digit7});
            control<QPushButton>(machine, "EXE")->click();
            // 6 × 7 = 42 is added to the memory, which belongs to the lesson's calculator state
            // and so outlives this window.
            machine.button(Key::MemoryAdd)->click();
        } else {
            click(machine, {Key::LastAnswer, Key::Plus, Key::MemoryRecall});
            // On the second opening both the last answer and the memory recall still hold 42.
            EXPECT_EQ(display(machine), "42 + 42");
        }
    };
    // Command8 is clicked twice, one opening per click.
    window.findChild<QToolButton*>("Command8")->click();
    window.findChild<QToolButton*>("Command8")->click();
    EXPECT_EQ(openings, 2);
    EXPECT_EQ(program.lesson().calculator().memory, 42);
    // The free calculator stores no formula for any column.
    EXPECT_EQ(program.lesson().table().formula(0), "");
}

// Row 0 is not a data row; the values sit in rows 1 and 3 of C1, and row 2 is blank.
TEST_F(CalculatorTest, ColumnComputationFillsTheColumnAndReportsTheEmptyRows) {
    table.setRowCount(4);
    table.setCellText(1, 0, "1");
    table.setCellText(3, 0, "3");
    table.setActiveCell(1, 1);
    CalculatorWindow machine(state, table, platform);
    // Column index 1 is shown as C2. Column mode moves the display up to top 8 with height 81.
    machine.useForColumn(1);
    EXPECT_EQ(machine.windowTitle(), "Calculer: C2 =");
    EXPECT_TRUE(machine.columnMode());
    EXPECT_EQ(control<QLineEdit>(machine, "z1")->geometry().top(), 8);
    EXPECT_EQ(control<QLineEdit>(machine, "z1")->height(), 81);
    EXPECT_TRUE(control<QPushButton>(machine, "Command6_0")->isEnabled());
    // The key of the column being computed is disabled, so a formula cannot refer to its own
    // column.
    EXPECT_FALSE(control<QPushButton>(machine, "Command6_1")->isEnabled());

    machine.show();
    click(machine, {Key::Column1, Key::Times, Key::Digit2});
    EXPECT_EQ(display(machine), "C1 * 2");
    control<QPushButton>(machine, "EXE")->click();
    // The formula is stored with the column, and each row with a value gets C1 × 2: 1 gives 2, 3
    // gives 6.
    EXPECT_EQ(table.formula(1), "C1 * 2");
    EXPECT_EQ(table.cellText(1, 1), "2");
    // The blank row stays blank and is only reported in an Information message, not treated as an
    // error.
    EXPECT_EQ(table.cellText(2, 1), "");
    EXPECT_EQ(table.cellText(3, 1), "6");
    // A row with no values is no failure: it is only mentioned.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, ui::Icon::Information);
    EXPECT_EQ(platform.messages[0].title, "Calcul terminé");
    EXPECT_EQ(platform.messages[0].text, "Une ligne sans valeur est restée vide.");
    // A successful column computation accepts the dialog and hides it.
    EXPECT_EQ(machine.result(), QDialog::Accepted);
    EXPECT_FALSE(machine.isVisible());
}

// Five measured rows out of ten, one mistyped: only that one is a failure.
TEST_F(CalculatorTest, AColumnComputationNamesTheRowsThatHeldDataAndFailed) {
    // The periods go in C2, rows 1 to 5. "9.O" ends in a letter, so that row cannot be read as a
    // number.
    const char* periods[] = {"8,88", "9", "9.O", "8,9", "9,2"};
    for (int r = 0; r < 5; ++r)
        table.setCellText(r + 1, 1, QString::fromLatin1(periods[r]));
    CalculatorWindow machine(state, table, platform);
    // Column index 2 is C3. The table's other five rows have no values, which gives the count of
    // five empty rows.
    machine.useForColumn(2);
    machine.show();
    QTest::keyClicks(control<QLineEdit>(machine, "z1"), "c2/10");
    QTest::keyClick(control<QLineEdit>(machine, "z1"), Qt::Key_Return);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, ui::Icon::Critical);
    EXPECT_EQ(platform.messages[0].text,
              "Une valeur n'a pas été calculée (ligne 3). 5 lignes sans valeurs sont restées "
              "vides.");
    // 8,88 / 10 is written back as 0,888, with the decimal comma.
    EXPECT_EQ(table.cellText(1, 2), "0,888");
}

// The column calculator says what is wrong with a formula as the free
// calculator does, and keeps the formula in its display to be mended.
TEST_F(CalculatorTest, ABadlyWrittenColumnFormulaStaysOpenForCorrection) {
    const struct {
        const char* name;
        const char* typed;
        const char* kept;  // the display afterwards
        const char* reason;
    } cases[] = {
        {"two operators", "c1**2", "C1 *  * 2",
         "Erreur saisie: incompréhension sur opérateurs: ^ * / + -"},
        {"parenthesis open before a number", "c2/(10", "C2 / (10",
         "Erreur saisie: revoir les parenthèses"},
        {"parenthesis open before a reference", "(c1", "(C1",
         "Erreur saisie: revoir les parenthèses"},
    };
    for (const auto& c : cases) {
        // A fresh platform and table for each case keep the beep and message counts per case.
        ScriptedPlatform scripted;
        ValueTable measured;
        measured.setCellText(1, 0, "1");
        measured.setCellText(1, 1, "5");
        // The formula already stored for column 4 must survive a faulty one.
        measured.setFormula(4, QStringLiteral("C1 + 4"));
        CalculatorWindow machine(state, measured, scripted);
        machine.useForColumn(4);
        machine.show();
        QTest::keyClicks(control<QLineEdit>(machine, "z1"), QString::fromLatin1(c.typed));
        QTest::keyClick(control<QLineEdit>(machine, "z1"), Qt::Key_Return);
        // On a syntax fault the window stays open, beeps once, shows a Critical message, and
        // leaves the column's formula and cells untouched.
        EXPECT_TRUE(machine.isVisible()) << c.name;
        EXPECT_EQ(display(machine), QString::fromUtf8(c.kept)) << c.name;
        // The keypad's expression matches the display, so the text that remains can be edited.
        EXPECT_EQ(machine.keypad().expression(), c.kept) << c.name;
        EXPECT_EQ(scripted.beeps, 1) << c.name;
        ASSERT_EQ(scripted.messages.size(), 1u) << c.name;
        EXPECT_EQ(scripted.messages[0].icon, ui::Icon::Critical) << c.name;
        EXPECT_EQ(scripted.messages[0].text, QString::fromUtf8(c.reason)) << c.name;
        EXPECT_EQ(measured.formula(4), "C1 + 4") << c.name;
        EXPECT_EQ(measured.cellText(1, 4), "") << c.name;
        // Mended where it stands.
        QTest::keyClick(control<QLineEdit>(machine, "z1"), Qt::Key_Backspace);
        QString mended = QString::fromUtf8(c.kept);
        mended.chop(1);
        EXPECT_EQ(display(machine), mended) << c.name;
    }
}

TEST_F(CalculatorTest, AFormulaTypedLetterByLetterComputesTheColumn) {
    table.setRowCount(3);
    table.setCellText(1, 1, "2,5");
    table.setCellText(2, 1, "4");
    CalculatorWindow machine(state, table, platform);
    machine.useForColumn(2);
    machine.show();
    QTest::keyClicks(control<QLineEdit>(machine, "z1"), "C2 / 1");
    // The "c" is accepted while it waits for a column number, but 3 would name the target column
    // C3, whose key is disabled, so that key beeps.
    QTest::keyClicks(control<QLineEdit>(machine, "z1"), "c3");  // the column's own key is disabled
    EXPECT_EQ(platform.beeps, 1);
    QTest::keyClick(control<QLineEdit>(machine, "z1"),
                    Qt::Key_Backspace);  // takes the waiting "c" back
    QTest::keyClicks(control<QLineEdit>(machine, "z1"), "0");
    EXPECT_EQ(display(machine), "C2 / 10");
    // 2,5 / 10 gives 0,25 and 4 / 10 gives 0,4, with the French comma.
    QTest::keyClick(control<QLineEdit>(machine, "z1"), Qt::Key_Return);
    EXPECT_EQ(table.formula(2), "C2 / 10");
    EXPECT_EQ(table.cellText(1, 2), "0,25");
    EXPECT_EQ(table.cellText(2, 2), "0,4");
    EXPECT_EQ(machine.result(), QDialog::Accepted);
}

TEST_F(CalculatorTest, TheFreeCalculatorHasNoColumnKeyToType) {
    CalculatorWindow machine(state, table, platform);
    machine.useAsCalculator();
    machine.show();
    // The free calculator has no column keys: "c1" adds nothing to the expression and gives a
    // single beep.
    QTest::keyClicks(control<QLineEdit>(machine, "z1"), "c1");
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(machine.keypad().expression(), "");
    // "\b" is a Backspace. pi typed after 2 is joined by an inserted " * ", and the pi key enters
    // 15 digits although its tooltip shows 8.
    QTest::keyClicks(control<QLineEdit>(machine, "z1"), "\b2pi");
    EXPECT_EQ(display(machine), "2 * 3.14159265358979");
}

TEST_F(CalculatorTest, AColumnFormulaThatComputesNoRowStaysOpenAndChangesNothing) {
    table.setCellText(1, 0, "1");
    table.setCellText(1, 1, "5");
    table.setFormula(1, QStringLiteral("C1 + 4"));
    CalculatorWindow machine(state, table, platform);
    machine.useForColumn(1);
    machine.show();
    // Row 1 is the only row with values, and C1 - C1 is zero there, so no row is computed.
    QTest::keyClicks(control<QLineEdit>(machine, "z1"), "1/(C1-C1)");
    control<QPushButton>(machine, "EXE")->click();
    EXPECT_TRUE(machine.isVisible());
    EXPECT_EQ(display(machine), "1 / (C1 - C1)");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Calcul impossible");
    // When no row is computed, both the stored formula and the old cell values stay as they were.
    EXPECT_EQ(table.formula(1), "C1 + 4");
    EXPECT_EQ(table.cellText(1, 1), "5");

    // Every cell it uses is empty: the window says so and keeps the text.
    machine.button(Key::ClearAll)->click();
    // C4 is blank on every row, so nothing is evaluated at all, and the window reports that with
    // its own message.
    QTest::keyClicks(control<QLineEdit>(machine, "z1"), "C4*2");
    control<QPushButton>(machine, "EXE")->click();
    EXPECT_TRUE(machine.isVisible());
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1].text, CalculatorWindow::kNoRowComputed);
    EXPECT_EQ(display(machine), "C4 * 2");
    EXPECT_EQ(table.cellText(1, 1), "5");
}

TEST_F(CalculatorTest, RecalculeLoadsTheStoredFormula) {
    table.setFormula(2, QStringLiteral("C1 + 1"));
    CalculatorWindow machine(state, table, platform);
    machine.useForColumn(2);
    // recompute takes the formula stored for the column into both the display and the keypad.
    machine.recompute();
    EXPECT_EQ(display(machine), "C1 + 1");
    EXPECT_EQ(machine.keypad().expression(), "C1 + 1");
}

TEST_F(CalculatorTest, BackgroundRampAndOutlines) {
    const QImage image = machineBackground();
    // Ramp: b = 200 - i / 2 rounded half to even, colour (b, b + 50, b + 50).
    EXPECT_EQ(image.pixelColor(0, 200), QColor(200, 250, 250));
    // Worked ramp: at x = 3, b = 200 - 1.5 = 198.5, which rounds to the even 198. At x = 5, 197.5
    // also gives 198. At x = 301, 49.5 gives 50.
    EXPECT_EQ(image.pixelColor(3, 200), QColor(198, 248, 248));  // 198.5 gives 198
    EXPECT_EQ(image.pixelColor(5, 200), QColor(198, 248, 248));  // 197.5 gives 198
    EXPECT_EQ(image.pixelColor(301, 430), QColor(50, 100, 100));
    // The other points check the white and black outlines and the dark cyan frame drawn over the
    // ramp.
    EXPECT_EQ(image.pixelColor(299, 200), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(150, 428), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(150, 1), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(1, 427), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(206, 350), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(150, 421), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(81, 350), QColor(Qt::darkCyan));
    EXPECT_EQ(image.pixelColor(205, 300), QColor(Qt::darkCyan));
    EXPECT_EQ(image.pixelColor(150, 289), QColor(Qt::darkCyan));
    EXPECT_EQ(image.pixelColor(82, 300), QColor(Qt::white));

    ValueTable table;
    CalculatorState state;
    ScriptedPlatform platform;
    CalculatorWindow machine(state, table, platform);
    // The window paints this background: at x = 4 the ramp gives 200 - 2 = 198.
    EXPECT_EQ(machine.grab().toImage().pixelColor(4, 140), QColor(198, 248, 248));
}

}  // namespace
