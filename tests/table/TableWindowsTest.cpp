// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "Controls.h"
#include "QtPrinters.h"
#include "support/ScriptedPlatform.h"
#include "table/ArithmeticFillWindow.h"
#include "table/CellNumber.h"
#include "table/NumberFormatWindow.h"
#include "table/RowCountWindow.h"
#include "table/ValueTable.h"
#include "ui/UpDown.h"

namespace {

TEST(RowCountWindow, ShowsTheDataRowsAndSetsTheRowCountOnOk) {
    ValueTable table;
    for (int r = 1; r < 11; ++r)
        table.setCellText(r, 0, QString::number(r));
    RowCountWindow window(table);
    EXPECT_EQ(window.windowTitle(), "Nombre de lignes du tableau");
    // The window is as wide as its instruction text in the window's own font plus 30 pixels, so a
    // longer instruction widens the dialog.
    EXPECT_EQ(window.width(),
              window.fontMetrics().horizontalAdvance(RowCountWindow::kInstruction) + 30);
    // The label shows the number of data rows: ten are filled in rows 1 to 10, so it reads 10
    // while the table's rowCount() is 11 with the title row.
    EXPECT_EQ(control<QLabel>(window, "Label1")->text(), "10");
    EXPECT_EQ(control<QLabel>(window, "Label1")->font().pointSize(), 12);

    control<UpDown>(window, "UpDown1")->setValue(0);  // the up-down keeps to 1..100
    // The label follows the up-down's value after clamping, so a 0 shows as 1 and a 500 as 100.
    EXPECT_EQ(control<QLabel>(window, "Label1")->text(), "1");
    control<UpDown>(window, "UpDown1")->setValue(500);
    EXPECT_EQ(control<QLabel>(window, "Label1")->text(), "100");

    control<UpDown>(window, "UpDown1")->setValue(3);
    // Applying accepts the dialog and sets three data rows plus the title row, giving rowCount 4;
    // row 3 keeps its text "3".
    window.applyRowCount();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(table.rowCount(), 4);
    EXPECT_EQ(table.cellText(3, 0), "3");
    // Growing the table back shows that row 4 was dropped, not hidden: it returns empty.
    table.setRowCount(11);
    EXPECT_EQ(table.cellText(4, 0), "");
}

TEST(RowCountWindow, CancelChangesNothing) {
    ValueTable table;
    RowCountWindow window(table);
    control<UpDown>(window, "UpDown1")->setValue(50);
    // Command2 is the button that rejects; the default table keeps its 11 rows even though the
    // up-down was set to 50.
    control<QPushButton>(window, "Command2")->click();
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_EQ(table.rowCount(), 11);
}

class ArithmeticFillWindowTest : public ::testing::Test {
  protected:
    // The active cell is set before any test runs, so every fill goes into column 1.
    ArithmeticFillWindowTest() { table.setActiveCell(1, 1); }
    // Puts the three texts into the fields Text1_0, Text1_1 and Text1_2, then runs fillColumn()
    // directly, as the window's OK would.
    void fill(const char* a, const char* b, const char* d) {
        control<QLineEdit>(window, "Text1_0")->setText(QString::fromLatin1(a));
        control<QLineEdit>(window, "Text1_1")->setText(QString::fromLatin1(b));
        control<QLineEdit>(window, "Text1_2")->setText(QString::fromLatin1(d));
        window.fillColumn();
    }

    ValueTable table;
    ScriptedPlatform platform;
    // Declared after table and platform so both exist before the window is built with them; the
    // platform records message boxes in its messages list instead of showing them.
    ArithmeticFillWindow window{table, platform};
};

TEST_F(ArithmeticFillWindowTest, TypingKeepsTheTableCharactersAndLeavingNormalises) {
    EXPECT_EQ(window.windowTitle(), "Suite arithmétique");
    // The window is shown and the field focused so that QTest's key events reach the line edit.
    window.show();
    control<QLineEdit>(window, "Text1_0")->setFocus();
    QTest::keyClicks(control<QLineEdit>(window, "Text1_0"), "1.50xE-");
    // While typing, the full stop becomes a comma, the x and the E are dropped and the minus sign
    // is kept.
    EXPECT_EQ(control<QLineEdit>(window, "Text1_0")->text(), "1,50-");
    QTest::keyClick(control<QLineEdit>(window, "Text1_0"), Qt::Key_Backspace);
    EXPECT_EQ(control<QLineEdit>(window, "Text1_0")->text(), "1,50");
    // Normalising rewrites a number in its shortest form, "1,50" to "1,5", and empties a text that
    // is no number, such as "--2".
    window.normaliseField(0);
    EXPECT_EQ(control<QLineEdit>(window, "Text1_0")->text(), "1,5");
    control<QLineEdit>(window, "Text1_1")->setText("--2");
    window.normaliseField(1);
    EXPECT_EQ(control<QLineEdit>(window, "Text1_1")->text(), "");
}

TEST_F(ArithmeticFillWindowTest, FillsTheActiveColumnAndCloses) {
    // Filling from 2 to 30 in steps of 2 gives 15 values in rows 1 to 15, so rowCount becomes 16
    // and row 15 holds "30". Column 0 stays empty because column 1 is active.
    fill("2", "30", "2");
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(table.rowCount(), 16);
    EXPECT_EQ(table.cellText(15, 1), "30");
    EXPECT_EQ(table.cellText(1, 0), "");
}

TEST_F(ArithmeticFillWindowTest, RefusalsShowTheirMessageAndKeepTheWindowOpen) {
    // Shown first so that isVisible() later proves that neither refusal closed the window.
    window.show();
    // The first fill, from 5 down to 1 in steps of 1, is refused as invalid. The second, from 1 to
    // 101, would need 101 data rows against a limit of 100.
    fill("5", "1", "1");
    fill("1", "101", "1");
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0].icon, ui::Icon::Critical);
    EXPECT_EQ(platform.messages[0].title, "Erreur saisie");
    EXPECT_EQ(platform.messages[0].text, "Ces valeurs ne sont pas valides");
    EXPECT_EQ(platform.messages[1].icon, ui::Icon::Critical);
    EXPECT_EQ(platform.messages[1].title, "Dépassement de capacité");
    EXPECT_EQ(platform.messages[1].text, "Le tableau ne peut avoir plus de 100 lignes");
    EXPECT_TRUE(window.isVisible());
    // A refused fill leaves the fields as typed and the table untouched, with 11 rows and cell
    // (1,1) empty.
    EXPECT_EQ(control<QLineEdit>(window, "Text1_1")->text(), "101");
    EXPECT_EQ(table.rowCount(), 11);
    EXPECT_EQ(table.cellText(1, 1), "");
}

