// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include "Controls.h"
#include "LabelNames.h"
#include "ScriptedPlatform.h"
#include "app/ColumnCommands.h"
#include "app/LessonApplication.h"
#include "app/MainWindow.h"
#include "calculator/CalculatorWindow.h"
#include "calculator/ColumnComputation.h"
#include "table/CellNumber.h"
#include "table/ColumnStatistics.h"
#include "table/StatisticsWindow.h"
#include "table/TableGrid.h"
#include "table/TablePanel.h"
#include "table/ValueTable.h"

using calculator::Key;

namespace {

// The column commands over a table, a calculator and a window of their own.
class ColumnCommandsFixture : public testing::Test {
  protected:
    // The platform records each message and answers dialogs from its queued answers and inputs and
    // from onModal.
    ScriptedPlatform platform;
    ValueTable table;
    CalculatorState calculator;
    QWidget window;
    // Members are built in declaration order, so the table, calculator, platform and window exist
    // before commands is given references to them.
    ColumnCommands commands{table, calculator, platform, &window};
};

class ColumnCommandsTest : public ColumnCommandsFixture {
  protected:
    void SetUp() override {
        // Row 0 holds the column titles, and rows 1 to 3 give C1 the values 1, 2 and 3; the active
        // cell is in column index 1, named C2.
        table.setRowCount(4);
        table.setCellText(1, 0, "1");
        table.setCellText(2, 0, "2");
        table.setCellText(3, 0, "3");
        table.setActiveCell(1, 1);
    }
};

TEST_F(ColumnCommandsTest, CalculerStoresTheFormulaAndFillsTheColumn) {
    // onModal runs when the command opens its dialog, letting the test press the calculator's keys
    // as a pupil would.
    platform.onModal = [&](QDialog& dialog) {
        auto& calculatorWindow = dynamic_cast<CalculatorWindow&>(dialog);
        EXPECT_EQ(calculatorWindow.windowTitle(), "Calculer: C2 =");
        EXPECT_FALSE(control<QPushButton>(calculatorWindow, "Command6_1")->isEnabled());
        calculatorWindow.button(Key::Column1)->click();
        calculatorWindow.button(Key::Square)->click();
        control<QPushButton>(calculatorWindow, "EXE")->click();
    };
    // Applies C1 ^ 2 to the active column: row 3 becomes 3 ^ 2 = 9.
    commands.computeColumn();
    EXPECT_EQ(table.formula(1), "C1 ^ 2");
    EXPECT_EQ(table.cellText(3, 1), "9");
    EXPECT_TRUE(platform.messages.empty());

    // Cleared, then recomputed with the formula it keeps.
    commands.clearColumn();
    EXPECT_EQ(table.cellText(3, 1), "");
    platform.onModal = [&](QDialog& dialog) {
        auto& calculatorWindow = dynamic_cast<CalculatorWindow&>(dialog);
        // The formula field starts with the formula the column kept.
        EXPECT_EQ(control<QLineEdit>(calculatorWindow, "z1")->text(), "C1 ^ 2");
        control<QPushButton>(calculatorWindow, "EXE")->click();
    };
    commands.recomputeColumn();
    EXPECT_EQ(table.cellText(3, 1), "9");
}

TEST_F(ColumnCommandsTest, ClosingTheCalculatorWithoutExeChangesNothing) {
    table.setFormula(1, "C1 + 1");
    platform.onModal = [&](QDialog& dialog) {
        auto& calculatorWindow = dynamic_cast<CalculatorWindow&>(dialog);
        // Only a digit is typed and EXE is never pressed, so the dialog ends without applying
        // anything.
        calculatorWindow.button(Key::Digit5)->click();
    };
    commands.recomputeColumn();
    EXPECT_EQ(table.formula(1), "C1 + 1");
    // The formula is unchanged and row 1 is not computed.
    EXPECT_EQ(table.cellText(1, 1), "");
}

TEST_F(ColumnCommandsTest, VoirExpressionShowsTheFormula) {
    table.setFormula(1, "4 * C1");
    commands.showFormula();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, ui::Icon::Information);
    EXPECT_EQ(platform.messages[0].title, "Expression de C2");
    EXPECT_EQ(platform.messages[0].text, "C2 = 4 * C1");
}

