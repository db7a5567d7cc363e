// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "Controls.h"
#include "app/MainWindowFixture.h"
#include "app/PendulumStage.h"
#include "app/StatusLine.h"
#include "table/CopyMenu.h"
#include "table/TableGrid.h"
#include "table/TablePanel.h"

// platform.onMenu receives the menu in place of showing it, so the test can see which menu the
// Copier button pops up.
TEST_F(MainWindowTest, CopierPopsTheCopyMenuUp) {
    QMenu* shown = nullptr;
    platform.onMenu = [&](QMenu& menu, const QPoint&) { shown = &menu; };
    QTest::mouseClick(window->findChild<QToolButton*>("Command4"), Qt::LeftButton);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->objectName(), QStringLiteral("menucop"));
}

TEST_F(MainWindowTest, EachCopyConfirmsInTheStatusLine) {
    CopyMenu* copy = app->windowCommands().findChild<CopyMenu*>();
    for (QAction* item : {control<QAction>(*copy, "enceinte"), control<QAction>(*copy, "cop003"),
                          control<QAction>(*copy, "cop002")}) {
        // The status line is emptied before each item, so one item's message cannot pass for the
        // next one's.
        window->statusLine().setText(QString());
        item->trigger();
        EXPECT_EQ(window->statusLine().text(), StatusLine::kCopyMessage)
            << item->objectName().toStdString();
    }
    // The message text itself is pinned too, not only its use by each item.
    EXPECT_EQ(StatusLine::kCopyMessage,
              QStringLiteral("L'image est copiée: vous pouvez la retrouver depuis toute "
                             "application Windows (coller)"));
}

TEST_F(MainWindowTest, TheConfirmationStaysUntilThePointerMoves) {
    // Closing the copy menu sends an Enter to the control under the item chosen.
    const QPoint itemPlace = window->findChild<QPushButton*>("RAZ")->mapToGlobal(QPoint(5, 5));
    // The cursor is put where the Enter arrives, so the program sees a pointer that has not moved
    // and keeps the confirmation.
    QCursor::setPos(itemPlace);
    control<QAction>(*app->windowCommands().findChild<CopyMenu*>(), "cop002")->trigger();
    QEnterEvent closing(QPointF(5, 5), QPointF(5, 5), QPointF(itemPlace));
    QCoreApplication::sendEvent(window->findChild<QPushButton*>("RAZ"), &closing);
    EXPECT_EQ(window->statusLine().text(), StatusLine::kCopyMessage);

    // A move of two pixels and a new Enter bring back the button's own hint in place of the
    // confirmation.
    QCursor::setPos(itemPlace + QPoint(2, 0));
    QEnterEvent moved(QPointF(7, 5), QPointF(7, 5), QPointF(itemPlace + QPoint(2, 0)));
    QCoreApplication::sendEvent(window->findChild<QPushButton*>("RAZ"), &moved);
    EXPECT_EQ(window->statusLine().text(), QStringLiteral("Initialiser le chronomètre"));
}

TEST_F(MainWindowTest, CopierLImageTakesThePendulumPicture) {
    control<QAction>(*app->windowCommands().findChild<CopyMenu*>(), "enceinte")->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    const QImage& picture = window->pendulumStage().scene().picture();
    ASSERT_EQ(copied.size(), picture.size());
    // The size and three sample pixels stand for the whole picture.
    for (QPoint p : {QPoint(10, 10), QPoint(200, 300), QPoint(400, 450)})
        EXPECT_EQ(copied.pixel(p), picture.pixel(p));
}

TEST_F(MainWindowTest, TypedValueInTheGridIsCopiedNormalisedAndTheGridPictureTaken) {
    window->findChild<QToolButton*>("Check1")->click();
    TableGrid* grid = control<TableGrid>(window->tablePanel(), "MSFlexGrid1");
    app->lesson().table().setActiveCell(2, 1);
    QTest::keyClicks(grid, QStringLiteral("2e3"));
    // The typed 2e3 is kept upper-cased in the cell.
    ASSERT_EQ(app->lesson().table().cellText(2, 1), QStringLiteral("2E3"));
    control<QAction>(*app->windowCommands().findChild<CopyMenu*>(), "cop003")->trigger();
    // In the copied text, the third line carries the value as 2000, with the row's other four
    // cells left empty.
    EXPECT_EQ(QGuiApplication::clipboard()->text().split(u'\n').value(2).toUtf8(),
              QByteArray("\t2000\t\t\t"));
    // After the copy, the grid's current cell is its first row and first column.
    EXPECT_EQ(grid->currentIndex().row() + 1, 1);
    EXPECT_EQ(grid->currentIndex().column(), 0);

    control<QAction>(*app->windowCommands().findChild<CopyMenu*>(), "cop002")->trigger();
    // cop002 copies the grid as a picture the size of its grab.
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), grid->grab().size());
}
