// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "Controls.h"
#include "ScriptedPlatform.h"
#include "table/CopyMenu.h"
#include "table/TableClipboard.h"
#include "table/ValueTable.h"

namespace {

class ClipboardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The default locale is French during each test and is set back to the C locale in
        // TearDown, so tests that follow do not inherit it.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        // The clipboard starts non-empty, so a copy that should empty it has to clear this text.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // Every copied signal is counted, so each test can check how many copies were confirmed.
        QObject::connect(&menu, &CopyMenu::copied, [this] { ++confirmations; });
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
    static QImage clipboardImage() { return QGuiApplication::clipboard()->image(); }

    ValueTable table;
    // A 404 by 456 dark green picture, whose size and one pixel the picture test checks.
    QImage pendulum = [] {
        QImage image(404, 456, QImage::Format_RGB32);
        image.fill(QColor(0, 64, 0));
        return image;
    }();
    QLabel grid{QStringLiteral("grille")};
    // Declared last, the menu is built after the table, picture and grid it uses and destroyed
    // before them.
    CopyMenu menu{table, [this] { return pendulum; }, [this] { return grid.grab().toImage(); }};
    int confirmations = 0;
};

}  // namespace

// The popUp goes through onMenu, which keeps the actions in place of showing the menu: three items
// and a separator before the last.
TEST_F(ClipboardTest, MenuHoldsTheThreeItemsInOrder) {
    QList<QAction*> actions;
    ScriptedPlatform platform;
    platform.onMenu = [&](QMenu& shown, const QPoint&) { actions = shown.actions(); };
    menu.popUp(platform, QPoint());
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("copier le contenu du tableau"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("copier une image du tableau"));
    EXPECT_TRUE(actions[2]->isSeparator());
    EXPECT_EQ(actions[3]->text(), QStringLiteral("copier l'image"));
}

// "cop003" is the object name of the item that copies the content: the default table is a title
// row C1 to C5 and ten empty rows of four tabs each, with no newline after the last.
TEST_F(ClipboardTest, DefaultTableCopiesAsElevenTabSeparatedLines) {
    control<QAction>(menu, "cop003")->trigger();
    QByteArray expected = "C1\tC2\tC3\tC4\tC5";
    for (int r = 1; r < 11; ++r)
        expected += "\n\t\t\t\t";
    EXPECT_EQ(clipboardText().toUtf8(), expected);
    EXPECT_EQ(confirmations, 1);
}

// Cells go out as the table holds their text, with no reformatting of "-2,50E+03", and untitled
// columns keep their « Cn ».
TEST_F(ClipboardTest, CellsAreCopiedAsTheTableHoldsThem) {
    table.setRowCount(3);
    table.setCellText(0, 0, QStringLiteral("Longueur (m)"));
    table.setCellText(1, 1, QStringLiteral("1,5"));
    table.setCellText(2, 0, QStringLiteral("-2,50E+03"));
    table.setCellText(2, 4, QStringLiteral("0,125"));
    EXPECT_EQ(table::clipboardText(table).toUtf8(),
              QByteArray("Longueur (m)\tC2\tC3\tC4\tC5\n\t1,5\t\t\t\n-2,50E+03\t\t\t\t0,125"));
}

TEST_F(ClipboardTest, EntryInProgressIsNormalisedThenRowOneOfC1BecomesActive) {
    struct Case {
        const char* name;
        QString format;
        QString typed;
        QByteArray copied;
    };
    // "1-,E" is not a number, so the cell ends empty and the copy holds nothing in it.
    const Case cases[] = {
        {"free format", QString(), QStringLiteral("2E3"), "2000"},
        {"two decimals", QStringLiteral("########0.00"), QStringLiteral("1,5"), "1,50"},
        {"not a number", QString(), QStringLiteral("1-,E"), ""},
    };
    for (const Case& c : cases) {
        ValueTable t;
        t.setNumberFormat(c.format);
        t.setCellText(0, 0, QStringLiteral("Temps"));
        t.setRowCount(2);
        // The keys typed into row 1 of C3 stay an entry in progress until takeClipboardText ends
        // it.
        t.setActiveCell(1, 2);
        for (QChar key : c.typed)
            t.keyTyped(key);
        // Ending the entry writes the cell in the table's format before the text is taken, then
        // moves the active cell to row 1 of C1; the title row stays as it was.
        const QString text = table::takeClipboardText(t);
        EXPECT_EQ(text.toUtf8(), "Temps\tC2\tC3\tC4\tC5\n\t\t" + c.copied + "\t\t") << c.name;
        EXPECT_EQ(t.cellText(1, 2).toUtf8(), c.copied) << c.name;
        EXPECT_EQ(t.activeRow(), 1) << c.name;
        EXPECT_EQ(t.activeColumn(), 0) << c.name;
        EXPECT_EQ(t.cellText(0, 0), QStringLiteral("Temps")) << c.name;
    }
}