TEST_F(ColumnCommandsTest, NommerAsksForTheTitle) {
    // A title with leading spaces is stored as typed; an input of spaces only and an empty input
    // both leave it as it was. Each input box also counts as a message, hence three.
    platform.inputs = {QStringLiteral("  Période"), QStringLiteral("  "), QString()};
    commands.nameColumn();
    EXPECT_EQ(table.cellText(0, 1), "  Période");
    commands.nameColumn();
    commands.nameColumn();
    EXPECT_EQ(table.cellText(0, 1), "  Période");
    ASSERT_EQ(platform.messages.size(), 3u);
    EXPECT_EQ(platform.messages[0].title, "Nommer C2");
    EXPECT_EQ(platform.messages[0].text, "Saisir le texte à afficher pour la colonne C2");
}

TEST_F(ColumnCommandsTest, ATitleTheFileCannotHoldIsKeptWithAWarning) {
    // θ cannot go into a configuration file, yet the title is kept with a warning; the second
    // input, which the file can hold, replaces it.
    platform.inputs = {QStringLiteral("θ (°)"), QStringLiteral("Angle (°)")};
    commands.nameColumn();
    EXPECT_EQ(table.cellText(0, 1), QStringLiteral("θ (°)"));
    ASSERT_EQ(platform.messages.size(), 2u);  // the input box, then the warning
    EXPECT_EQ(platform.messages[1].icon, ui::Icon::Warning);
    EXPECT_EQ(platform.messages[1].title, "Nommer C2");
    EXPECT_EQ(platform.messages[1].text,
              QStringLiteral("Le texte \"θ (°)\" (titre de la colonne C2) contient le caractère "
                             "\"θ\", qu'un fichier de configuration ne peut pas contenir. "
                             "Corrigez-le avant d'enregistrer la configuration."));
    commands.nameColumn();
    EXPECT_EQ(table.cellText(0, 1), QStringLiteral("Angle (°)"));
    // The second naming adds only its input box, with no warning.
    EXPECT_EQ(platform.messages.size(), 3u);
}

TEST_F(ColumnCommandsTest, EffacerTableauAsksFirst) {
    table.setFormula(0, "C2");
    table.setNumberFormat(QStringLiteral("0.00E+00"));
    // The first confirmation is cancelled; with the queue then empty, the second goes ahead.
    platform.answers = {ui::Answer::Cancel};
    commands.clearTable();
    EXPECT_EQ(table.rowCount(), 4);
    EXPECT_EQ(table.formula(0), "C2");

    commands.clearTable();
    // A cleared table has 11 rows, its titles reset to C1 and so on, and no formulas, but it keeps
    // its number format.
    EXPECT_EQ(table.rowCount(), 11);
    EXPECT_EQ(table.cellText(1, 0), "");
    EXPECT_EQ(table.cellText(0, 0), "C1");
    EXPECT_EQ(table.formula(0), "");
    EXPECT_EQ(table.numberFormat(), "0.00E+00");
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0].icon, ui::Icon::Question);
    EXPECT_EQ(platform.messages[0].title, "Effacer le tableau");
    EXPECT_EQ(platform.messages[0].text, "Attention: perte des données.");
}

TEST_F(ColumnCommandsTest, RowAndSortCommandsUseTheActiveCell) {
    // C1 holds 1, 2, 3; the active cell is at row 2. Sorting descending gives 3, 2, 1, and
    // deleting row 2 leaves 3, 1, so row 2 holds "1". Inserting above row 2 adds an empty row
    // there, appending makes five rows, and sorting ascending puts "1" first.
    table.setActiveCell(2, 0);
    commands.sortDescending();
    EXPECT_EQ(table.cellText(1, 0), "3");
    commands.deleteRow();
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.cellText(2, 0), "1");
    commands.insertRowAbove();
    EXPECT_EQ(table.cellText(2, 0), "");
    commands.appendRow();
    EXPECT_EQ(table.rowCount(), 5);
    commands.sortAscending();
    EXPECT_EQ(table.cellText(1, 0), "1");
}

}  // namespace

