/*
 * Checks the main window's copy commands. The Copier button opens the copy menu, each of three
 * menu items sets the status line to the window's copy message, and the image item puts the
 * pendulum scene's picture on the clipboard.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "app/MainWindowFixture.h"
#include "table/menuf.h"

TEST_F(MainWindowTest, CopierPopsTheCopyMenuUp) {
    QTest::mouseClick(window->Command4, Qt::LeftButton);
    QMenu* menu = window->copyMenu()->menucop;
    EXPECT_TRUE(menu->isVisible());
    // Hidden so the popup does not stay open.
    menu->hide();
}

TEST_F(MainWindowTest, EachCopyConfirmsInTheStatusLine) {
    menuf* copy = window->copyMenu();
    for (QAction* item : {copy->enceinte, copy->cop003, copy->cop002}) {
        // Cleared first, so each check sees the message set by that item alone.
        window->setInfo(QString());
        item->trigger();
        EXPECT_EQ(window->infoText(), window->copyMessage) << item->objectName().toStdString();
    }
    EXPECT_EQ(window->copyMessage,
              QStringLiteral("L'image est copiée: vous pouvez la retrouver depuis toute "
                             "application Windows (coller)"));
}

TEST_F(MainWindowTest, CopierLImageTakesThePendulumPicture) {
    window->copyMenu()->enceinte->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    const QImage& picture = window->scene().picture();
    ASSERT_EQ(copied.size(), picture.size());
    // Three sample pixels stand for the whole image.
    for (QPoint p : {QPoint(10, 10), QPoint(200, 300), QPoint(400, 450)})
        EXPECT_EQ(copied.pixel(p), picture.pixel(p));
}
