// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "MainWindowFixture.h"
#include "pendulum/AngleWindow.h"
#include "pendulum/ParameterPanel.h"
#include "ui/UpDown.h"

namespace {

bool takesTabFocus(const QWidget* control) {
    return (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

}  // namespace

TEST_F(MainWindowTest, LengthBarAndMassSpinnerTakeTabAndArrowKeys) {
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QScrollBar* length = window->findChild<ParameterPanel*>("Picparam")->lengthBar;
    UpDown* mass = window->findChild<ParameterPanel*>("Picparam")->massUpDown;
    ASSERT_TRUE(takesTabFocus(length));
    ASSERT_TRUE(takesTabFocus(mass));

    length->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(window->infoText(),
              QStringLiteral("Utiliser ce curseur pour modifier la longueur du pendule"));
    QTest::keyClick(length, Qt::Key_Right);
    EXPECT_EQ(window->lesson().setup().lengthCm(), 151);
    QTest::keyClick(length, Qt::Key_PageUp);
    EXPECT_EQ(window->lesson().setup().lengthCm(), 161);

    mass->setFocus(Qt::TabFocusReason);
    QTest::keyClick(mass, Qt::Key_Up);
    EXPECT_EQ(window->lesson().setup().massPosition(), 3);
    QTest::keyClick(mass, Qt::Key_Down);
    QTest::keyClick(mass, Qt::Key_Down);
    EXPECT_EQ(window->lesson().setup().massPosition(), 1);
    QTest::keyClick(mass, Qt::Key_Down);  // the first position is the least
    EXPECT_EQ(window->lesson().setup().massPosition(), 1);
}

TEST_F(MainWindowTest, AngleBarTakesTabAndArrowKeys) {
    bool checked = false;
    platform.onModal = [&checked](QDialog& shown) {
        auto* dialog = qobject_cast<AngleWindow*>(&shown);
        ASSERT_NE(dialog, nullptr);
        dialog->show();
        EXPECT_TRUE(takesTabFocus(dialog->angleBar));
        dialog->angleBar->setFocus(Qt::TabFocusReason);
        QTest::keyClick(dialog->angleBar, Qt::Key_Right);
        EXPECT_EQ(dialog->angleBar->value(), 1);
        checked = true;
        dialog->reject();
    };
    window->findChild<QPushButton*>("Command3")->click();
    platform.onModal = nullptr;
    EXPECT_TRUE(checked);
}

TEST_F(MainWindowTest, AScreenReaderHearsTheStopwatchTime) {
    window->findChild<QPushButton*>("marret")->click();
    for (int i = 0; i < 50; ++i)
        window->lesson().tick();
    window->findChild<QPushButton*>("marret")->click();
    QAccessibleInterface* reading =
        QAccessible::queryAccessibleInterface(window->findChild<ReadoutLabel*>("labelchro"));
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(reading->text(QAccessible::Name), QStringLiteral("0 h 00 min 03,00 s"));
    EXPECT_EQ(reading->text(QAccessible::Description), QStringLiteral("Chronomètre"));
    window->findChild<QPushButton*>("RAZ")->click();
    EXPECT_EQ(reading->text(QAccessible::Name), QStringLiteral("0"));
}