namespace {

TEST(MainWindowMenus, RunTheColumnAndTableCommands) {
    ScriptedPlatform platform;
    // The whole program with its default options, driven through its own menus and buttons.
    LessonApplication program(platform);
    MainWindow& window = program.window();
    ValueTable& table = program.lesson().table();
    table.setCellText(1, 0, "2");
    table.setActiveCell(1, 2);
    std::vector<QString> titles;
    platform.onModal = [&](QDialog& dialog) {
        auto& calculatorWindow = dynamic_cast<CalculatorWindow&>(dialog);
        titles.push_back(calculatorWindow.windowTitle());
        // A column computation fills C3 with C1 ^ 2, while the plain calculator opened by Command8
        // is only checked for its layout.
        if (calculatorWindow.columnMode()) {
            calculatorWindow.button(Key::Column1)->click();
            calculatorWindow.button(Key::Square)->click();
            control<QPushButton>(calculatorWindow, "EXE")->click();
        } else {
            EXPECT_EQ(control<QLineEdit>(calculatorWindow, "z1")->geometry().top(), 16);
        }
    };
    // calcutab computes the active column C3 from C1, giving 2 ^ 2 = 4 in row 1.
    control<QAction>(window.tablePanel(), "calcutab")->trigger();
    window.findChild<QToolButton*>("Command8")->click();
    EXPECT_EQ(titles, (std::vector<QString>{"Calculer: C3 =", "Machine à calculer"}));
    EXPECT_EQ(table.cellText(1, 2), "4");

    control<QAction>(window.tablePanel(), "vexpress")->trigger();
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_EQ(platform.messages.back().text, "C3 = C1 ^ 2");

    control<QAction>(window.tablePanel(), "insereligne")->trigger();
    // Inserting a row adds one to the default 11.
    EXPECT_EQ(table.rowCount(), 12);

    // Check1 shows the table panel; fermtab hides it and unchecks the button again, while the
    // values stay.
    window.findChild<QToolButton*>("Check1")->setChecked(true);
    EXPECT_TRUE(window.tablePanel().isVisibleTo(&window));
    control<QAction>(window.tablePanel(), "fermtab")->trigger();
    EXPECT_FALSE(window.findChild<QToolButton*>("Check1")->isChecked());
    EXPECT_FALSE(window.tablePanel().isVisibleTo(&window));
    EXPECT_EQ(table.cellText(1, 2), "4");
}

// A computed column follows its sources, which would replace a typed value
// unseen: the pupil is told why, before anything is written, and types there
// once the column's formula is erased from its menu.
TEST(MainWindowMenus, TypingIntoAComputedColumnSaysHowUntilItsFormulaIsErased) {
    ScriptedPlatform platform;
    // A menu that does nothing when shown, so the header's menu cannot block the test.
    platform.onMenu = [](QMenu&, QPoint) {};
    LessonApplication program(platform);
    MainWindow& window = program.window();
    window.findChild<QToolButton*>("Check1")->setChecked(true);
    window.show();
    // Waits until the window is exposed, so the mouse clicks land on real geometry.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ValueTable& table = program.lesson().table();
    TablePanel& panel = window.tablePanel();
    TableGrid& grid = *control<TableGrid>(panel, "MSFlexGrid1");
    table.setCellText(1, 1, "8,8");
    CalculatorState state;
    // C3 = C2 / 10 turns 8,8 into 0,88, written with a decimal comma.
    calculator::computeColumn(table, 2, "C2 / 10", AngleUnit::Degrees,
                              calculator::DisplayMode::Standard, state);
    ASSERT_EQ(table.cellText(1, 2), "0,88");

    // Clicks the grid's first row in C3 and types a digit; the explanation comes before anything
    // is written.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      grid.visualRect(grid.model()->index(0, 2)).center());
    QTest::keyClick(&grid, Qt::Key_5);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, ui::Icon::Information);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Colonne calculée"));
    EXPECT_EQ(
        platform.messages[0].text,
        QStringLiteral("C3 est calculée par sa formule, C3 = C2 / 10\u00a0: une valeur tapée ici "
                       "serait remplacée par le résultat de la formule dès que la colonne est "
                       "calculée à nouveau, par exemple quand une valeur qu'elle utilise change."
                       "\n\nPour taper vos propres valeurs dans C3, effacez d'abord sa "
                       "formule\u00a0: cliquez sur le titre de la colonne, puis sur «\u00a0Effacer "
                       "la formule de C3\u00a0»."));
    EXPECT_EQ(table.cellText(1, 2), "0,88");
    // The column still follows its source: 9 / 10 gives 0,9.
    table.setCellText(1, 1, "9");
    EXPECT_EQ(table.cellText(1, 2), "0,9");

