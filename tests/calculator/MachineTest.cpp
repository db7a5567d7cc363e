/*
 * Exercises the calculator dialog `Machine` against a fixture that owns the `CalculatorState`,
 * `ValueTable` and `ScriptedPlatform` it is built on. The fixture switches the default locale to
 * French for each test, so captions, tooltips and typed decimal commas follow French rules. The
 * tests cover captions and tooltips, keyboard routing into the keypad, failed calculations, the
 * scientific display, opening from the main window twice, filling a table column from a formula,
 * reloading a stored formula and the painted background. Each test drives the dialog through its
 * buttons or simulated keystrokes and reads back the display text, the table cells and what the
 * platform recorded.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "ScriptedPlatform.h"
#include "app/feuilleP.h"
#include "calculator/Machine.h"
#include "calculator/MachineBackground.h"
#include "table/ValueTable.h"

using calc::Key;

namespace {

class MachineTest : public testing::Test {
  protected:
    // The French default must be in place before a `Machine` is built; `TearDown` puts back the C
    // locale so later tests are not affected.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Each `Machine` holds these three objects, so they must outlive every dialog a test builds.
    ScriptedPlatform platform;
    ValueTable table;
    CalculatorState state;
};

// `z1` is the line edit that shows both the expression being typed and the result.
QString display(const Machine& machine) {
    return machine.z1->text();
}

// Presses the buttons in the given order, as a user would; this relies on `button` returning a
// button for each key passed.
void click(Machine& machine, std::initializer_list<Key> keys) {
    for (Key key : keys)
        machine.button(key)->click();
}

TEST_F(MachineTest, KeysCarryTheirCaptionsAndTooltips) {
    Machine machine(state, table, platform);
    struct Expected {
        Key key;
        const char* caption;
        const char* tooltip;
    };
    // An empty tooltip here means the button must carry no tooltip at all; an `&` in a caption is
    // the Qt mnemonic marker and is part of the expected text.
    const Expected expected[] = {
        {Key::BtoEXP, "EXP", "x 10ª"},
        {Key::tera, "T", "Téra"},
        {Key::micro, "µ", "micro"},
        {Key::pi, "π", "3.1415927"},
        {Key::bsin, "&SIN", "Sinus"},
        {Key::Btoncommande3, "INV T&AN", "Inverse tangente"},
        {Key::Bln, "l&n", ""},
        {Key::racine, "√", "Racine carré"},
        {Key::Command5, "1/x", ""},
        {Key::ANS, "ANS", "Dernière réponse"},
        {Key::EFFACE, "←", "Effacer dernier caractère"},
        {Key::RAZ, "AC", "Tout effacer"},
        {Key::Command1, "M+", "Ajouter à la méoire"},
        {Key::Command2, "M-", "Soustraire à la mémoire"},
        {Key::Command3, "RM", "Rappel mémoire"},
        {Key::Command4, "CM", "Effacer la mémoire"},
        {Key::Command6_2, "C3", ""},
    };
    // The `ASSERT` stops on a missing key before it is dereferenced, and the caption streamed
    // after it names the failing entry.
    for (const Expected& e : expected) {
        QPushButton* button = machine.button(e.key);
        ASSERT_NE(button, nullptr) << e.caption;
        EXPECT_EQ(button->text(), QString::fromUtf8(e.caption));
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(e.tooltip));
    }
    EXPECT_EQ(machine.EXE->toolTip(), "Calculer");
    // These keys show a picture instead of a caption, so the test checks for an icon and an
    // accessible name.
    for (Key picture : {Key::Bexp, Key::B10x, Key::puissance, Key::btcarre}) {
        EXPECT_FALSE(machine.button(picture)->icon().isNull());
        EXPECT_FALSE(machine.button(picture)->accessibleName().isEmpty());
    }
    EXPECT_EQ(machine.button(Key::Command6_0)->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(machine.angle[0]->text(), "Degrés");
    EXPECT_EQ(machine.angle[1]->text(), "Radians");
    EXPECT_EQ(machine.C[0]->text(), "Scientifique");
    EXPECT_EQ(machine.C[1]->text(), "Standard");
    // Degrees and Standard are the modes checked when a dialog is first built.
    EXPECT_TRUE(machine.angle[0]->isChecked());
    EXPECT_TRUE(machine.C[1]->isChecked());
}

TEST_F(MachineTest, TypedKeysGoToTheKeypadNotIntoTheDisplay) {
    Machine machine(state, table, platform);
    machine.show();
    // Typed characters are turned into keypad presses rather than inserted as raw text: here the
    // comma and the `x` leave no trace, and the operator gets spaces around it.
    QTest::keyClicks(machine.z1, "2,+x3");
    EXPECT_EQ(display(machine), "2 + 3");
    // 5 is the length of "2 + 3", so the cursor is at the end.
    EXPECT_EQ(machine.z1->cursorPosition(), 5);
    // Return acts like `EXE`; the result text starts with a space.
    QTest::keyClick(machine.z1, Qt::Key_Return);
    EXPECT_EQ(display(machine), " 5");
    // An operator typed after a result continues from that result. Backspace then removes the `^`
    // through the keypad, and Ctrl+V pastes nothing into the display.
    QTest::keyClicks(machine.z1, "*2^");
    QTest::keyClick(machine.z1, Qt::Key_Backspace);
    EXPECT_EQ(display(machine), "5 * 2");
    QTest::keyClick(machine.z1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(display(machine), "5 * 2");
}

// "2 +" cannot be evaluated. The display shows the message, the platform counts one beep, and
// `EFFACE` goes back to the kept expression minus its last token.
TEST_F(MachineTest, FailureShowsTheMessageWithABeepAndKeepsTheExpression) {
    Machine machine(state, table, platform);
    click(machine, {Key::B2, Key::plus});
    machine.EXE->click();
    EXPECT_EQ(display(machine), "Calcul impossible");
    EXPECT_EQ(platform.beeps, 1);
    machine.button(Key::EFFACE)->click();
    EXPECT_EQ(display(machine), "2");
}

TEST_F(MachineTest, ScientificOptionUnderAFrenchLocale) {
    Machine machine(state, table, platform);
    click(machine, {Key::B1, Key::B2, Key::B3, Key::B4, Key::B5});
    machine.EXE->click();
    machine.C[0]->click();
    // 12345 is shown as a mantissa with a decimal point and a signed two-digit exponent, even
    // under the French locale.
    EXPECT_EQ(display(machine), "1.2345E+04");
    machine.angle[1]->click();
    click(machine, {Key::invsin, Key::B1});
    machine.EXE->click();
    // In radians, the inverse sine of 1 is π/2, shown with eight significant digits.
    EXPECT_EQ(display(machine), "1.5707963E+00");
}

TEST_F(MachineTest, FreeCalculatorFromTheMainWindow) {
    feuilleP window(platform);
    window.table.setCellText(1, 0, QStringLiteral("1"));
    int openings = 0;
    // Replacing `showModal` makes each opening run this lambda synchronously instead of an event
    // loop, so one test can script both openings.
    window.showModal = [&](QDialog& dialog) {
        auto& machine = dynamic_cast<Machine&>(dialog);
        ++openings;
        EXPECT_EQ(machine.windowTitle(), "Machine à calculer");
        EXPECT_FALSE(machine.columnMode());
        EXPECT_EQ(machine.z1->geometry().top(), 16);
        EXPECT_EQ(machine.z1->height(), 89);
        EXPECT_EQ(display(machine), "");
        if (openings == 1) {
            // The first opening computes 6 × 7 = 42 and adds it to memory with M+.
            click(machine, {Key::B6, Key::multip, Key::B7});
            machine.EXE->click();
            machine.button(Key::Command1)->click();
        } else {
            // The second opening finds both the last answer and the memory at 42, so they outlive
            // the dialog in `window.calculator`.
            click(machine, {Key::ANS, Key::plus, Key::Command3});
            EXPECT_EQ(display(machine), "42 + 42");
        }
    };
    window.Command8->click();
    window.Command8->click();
    EXPECT_EQ(openings, 2);
    EXPECT_EQ(window.calculator.memory, 42);
    // The free calculator leaves column 0's formula untouched.
    EXPECT_EQ(window.table.formula(0), "");
}

TEST_F(MachineTest, ColumnComputationFillsTheColumnAndReportsTheEmptyRows) {
    // Row 0 holds the titles. Column 0 gets 1 in row 1 and 3 in row 3, and row 2 is left empty to
    // produce a failed value.
    table.setRowCount(4);
    table.setCellText(1, 0, "1");
    table.setCellText(3, 0, "3");
    table.setActiveCell(1, 1);
    Machine machine(state, table, platform);
    machine.useForColumn(1);
    // Column index 1 is shown as "C2", counting from one.
    EXPECT_EQ(machine.windowTitle(), "Calculer: C2 =");
    EXPECT_TRUE(machine.columnMode());
    // Column mode lays out the display higher and shorter than the free calculator does.
    EXPECT_EQ(machine.z1->geometry().top(), 8);
    EXPECT_EQ(machine.z1->height(), 81);
    EXPECT_TRUE(machine.Command6[0]->isEnabled());
    EXPECT_FALSE(machine.Command6[1]->isEnabled());

    machine.show();
    click(machine, {Key::Command6_0, Key::multip, Key::B2});
    EXPECT_EQ(display(machine), "C1 * 2");
    // `EXE` stores the formula for column 1 and evaluates it row by row: 1 × 2 = 2, the empty row
    // stays empty, and 3 × 2 = 6. The one empty row produces a single critical message, then the
    // dialog accepts and hides.
    machine.EXE->click();
    EXPECT_EQ(table.formula(1), "C1 * 2");
    EXPECT_EQ(table.cellText(1, 1), "2");
    EXPECT_EQ(table.cellText(2, 1), "");
    EXPECT_EQ(table.cellText(3, 1), "6");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, ui::Icon::Critical);
    EXPECT_EQ(platform.messages[0].title, "Calcul terminé");
    EXPECT_EQ(platform.messages[0].text, "Une valeur n'a pas été calculée.");
    EXPECT_EQ(machine.result(), QDialog::Accepted);
    EXPECT_FALSE(machine.isVisible());
}

TEST_F(MachineTest, RecalculeLoadsTheStoredFormula) {
    table.setFormula(2, QStringLiteral("C1 + 1"));
    Machine machine(state, table, platform);
    machine.useForColumn(2);
    // `recalcule` puts column 2's stored formula into both the display and the keypad's own
    // expression, so later keys build on it.
    machine.recalcule();
    EXPECT_EQ(display(machine), "C1 + 1");
    EXPECT_EQ(machine.keypad().expression(), "C1 + 1");
}

TEST_F(MachineTest, BackgroundRampAndOutlines) {
    const QImage image = machineBackground();
    // Ramp: b = 200 - i / 2 rounded half to even, colour (b, b + 50, b + 50).
    EXPECT_EQ(image.pixelColor(0, 200), QColor(200, 250, 250));
    EXPECT_EQ(image.pixelColor(3, 200), QColor(198, 248, 248));  // 198.5 gives 198
    // At x = 301 the same formula gives 200 − 150.5 = 49.5, and rounding half to even gives the 50
    // checked next.
    EXPECT_EQ(image.pixelColor(5, 200), QColor(198, 248, 248));  // 197.5 gives 198
    EXPECT_EQ(image.pixelColor(301, 430), QColor(50, 100, 100));
    // The remaining points sit on the white, black and dark cyan outlines drawn over the ramp.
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
    Machine machine(state, table, platform);
    // Grabbing the dialog shows the ramp colour at (4, 140), so the dialog paints this image as
    // its background.
    EXPECT_EQ(machine.grab().toImage().pixelColor(4, 140), QColor(198, 248, 248));
}

}  // namespace
