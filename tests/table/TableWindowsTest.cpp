// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "QtPrinters.h"
#include "support/ScriptedPlatform.h"
#include "table/CellNumber.h"
#include "table/Formatdonnees.h"
#include "table/ValueTable.h"
#include "table/arith.h"
#include "table/fnblignes.h"
#include "ui/UpDown.h"

namespace {

TEST(fnblignes, ShowsTheDataRowsAndSetsTheRowCountOnOk) {
    ValueTable table;
    for (int r = 1; r < 11; ++r)
        table.setCellText(r, 0, QString::number(r));
    fnblignes window(table);
    EXPECT_EQ(window.windowTitle(), "Nombre de lignes du tableau");
    EXPECT_EQ(window.width(), window.fontMetrics().horizontalAdvance(fnblignes::kLine1) + 30);
    EXPECT_EQ(window.Label1->text(), "10");
    EXPECT_EQ(window.Label1->font().pointSize(), 12);

    window.UpDown1->setValue(0);  // the up-down keeps to 1..100
    EXPECT_EQ(window.Label1->text(), "1");
    window.UpDown1->setValue(500);
    EXPECT_EQ(window.Label1->text(), "100");

    window.UpDown1->setValue(3);
    window.Command1_Click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(table.rowCount(), 4);
    EXPECT_EQ(table.cellText(3, 0), "3");
    table.setRowCount(11);
    EXPECT_EQ(table.cellText(4, 0), "");
}

TEST(fnblignes, CancelChangesNothing) {
    ValueTable table;
    fnblignes window(table);
    window.UpDown1->setValue(50);
    window.Command2->click();
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_EQ(table.rowCount(), 11);
}

class ArithTest : public ::testing::Test {
  protected:
    ArithTest() { table.setActiveCell(1, 1); }
    void fill(const char* a, const char* b, const char* d) {
        window.Text1[0]->setText(QString::fromLatin1(a));
        window.Text1[1]->setText(QString::fromLatin1(b));
        window.Text1[2]->setText(QString::fromLatin1(d));
        window.Command1_Click();
    }

    ValueTable table;
    ScriptedPlatform platform;
    arith window{table, platform};
};

TEST_F(ArithTest, TypingKeepsTheTableCharactersAndLeavingNormalises) {
    EXPECT_EQ(window.windowTitle(), "Suite arithmétique");
    window.show();
    window.Text1[0]->setFocus();
    QTest::keyClicks(window.Text1[0], "1.50xE-");
    EXPECT_EQ(window.Text1[0]->text(), "1,50-");
    QTest::keyClick(window.Text1[0], Qt::Key_Backspace);
    EXPECT_EQ(window.Text1[0]->text(), "1,50");
    window.Text1_LostFocus(0);
    EXPECT_EQ(window.Text1[0]->text(), "1,5");
    window.Text1[1]->setText("--2");
    window.Text1_LostFocus(1);
    EXPECT_EQ(window.Text1[1]->text(), "");
}

TEST_F(ArithTest, FillsTheActiveColumnAndCloses) {
    fill("2", "30", "2");
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(table.rowCount(), 16);
    EXPECT_EQ(table.cellText(15, 1), "30");
    EXPECT_EQ(table.cellText(1, 0), "");
}

TEST_F(ArithTest, RefusalsShowTheirMessageAndKeepTheWindowOpen) {
    window.show();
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
    EXPECT_EQ(window.Text1[1]->text(), "101");
    EXPECT_EQ(table.rowCount(), 11);
    EXPECT_EQ(table.cellText(1, 1), "");
}

TEST(Formatdonnees, OpensOnTheTablesPatternAndRewritesOnOk) {
    ValueTable table;
    table.setCellText(1, 0, "3,14159");
    table.setCellText(2, 2, "1E");
    Formatdonnees window(table);
    EXPECT_EQ(window.windowTitle(), "Format d'écritue des données dans le tableau");
    EXPECT_EQ(window.Option[0]->text(), "Standard1: 2 chiffres après la virgule");
    EXPECT_EQ(window.Option[4]->text(), "Scientifique2: 4 chiffres significatifs");
    EXPECT_TRUE(window.Option[2]->isChecked());  // the free format
    window.Option[3]->setChecked(true);
    window.Command1_Click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(table.numberFormat(), "0.00E+00");
    EXPECT_EQ(table.cellText(1, 0), "3,14E+00");
    EXPECT_EQ(table.cellText(2, 2), "");

    Formatdonnees again(table);
    EXPECT_TRUE(again.Option[3]->isChecked());
    again.Option[2]->setChecked(true);
    again.Command1_Click();
    EXPECT_EQ(table.cellText(1, 0), "3,14");
}

TEST(Formatdonnees, AnUnknownPatternSelectsNoOptionAndIsKept) {
    ValueTable table;
    table.setNumberFormat("0.0");
    table.setCellText(1, 0, "2,26");
    Formatdonnees window(table);
    for (QRadioButton* option : window.Option)
        EXPECT_FALSE(option->isChecked());
    window.Command1_Click();
    EXPECT_EQ(table.numberFormat(), "0.0");
    EXPECT_EQ(table.cellText(1, 0), "2,3");
}

TEST(Formatdonnees, CancelChangesNothing) {
    ValueTable table;
    table.setCellText(1, 0, "abc");
    Formatdonnees window(table);
    window.Option[0]->setChecked(true);
    window.Command2->click();
    EXPECT_EQ(table.numberFormat(), "");
    EXPECT_EQ(table.cellText(1, 0), "abc");
}

TEST(Formatdonnees, PaintsTheSpecimenTableOnAWhitePanelWithAShadow) {
    ValueTable table;
    Formatdonnees window(table);
    const QImage image = window.grab().toImage();
    EXPECT_EQ(image.pixelColor(258, 100), QColor(Qt::white));   // left margin of the panel
    EXPECT_EQ(image.pixelColor(552, 100), QColor(96, 96, 96));  // shadow right of it
    EXPECT_NE(image.pixelColor(258, 14), QColor(Qt::white));    // the heading band
    EXPECT_NE(image.pixelColor(240, 100), QColor(Qt::white));   // left of the panel
}

}  // namespace