    QHeaderView* titles = grid.horizontalHeader();
    // A click on C3's title opens its menu, whose clear action names the column.
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                      QPoint(titles->sectionViewportPosition(2) + 10, titles->height() / 2));
    EXPECT_EQ(control<QAction>(panel, "clearFormula")->text(),
              QStringLiteral("Effacer la formule de C3"));
    ASSERT_TRUE(control<QAction>(panel, "clearFormula")->isEnabled());
    control<QAction>(panel, "clearFormula")->trigger();
    EXPECT_EQ(table.formula(2), QString());
    EXPECT_EQ(table.cellText(1, 2), "0,9") << "the values stay";

    table.setActiveCell(1, 2);
    // After the formula is erased, typing 0.500 with a point stores 0,5. A change in C2 then no
    // longer recomputes C3, and no further message appears.
    QTest::keyClicks(&grid, QStringLiteral("0.500"));
    QTest::keyClick(&grid, Qt::Key_Return);
    table.setCellText(1, 1, "10");
    EXPECT_EQ(table.cellText(1, 2), "0,5");
    EXPECT_EQ(platform.messages.size(), 1u);
}

// The statistics a pupil computed go into the report: the lesson keeps the
// column and the instrument's step its window last used.
TEST(MainWindowMenus, TheLessonKeepsTheStatisticsShownForTheReport) {
    ScriptedPlatform platform;
    LessonApplication program(platform);
    MainWindow& window = program.window();
    ValueTable& table = program.lesson().table();
    // Rows 1 to 3 of C2 hold 1,50, with the active cell on that column.
    for (int row = 1; row <= 3; ++row)
        table.setCellText(row, 1, QStringLiteral("1,50"));
    table.setActiveCell(1, 1);
    platform.onModal = [&](QDialog& dialog) {
        // The instrument's step typed into the statistics window.
        control<QLineEdit>(dynamic_cast<StatisticsWindow&>(dialog), "step")
            ->setText(QStringLiteral("0,05"));
    };
    control<QAction>(window.tablePanel(), "statcol")->trigger();
    // The lesson keeps a single entry, mapping column index 1 to the step 0.05.
    ASSERT_EQ(program.lesson().lastStatistics().size(), 1u);
    EXPECT_EQ(program.lesson().lastStatistics().begin()->first, 1);
    EXPECT_NEAR(program.lesson().lastStatistics().begin()->second, 0.05, 1e-7);
}

}  // namespace