TEST_F(ClipboardTest, TypedButNotLeftValueGoesOnTheClipboardNormalised) {
    table.setActiveCell(3, 1);
    for (QChar key : QStringLiteral("2e3"))
        table.keyTyped(key);
    control<QAction>(menu, "cop003")->trigger();
    EXPECT_EQ(clipboardText().split(u'\n').at(3).toUtf8(), QByteArray("\t2000\t\t\t"));
    EXPECT_EQ(table.activeRow(), 1);
    EXPECT_EQ(table.activeColumn(), 0);
}

TEST_F(ClipboardTest, PicturesGoOnTheClipboardAsBitmaps) {
    // "enceinte" copies the pendulum picture and "cop002" the grid's image; a picture copy puts no
    // text on the clipboard.
    control<QAction>(menu, "enceinte")->trigger();
    QImage image = clipboardImage();
    ASSERT_EQ(image.size(), pendulum.size());
    EXPECT_EQ(image.pixelColor(200, 200), QColor(0, 64, 0));
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasText());

    grid.resize(120, 40);
    control<QAction>(menu, "cop002")->trigger();
    image = clipboardImage();
    EXPECT_EQ(image.size(), grid.grab().size());
    EXPECT_EQ(confirmations, 2);
}

TEST_F(ClipboardTest, WithoutAGridTheClipboardIsEmptiedAndTheCopyConfirmed) {
    // With no grid provider, the grid item clears the clipboard, so "before" is gone, and the copy
    // is still confirmed.
    CopyMenu withoutGrid{table, [this] { return pendulum; }, nullptr};
    QObject::connect(&withoutGrid, &CopyMenu::copied, [this] { ++confirmations; });
    control<QAction>(withoutGrid, "cop002")->trigger();
    EXPECT_TRUE(clipboardImage().isNull());
    EXPECT_TRUE(clipboardText().isEmpty());
    EXPECT_EQ(confirmations, 1);
}

// Word processors and spreadsheets take the HTML flavour: read back by Qt's own
// HTML reader it is a table of the same cells, the titles as its header row, and
// the plain text beside it is exactly the tab-separated text.
TEST_F(ClipboardTest, TableTextCarriesAnHtmlTableBeside) {
    table.setRowCount(3);
    // The title holds <, &, and quotes, which the HTML must escape to read back as the same text.
    table.setCellText(0, 0, QStringLiteral("Période <T> & \"durée\""));
    table.setCellText(1, 1, QStringLiteral("1,5"));
    table.setCellText(2, 4, QStringLiteral("-2,50E+03"));
    const QString expectedText = table::clipboardText(table);
    control<QAction>(menu, "cop003")->trigger();

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text().toUtf8(), expectedText.toUtf8());
    ASSERT_TRUE(data->hasHtml());
    QTextDocument document;
    document.setHtml(data->html());
    QTextTable* read = nullptr;
    // The first table among the root frame's children is kept; later frames do not replace it.
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        read = read ? read : qobject_cast<QTextTable*>(frame);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->rows(), 3);
    ASSERT_EQ(read->columns(), 5);
    // One header row means the titles are marked as the table's header.
    EXPECT_EQ(read->format().headerRowCount(), 1);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 5; ++c) {
            const QTextTableCell cell = read->cellAt(r, c);
            QTextCursor cursor(cell.firstCursorPosition());
            // The cell's text runs from its first to its last cursor position.
            cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            EXPECT_EQ(cursor.selectedText(), table.cellText(r, c)) << r << "," << c;
        }
    }
}