TEST(NumberFormatWindow, OpensOnTheTablesPatternAndRewritesOnOk) {
    ValueTable table;
    table.setCellText(1, 0, "3,14159");
    table.setCellText(2, 2, "1E");
    NumberFormatWindow window(table);
    EXPECT_EQ(window.windowTitle(), "Format d'écritue des données dans le tableau");
    EXPECT_EQ(control<QRadioButton>(window, "Option1")->text(),
              "Standard1: 2 chiffres après la virgule");
    EXPECT_EQ(control<QRadioButton>(window, "Option5")->text(),
              "Scientifique2: 4 chiffres significatifs");
    // The table's empty pattern opens the window on Option3.
    EXPECT_TRUE(control<QRadioButton>(window, "Option3")->isChecked());  // the free format
    control<QRadioButton>(window, "Option4")->setChecked(true);
    // Option4 stores the pattern "0.00E+00" and rewrites every cell: "3,14159" becomes "3,14E+00",
    // and "1E", which is no number, is emptied.
    window.applyFormat();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(table.numberFormat(), "0.00E+00");
    EXPECT_EQ(table.cellText(1, 0), "3,14E+00");
    EXPECT_EQ(table.cellText(2, 2), "");

    // A second window reads the stored pattern, so it opens on Option4. Going back to Option3
    // turns "3,14E+00" into "3,14".
    NumberFormatWindow again(table);
    EXPECT_TRUE(control<QRadioButton>(again, "Option4")->isChecked());
    control<QRadioButton>(again, "Option3")->setChecked(true);
    again.applyFormat();
    EXPECT_EQ(table.cellText(1, 0), "3,14");
}

TEST(NumberFormatWindow, AnUnknownPatternSelectsNoOptionAndIsKept) {
    ValueTable table;
    table.setNumberFormat("0.0");
    table.setCellText(1, 0, "2,26");
    NumberFormatWindow window(table);
    // The pattern "0.0" matches none of the five options, so none is checked.
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(control<QRadioButton>(window, QStringLiteral("Option%1").arg(i))->isChecked());
    // Applying with no option checked keeps the pattern and still reformats, rounding "2,26" to
    // one decimal, "2,3".
    window.applyFormat();
    EXPECT_EQ(table.numberFormat(), "0.0");
    EXPECT_EQ(table.cellText(1, 0), "2,3");
}

TEST(NumberFormatWindow, CancelChangesNothing) {
    ValueTable table;
    table.setCellText(1, 0, "abc");
    NumberFormatWindow window(table);
    control<QRadioButton>(window, "Option1")->setChecked(true);
    control<QPushButton>(window, "Command2")->click();
    // Cancelling leaves the pattern empty and "abc" in place, although applying a format would
    // have emptied a cell that is no number.
    EXPECT_EQ(table.numberFormat(), "");
    EXPECT_EQ(table.cellText(1, 0), "abc");
}

TEST(NumberFormatWindow, PaintsTheSpecimenTableOnAWhitePanelWithAShadow) {
    ValueTable table;
    NumberFormatWindow window(table);
    // The pixels are probed at fixed coordinates, which hold only while the window's layout keeps
    // the panel and heading in place. The shadow is the grey (96, 96, 96).
    const QImage image = window.grab().toImage();
    EXPECT_EQ(image.pixelColor(258, 100), QColor(Qt::white));   // left margin of the panel
    EXPECT_EQ(image.pixelColor(552, 100), QColor(96, 96, 96));  // shadow right of it
    EXPECT_NE(image.pixelColor(258, 14), QColor(Qt::white));    // the heading band
    EXPECT_NE(image.pixelColor(240, 100), QColor(Qt::white));   // left of the panel
}

}  // namespace
