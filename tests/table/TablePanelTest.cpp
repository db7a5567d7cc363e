// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "Controls.h"
#include "QtPrinters.h"
#include "support/ScriptedPlatform.h"
#include "table/ArithmeticFillWindow.h"
#include "table/CellNumber.h"
#include "table/NumberFormatWindow.h"
#include "table/RowCountWindow.h"
#include "table/TableCsv.h"
#include "table/TableGrid.h"
#include "table/TablePanel.h"
#include "table/ValueTable.h"
#include "ui/UpDown.h"

namespace {

// Fixture holding a table, a scripted platform and the panel built on them. The panel is shown
// before each test so that cell and title positions exist for the simulated clicks.
class TablePanelTest : public ::testing::Test {
  protected:
    TablePanelTest() {
        // Menus are not popped up: the platform records the menu and the point it was asked to
        // show it at, and the tests read them.
        platform.onMenu = [this](QMenu& menu, QPoint at) {
            shownMenu = &menu;
            shownAt = at;
        };
        frame.show();
        // Waiting for exposure gives the grid and its header their real geometry before any click
        // is placed.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }

    // The grid is looked up by its object name inside the panel.
    TableGrid* grid() { return control<TableGrid>(frame, "MSFlexGrid1"); }
    // What the grid shows, in grid coordinates (row 0 is the first data row).
    QModelIndex shownCell(int row, int column) { return grid()->model()->index(row, column); }
    QString shownText(int row, int column) { return shownCell(row, column).data().toString(); }
    QString shownTitle(int column) {
        return grid()->model()->headerData(column, Qt::Horizontal).toString();
    }
    int shownRows() { return grid()->model()->rowCount(); }
    QBrush shownBackground(int row, int column) {
        return shownCell(row, column).data(Qt::BackgroundRole).value<QBrush>();
    }
    QWidget* titles() { return grid()->horizontalHeader()->viewport(); }
    // Table row 1 is grid row 0; the title row has no grid row, as it is the horizontal header.
    QPoint cellCentre(int row, int column) {  // table coordinates: row 1 is the first data row
        return grid()->visualRect(grid()->model()->index(row - 1, column)).center();
    }
    // The centre of a column's header section, in the header viewport's coordinates, where clicks
    // on titles() land.
    QPoint titleCentre(int column) {
        QHeaderView* header = grid()->horizontalHeader();
        return {header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                header->height() / 2};
    }
    void clickCell(int row, int column, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(grid()->viewport(), button, {}, cellCentre(row, column));
    }
    // Keys go to the grid widget, as a pupil's typing would.
    void type(const char* keys) { QTest::keyClicks(grid(), QString::fromLatin1(keys)); }

    ValueTable table;
    ScriptedPlatform platform;
    // Members are built in declaration order, so table and platform exist before the panel is
    // built on them.
    TablePanel frame{table, platform};
    QMenu* shownMenu = nullptr;
    QPoint shownAt;
};

TEST_F(TablePanelTest, HasTheFrameAndGridLayout) {
    EXPECT_EQ(frame.objectName(), "Frame4");
    EXPECT_EQ(frame.size(), QSize(406, 194));
    EXPECT_EQ(grid()->objectName(), "MSFlexGrid1");
    // Ten data rows shown; the title row is the header, not a grid row.
    EXPECT_EQ(shownRows(), 10);
    EXPECT_EQ(grid()->model()->columnCount(), 5);
    // At 15 twips a pixel, 210 twips is 14 pixels and 1135 twips rounds to 76.
    EXPECT_EQ(grid()->horizontalHeader()->height(), 14);  // 210 twips
    EXPECT_EQ(grid()->columnWidth(4), 76);                // 1135 twips
    EXPECT_EQ(shownTitle(0), "C1");
    EXPECT_FALSE(control<QLabel>(frame, "Image5")->pixmap().isNull());
    EXPECT_EQ(control<QLabel>(frame, "Image5")->pos(), QPoint(0, 0));
}

TEST_F(TablePanelTest, TypedKeysGoToTheActiveCellAndLeavingNormalises) {
    // Two decimals, so leaving a cell rewrites "1,5" as "1,50".
    table.setNumberFormat(table::kTwoDecimals);
    clickCell(2, 1);
    EXPECT_EQ(table.activeRow(), 2);
    EXPECT_EQ(table.activeColumn(), 1);
    // The typed point is stored as a decimal comma.
    type("1.5");
    EXPECT_EQ(table.cellText(2, 1), "1,5");
    EXPECT_EQ(shownText(1, 1), "1,5");  // shown raw while typing
    // Clicking another cell ends the entry and normalises it.
    clickCell(3, 1);
    EXPECT_EQ(table.cellText(2, 1), "1,50");
    EXPECT_EQ(shownText(1, 1), "1,50");

    // The x is kept as typed and Backspace removes it, leaving 2E.
    type("2ex");
    QTest::keyClick(grid(), Qt::Key_Backspace);
    EXPECT_EQ(table.cellText(3, 1), "2E");
    // 2E is no number: the move is refused, and both the table and the grid stay on row 3, grid
    // row 2.
    QTest::keyClick(grid(), Qt::Key_Down);  // no number: corrected when asked
    EXPECT_EQ(table.cellText(3, 1), "2E");
    EXPECT_EQ(table.activeRow(), 3);
    EXPECT_EQ(grid()->currentIndex().row(), 2);
    // Typing goes on in the same cell: 2E3 reads as 2000, so Down now moves and normalises it.
    type("3");
    QTest::keyClick(grid(), Qt::Key_Down);  // keyboard moves leave the cell as well
    EXPECT_EQ(table.cellText(3, 1), "2000,00");
    EXPECT_EQ(table.activeRow(), 4);

    type("7");
    // Delete clears the cell's text.
    QTest::keyClick(grid(), Qt::Key_Delete);
    EXPECT_EQ(table.cellText(4, 1), "");
}

// As in a spreadsheet: typing over a value replaces it, F2 and a double click
// edit it, Escape gives it back; a text that is no number stays, marked, with
// the reason in the status line.
TEST_F(TablePanelTest, TypingOverAFilledCellReplacesItAndAMistypeStaysMarked) {
    // The spy records every status text the panel emits.
    QSignalSpy status(&frame, &TablePanel::statusText);
    clickCell(2, 1);
    type("2");
    // Return moves down one row.
    QTest::keyClick(grid(), Qt::Key_Return);
    EXPECT_EQ(table.activeRow(), 3);
    QTest::keyClick(grid(), Qt::Key_Up);
    // Typing over a filled cell replaces its value rather than adding to it.
    type("0.49");
    EXPECT_EQ(table.cellText(2, 1), "0,49");
    // The keypad Enter leaves the cell too; in the default format 0,49 stays as typed.
    QTest::keyClick(grid(), Qt::Key_Enter);
    EXPECT_EQ(table.cellText(2, 1), "0,49");

    QTest::keyClick(grid(), Qt::Key_Up);
    // A second point becomes a second comma, and 0,4,9 reads as no number.
    type("0.4.9");
    QTest::keyClick(grid(), Qt::Key_Enter);
    // Enter is refused, so the active row stays 2.
    EXPECT_EQ(table.activeRow(), 2);
    EXPECT_EQ(shownText(1, 1), "0,4,9");
    EXPECT_EQ(shownBackground(1, 1).color(), TableGrid::kRefusedColour);
    // The refused cell is the current, selected one: its pink must show through
    // the selection (the style may still tint it as the current cell).
    const QImage shown = grid()->viewport()->grab().toImage();
    // The grabbed viewport at the cell's centre must be mostly red, the refused colour showing
    // through the selection.
    const QColor mark = shown.pixelColor(grid()->visualRect(shownCell(1, 1)).center());
    EXPECT_GT(mark.red(), mark.green());
    EXPECT_GT(mark.red(), mark.blue());
    // One message box for the refused Enter.
    EXPECT_EQ(platform.messages.size(), 1u);  // corrected when asked
    ASSERT_FALSE(status.isEmpty());
    EXPECT_TRUE(status.last().at(0).toString().startsWith(
        QStringLiteral("«\u00a00,4,9\u00a0» n'est pas un nombre")));
    clickCell(4, 2);  // nor does a click elsewhere
    EXPECT_EQ(table.activeRow(), 2);
    EXPECT_EQ(grid()->currentIndex().row(), 1);
    EXPECT_EQ(grid()->currentIndex().column(), 1);
    // The refused click raises a second box.
    EXPECT_EQ(platform.messages.size(), 2u);
    // Escape gives the cell its earlier value and removes the mark.
    QTest::keyClick(grid(), Qt::Key_Escape);
    EXPECT_EQ(table.cellText(2, 1), "0,49");
    EXPECT_EQ(shownBackground(1, 1).style(), Qt::NoBrush);

    // F2 edits the value in place, so the 5 is appended.
    QTest::keyClick(grid(), Qt::Key_F2);
    type("5");
    EXPECT_EQ(table.cellText(2, 1), "0,495");
    QTest::keyClick(grid(), Qt::Key_Escape);
    // After Escape restores 0,49, a double click edits in place as F2 does.
    QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cellCentre(2, 1));
    type("1");
    EXPECT_EQ(table.cellText(2, 1), "0,491");
}

// What the pupil typed stays as typed, a letter too (the letter O for a zero),
// until the cell is left: then a box says which cell holds what. « Corriger »
// keeps the text, and the keys, in that cell; « Annuler la saisie » gives the
// cell its value back and the pupil goes where he meant to. Either way the grid
// shows the one cell that takes the next keys.
TEST_F(TablePanelTest, ATextThatIsNoNumberIsAskedAboutWhenTheCellIsLeft) {
    // Each helper returns a closure, so a case can hold its way of leaving the cell and run it
    // later.
    const auto key = [this](Qt::Key k) { return [this, k] { QTest::keyClick(grid(), k); }; };
    const auto click = [this](int row, int column) {
        return [this, row, column] { clickCell(row, column); };
    };
    const auto title = [this](int column) {
        return [this, column] {
            QTest::mouseClick(titles(), Qt::LeftButton, {}, titleCentre(column));
        };
    };
    // Yes keeps the typed text and No gives the cell its earlier value, the two choices the box
    // text calls Corriger and Annuler la saisie.
    constexpr auto kCorrect = ui::Answer::Yes;
    constexpr auto kGiveUp = ui::Answer::No;
    // row and column are where the next keys go: after giving up, where the pupil moved (Down or
    // Return to row 3, Tab to column 2, Left to column 0, the click to row 5, column 3); after
    // correcting, back on row 2, column 1.
    const struct {
        const char* name;
        const char* typed;
        std::function<void()> leave;
        ui::Answer answer;
        int row;  // the cell that takes the next keys
        int column;
    } cases[] = {
        {"O after a number, Down, corrected", "8,7O", key(Qt::Key_Down), kCorrect, 2, 1},
        {"O for a zero, Down, given up", "2,O1", key(Qt::Key_Down), kGiveUp, 3, 1},
        {"two commas, a click, corrected", "8,,7", click(5, 3), kCorrect, 2, 1},
        {"two commas, a click, given up", "8,,7", click(5, 3), kGiveUp, 5, 3},
        {"Tab, corrected", "8,7O", key(Qt::Key_Tab), kCorrect, 2, 1},
        {"Tab, given up", "2,O1", key(Qt::Key_Tab), kGiveUp, 2, 2},
        {"Left, given up", "8,,7", key(Qt::Key_Left), kGiveUp, 2, 0},
        {"Enter, given up", "8,7O", key(Qt::Key_Return), kGiveUp, 3, 1},
        {"a title, corrected", "2,O1", title(3), kCorrect, 2, 1},
    };
    for (const auto& c : cases) {
        // Each case starts from a reset table with 1,8 in row 2, column 1, that cell active, and
        // one scripted answer for the box.
        table.resetTable();
        table.setCellText(2, 1, QStringLiteral("1,8"));
        table.setActiveCell(2, 1);
        platform.messages.clear();
        platform.answers = {c.answer};
        QSignalSpy status(&frame, &TablePanel::statusText);
        const QString typed = QString::fromLatin1(c.typed);
        type(c.typed);
        // The text is kept exactly as typed, O and double commas included, until the cell is left.
        ASSERT_EQ(table.cellText(2, 1), typed) << c.name;

        c.leave();
        // Leaving raises exactly one box, whatever the way of leaving.
        ASSERT_EQ(platform.messages.size(), 1u) << c.name;
        const ui::MessageRecord& box = platform.messages[0];
        EXPECT_EQ(box.icon, ui::Icon::Warning) << c.name;
        EXPECT_EQ(box.title, QStringLiteral("Saisie refusée")) << c.name;
        EXPECT_EQ(box.text,
                  QStringLiteral("La cellule de C2, ligne 2, contient «\u00a0%1\u00a0», qui "
                                 "n'est pas un nombre.\n\nCorriger\u00a0: reprendre la saisie "
                                 "dans cette cellule.\nAnnuler la saisie\u00a0: lui rendre sa "
                                 "valeur d'avant, «\u00a01,8\u00a0».")
                      .arg(typed))
            << c.name;
        // Corriger, the Yes answer, is the box's default.
        EXPECT_EQ(box.defaultAnswer, kCorrect) << c.name;
        const bool corrected = c.answer == kCorrect;
        EXPECT_EQ(table.cellText(2, 1), corrected ? typed : QStringLiteral("1,8")) << c.name;
        // Only a corrected entry leaves the table holding a rejected text.
        EXPECT_EQ(table.holdsRejectedText(), corrected) << c.name;
        if (corrected) {
            ASSERT_FALSE(status.isEmpty()) << c.name;
            EXPECT_TRUE(status.last().at(0).toString().startsWith(
                QStringLiteral("«\u00a0%1\u00a0» n'est pas un nombre").arg(typed)))
                << c.name;
        }

        EXPECT_EQ(table.activeRow(), c.row) << c.name;
        EXPECT_EQ(table.activeColumn(), c.column) << c.name;
        // The grid's current cell, and its one selected cell, must be the cell the next keys go
        // to, in grid rows one below table rows.
        const QModelIndex shown = shownCell(c.row - 1, c.column);
        EXPECT_EQ(grid()->currentIndex(), shown) << c.name;
        EXPECT_EQ(grid()->selectionModel()->selectedIndexes(), QModelIndexList{shown}) << c.name;
        // After correcting, the keys are appended to the kept text; after giving up they start the
        // new cell afresh.
        type("1,2349");
        EXPECT_EQ(table.cellText(c.row, c.column),
                  corrected ? typed + QStringLiteral("1,2349") : QStringLiteral("1,2349"))
            << c.name;
        // Ends the entry left open before the next case.
        table.cancelEditing();
    }
    // A left press on a title that the box refused did not open the column menu.
    EXPECT_EQ(shownMenu, nullptr) << "a press refused is no click on a title";
}

TEST_F(TablePanelTest, PressingATitleSelectsItsColumnAndOpensTheColumnMenu) {
    // An entry in column 0, then a press on the title of column 2.
    clickCell(1, 0);
    type("5");
    QTest::mouseClick(titles(), Qt::LeftButton, {}, titleCentre(2));
    EXPECT_EQ(table.activeColumn(), 2);
    // Leaving normalises 5, which in the default format stays 5.
    EXPECT_EQ(table.cellText(1, 0), "5");  // normalised on leaving: unchanged
    // The whole column of ten data cells is selected.
    EXPECT_EQ(grid()->selectionModel()->selectedIndexes().size(), 10);
    ASSERT_EQ(shownMenu, control<QMenu>(frame, "menucol"));
    // The column items name the active column.
    EXPECT_EQ(control<QAction>(frame, "calcutab")->text(), "Calculer C3");
    EXPECT_EQ(control<QAction>(frame, "vexpress")->text(), "Voir expression C3");
    EXPECT_EQ(control<QAction>(frame, "recalc")->text(), "Recalculer C3");
    EXPECT_EQ(control<QAction>(frame, "suitar")->text(), "Suite arithmétique");
    EXPECT_EQ(control<QAction>(frame, "effcol")->text(), "Effacer C3");
    EXPECT_EQ(control<QAction>(frame, "titrecol")->text(), "Nommer C3");
    EXPECT_EQ(control<QAction>(frame, "triertab")->text(), "Trier C3 dans l'ordre croissant.");
    EXPECT_EQ(control<QAction>(frame, "triertab2")->text(), "Trier C3 dans l'ordre décroissant.");
    EXPECT_EQ(control<QAction>(frame, "statcol")->text(), "Statistiques de C3…");
    const QList<QAction*> items = control<QMenu>(frame, "menucol")->actions();
    // statcol is last, right after a separator.
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items.back(), control<QAction>(frame, "statcol"));
    EXPECT_TRUE(items[items.size() - 2]->isSeparator());
    // With no formula on column 2, the items that view or recompute one are disabled.
    EXPECT_FALSE(control<QAction>(frame, "vexpress")->isEnabled());
    EXPECT_FALSE(control<QAction>(frame, "recalc")->isEnabled());