namespace {

// Five timings of ten periods, one cell left empty, as a pupil's table holds them.
class StatisticsCommandTest : public ColumnCommandsFixture {
  protected:
    void SetUp() override {
        // Two decimals, so the mean 20,124 is written as 20,12.
        table.setNumberFormat(table::kTwoDecimals);
        table.setRowCount(8);
        // Row 3 is empty, and row 7 of the eight rows is never filled, which makes two empty
        // cells.
        const char* timings[] = {"20,10", "20,16", "", "20,04", "20,10", "20,22"};
        for (int r = 0; r < 6; ++r)
            table.setCellText(r + 1, 1, timings[r]);
        table.setActiveCell(1, 1);
    }
};

TEST_F(StatisticsCommandTest, ShowsTheColumnsNumbersAndReportsTheMeanIntoTheChosenCell) {
    platform.onModal = [&](QDialog& dialog) {
        auto& statistics = dynamic_cast<StatisticsWindow&>(dialog);
        EXPECT_EQ(statistics.windowTitle(), "Statistiques de C2");
        const QString shown = control<QLabel>(statistics, "results")->text();
        // Five values, with the empty rows 3 and 7 set aside.
        EXPECT_TRUE(shown.contains("n = 5 (2 cases vides laissées de côté)"))
            << shown.toStdString();
        // The five values average 20,124, and their deviations give s ≈ 0,068 with n - 1; dividing
        // by √5 gives about 0,031, shown as 0,03.
        EXPECT_TRUE(shown.contains("u = s/√n = 0,03\n")) << shown.toStdString();
        // A screen reader speaks the values, not only what they are.
        EXPECT_EQ(labelsNamedOtherwise(statistics), QStringList());
        QAccessibleInterface* results =
            QAccessible::queryAccessibleInterface(control<QLabel>(statistics, "results"));
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->text(QAccessible::Description), "Résultats");
        EXPECT_TRUE(statistics.text().contains(table::kUncertaintyExplanation));
        statistics.copyStatistics();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), statistics.text());
        // The first empty cell beside the values is offered.
        EXPECT_EQ(control<QComboBox>(statistics, "meanColumn")->currentText(), "C3");
        EXPECT_EQ(control<QSpinBox>(statistics, "meanLine")->value(), 1);
        control<QSpinBox>(statistics, "meanLine")->setValue(7);
        control<QComboBox>(statistics, "meanColumn")->setCurrentIndex(1);
        statistics.writeMean();
    };
    commands.showStatistics();
    EXPECT_TRUE(platform.messages.empty());
    // The mean 100,62 / 5 = 20,124, written with two decimals.
    EXPECT_EQ(table.cellText(7, 1), "20,12");
}

TEST_F(StatisticsCommandTest, AskedBeforeTheMeanReplacesAValue) {
    for (ui::Answer answer : {ui::Answer::Cancel, ui::Answer::Ok}) {
        platform.answers = {answer};
        platform.onModal = [&](QDialog& dialog) {
            auto& statistics = dynamic_cast<StatisticsWindow&>(dialog);
            control<QComboBox>(statistics, "meanColumn")->setCurrentIndex(1);
            control<QSpinBox>(statistics, "meanLine")->setValue(1);
            statistics.writeMean();
        };
        commands.showStatistics();
    }
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0].text,
              "La case de la colonne C2, ligne 1, contient déjà 20,10. La remplacer par la "
              "moyenne\u202f?");
    // Of the two questions, only the one answered Ok wrote the mean over 20,10.
    EXPECT_EQ(table.cellText(1, 1), "20,12");  // only after the pupil agreed
}

TEST_F(StatisticsCommandTest, ColumnWithOneValueGetsAMessageAndNoWindow) {
    // C4 holds one value, 2,5 at row 4: that is too few for statistics, so a message is shown and
    // no window opens.
    table.setActiveCell(1, 3);
    table.setCellText(4, 3, "2,5");
    bool opened = false;
    platform.onModal = [&](QDialog&) { opened = true; };
    commands.showStatistics();
    EXPECT_FALSE(opened);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Statistiques de C4");
    EXPECT_TRUE(platform.messages[0].text.startsWith("La colonne C4 ne contient qu'une valeur."));
}

}  // namespace