    // The title row never takes typed characters: they go to the active data cell.
    type("8");
    EXPECT_EQ(table.cellText(0, 2), "C3");
    EXPECT_EQ(shownTitle(2), "C3");

    // A formula on column 4 enables those items when its title is pressed with the right button.
    table.setFormula(4, "C1*2");
    shownMenu = nullptr;
    QTest::mouseClick(titles(), Qt::RightButton, {}, titleCentre(4));
    EXPECT_EQ(table.activeColumn(), 4);
    ASSERT_EQ(shownMenu, control<QMenu>(frame, "menucol"));
    EXPECT_EQ(control<QAction>(frame, "titrecol")->text(), "Nommer C5");
    EXPECT_TRUE(control<QAction>(frame, "vexpress")->isEnabled());
    EXPECT_TRUE(control<QAction>(frame, "recalc")->isEnabled());
}

TEST_F(TablePanelTest, ReleasesOverTheDataOpenTheTableMenuForTheRightButtonOnly) {
    // A left click on a data cell opens no menu; a right one opens the table menu.
    clickCell(2, 3);
    EXPECT_EQ(shownMenu, nullptr);
    clickCell(2, 3, Qt::RightButton);
    EXPECT_EQ(shownMenu, control<QMenu>(frame, "menutableau"));

    shownMenu = nullptr;
    // A left click on Image5 opens the table menu too, shown at the panel's top-left corner in
    // screen coordinates.
    QTest::mouseClick(control<QLabel>(frame, "Image5"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(shownMenu, control<QMenu>(frame, "menutableau"));
    EXPECT_EQ(shownAt, frame.mapToGlobal(QPoint(0, 0)));
}

TEST_F(TablePanelTest, PointerShowsTheStatusTextsAndShapes) {
    QSignalSpy status(&frame, &TablePanel::statusText);
    // Hovering a title gives its hint and a bitmap cursor.
    QTest::mouseMove(titles(), titleCentre(1));
    ASSERT_GE(status.count(), 1);
    EXPECT_EQ(status.last().at(0).toString(),
              "Cliquer sur la première cellule d'une colonne pour calculer, effacer, nommer ou "
              "classer.");
    EXPECT_EQ(grid()->cursor().shape(), Qt::BitmapCursor);

    // Over a data cell, the cell hint and an I-beam cursor.
    QTest::mouseMove(grid()->viewport(), cellCentre(3, 1));
    EXPECT_EQ(status.last().at(0).toString(),
              "Cliquer sur une cellule pour l'activer et saisir une valeur.");
    EXPECT_EQ(grid()->cursor().shape(), Qt::IBeamCursor);

    QTest::mouseMove(control<QLabel>(frame, "Image5"), QPoint(4, 4));
    EXPECT_EQ(status.last().at(0).toString(),
              "Modifier le nombre de lignes, obtenir une représentation graphique...");
}

TEST_F(TablePanelTest, RowItemsFollowTheRowCountWhenThePointerMoves) {
    // Two rows is one data row: rows can be inserted, but the last one cannot be deleted.
    table.setRowCount(2);
    // The signal is emitted directly, and the row items are checked right after it.
    emit grid()->pointerMoved(300);
    EXPECT_TRUE(control<QAction>(frame, "insligsous")->isEnabled());
    EXPECT_TRUE(control<QAction>(frame, "insereligne")->isEnabled());
    EXPECT_FALSE(control<QAction>(frame, "efflig")->isEnabled());

    // 101 rows is the limit of 100 data rows: no insertion, deletion allowed.
    table.setRowCount(101);
    emit grid()->pointerMoved(300);
    EXPECT_FALSE(control<QAction>(frame, "insligsous")->isEnabled());
    EXPECT_FALSE(control<QAction>(frame, "insereligne")->isEnabled());
    EXPECT_TRUE(control<QAction>(frame, "efflig")->isEnabled());
    EXPECT_EQ(shownRows(), 100);
}

TEST_F(TablePanelTest, TableMenuItemsHaveTheirNamesAndHideAsks) {
    // The object names of the table menu in order, separators left out.
    QStringList names;
    for (QAction* action : control<QMenu>(frame, "menutableau")->actions()) {
        if (!action->isSeparator())
            names << action->objectName();
    }
    EXPECT_EQ(names, (QStringList{"nblignes", "insligsous", "insereligne", "efflig", "formatsc",
                                  "exportcsv", "importcsv", "repgraphe", "modelis", "efftableau",
                                  "fermtab"}));
    // Closing the table only asks for it to be hidden, through the hideRequested signal.
    QSignalSpy hide(&frame, &TablePanel::hideRequested);
    control<QAction>(frame, "fermtab")->trigger();
    EXPECT_EQ(hide.count(), 1);
    control<QAction>(frame, "efftableau")
        ->trigger();  // its command comes later: nothing happens yet
    EXPECT_EQ(table.rowCount(), 11);
}

TEST_F(TablePanelTest, RowCountItemOpensItsWindowOnTheTable) {
    table.setCellText(5, 0, "5");
    // onModal runs in place of the dialog: it checks the current count of 10 data rows, sets 3 and
    // applies it as OK would.
    platform.onModal = [](QDialog& dialog) {
        auto& window = dynamic_cast<RowCountWindow&>(dialog);
        EXPECT_EQ(control<UpDown>(window, "UpDown1")->value(), 10);
        control<UpDown>(window, "UpDown1")->setValue(3);
        window.applyRowCount();
    };
    control<QAction>(frame, "nblignes")->trigger();
    // Three data rows make four rows with the title; row 5's text goes with its row.
    EXPECT_EQ(table.rowCount(), 4);
    EXPECT_EQ(shownRows(), 3);
    // This time the value changes but nothing is applied, so the table keeps its four rows.
    platform.onModal = [](QDialog& dialog) {
        control<UpDown>(dynamic_cast<RowCountWindow&>(dialog), "UpDown1")->setValue(10);
    };
    control<QAction>(frame, "nblignes")->trigger();  // closed without OK
    EXPECT_EQ(table.rowCount(), 4);
}

TEST_F(TablePanelTest, FillAndFormatItemsOpenTheirWindowsOnTheActiveColumn) {
    // Column 3 becomes active, the column the fill window works on.
    clickCell(1, 3);
    platform.onModal = [](QDialog& dialog) {
        auto& window = dynamic_cast<ArithmeticFillWindow&>(dialog);
        control<QLineEdit>(window, "Text1_0")->setText("1");
        control<QLineEdit>(window, "Text1_1")->setText("2");
        control<QLineEdit>(window, "Text1_2")->setText("0,5");
        // 1 to 2 step 0,5 writes 1, 1,5 and 2 in rows 1 to 3.
        window.fillColumn();
    };
    control<QAction>(frame, "suitar")->trigger();
    EXPECT_EQ(table.cellText(3, 3), "2");
    EXPECT_EQ(shownText(2, 3), "2");

    platform.onModal = [](QDialog& dialog) {
        auto& window = dynamic_cast<NumberFormatWindow&>(dialog);
        // Option1 is the two-decimal format, as the 1,50 below shows.
        control<QRadioButton>(window, "Option1")->setChecked(true);
        window.applyFormat();
    };
    control<QAction>(frame, "formatsc")->trigger();
    EXPECT_EQ(table.cellText(2, 3), "1,50");
    EXPECT_EQ(shownText(1, 3), "1,50");
}

}  // namespace

// Export then import through the menu; a refused file, or a Cancel at the
// question, leaves every cell, title and formula as it was.
TEST_F(TablePanelTest, CsvItemsWriteAndReadFilesAndARefusalChangesNothing) {
    QTemporaryDir dir;
    table.setCellText(0, 1, QStringLiteral("Période"));
    table.setCellText(1, 1, QStringLiteral("2,46"));
    table.setActiveCell(2, 1);
    // The entry typed in row 2 is still unfinished when the export runs; the file holds it as 1,5.
    type("1.5");  // an entry in progress is finished by the export
    // The name is given without an extension, and the file is written as mesures.csv.
    platform.fileNames = {dir.filePath("mesures")};
    control<QAction>(frame, "exportcsv")->trigger();
    QFile written(dir.filePath("mesures.csv"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        written.readAll().startsWith("\xEF\xBB\xBF"
                                     "C1;Période;C3;C4;C5\r\n;2,46;;;\r\n;1,5;"));

    QFile binary(dir.filePath("photo.csv"));
    ASSERT_TRUE(binary.open(QIODevice::WriteOnly));
    // Bytes with a NUL among them, so the length is given to QByteArray explicitly.
    binary.write(QByteArray("\xFF\xD8\xFF\x00\x10JFIF", 9));
    binary.close();
    // A formula and the current bytes, to check that each refusal leaves both alone.
    table.setFormula(1, QStringLiteral("C1*2"));
    const QByteArray before = table::csvFromTable(table);
    // A binary file, a missing file, and a Cancel at the question asked before a filled table is
    // replaced: each gives one box titled Importer un fichier CSV.
    const struct {
        const char* name;
        QString file;
        std::deque<ui::Answer> answers;
        QString title;
    } refusals[] = {
        {"binary file", dir.filePath("photo.csv"), {}, QStringLiteral("Importer un fichier CSV")},
        {"missing file", dir.filePath("absent.csv"), {}, QStringLiteral("Importer un fichier CSV")},
        {"cancelled",
         dir.filePath("mesures.csv"),
         {ui::Answer::Cancel},
         QStringLiteral("Importer un fichier CSV")},
    };
    for (const auto& r : refusals) {
        platform.messages.clear();
        platform.fileNames = {r.file};
        platform.answers = r.answers;
        control<QAction>(frame, "importcsv")->trigger();
        ASSERT_EQ(platform.messages.size(), 1u) << r.name;
        EXPECT_EQ(platform.messages[0].title, r.title) << r.name;
        EXPECT_EQ(table::csvFromTable(table), before) << r.name;
        EXPECT_EQ(table.formula(1), QStringLiteral("C1*2")) << r.name;
    }

    // A reset table counts as empty, so the import replaces it without asking.
    table.resetTable();
    platform.messages.clear();
    platform.fileNames = {dir.filePath("mesures.csv")};
    control<QAction>(frame, "importcsv")->trigger();
    EXPECT_TRUE(platform.messages.empty()) << "an empty table is replaced without a question";
    EXPECT_EQ(table.cellText(0, 1), QStringLiteral("Période"));
    // Row 2 of the file holds the 1,5 typed before the export.
    EXPECT_EQ(table.cellText(2, 1), QStringLiteral("1,5"));
}

TEST_F(TablePanelTest, CtrlVPastesABlockAndCountsWhatIsNoNumber) {
    clickCell(2, 1);
    // A two-by-two block with one text that is no number.
    QGuiApplication::clipboard()->setText(QStringLiteral("1.5\tabc\n2,5\t3\n"));
    // Ctrl+V pastes at the active cell, row 2, column 1.
    QTest::keyClick(grid(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(table.cellText(2, 1), QStringLiteral("1,5"));
    EXPECT_EQ(table.cellText(2, 2), QString());
    EXPECT_EQ(table.cellText(3, 1), QStringLiteral("2,5"));
    EXPECT_EQ(table.cellText(3, 2), QStringLiteral("3"));
    // One information box reports the cell that stayed empty.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Coller dans le tableau"));
    EXPECT_EQ(platform.messages[0].icon, ui::Icon::Information);
}
