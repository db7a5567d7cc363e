// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "Controls.h"
#include "MainWindowFixture.h"
#include "app/StatusLine.h"
#include "pendulum/AngleWindow.h"
#include "pendulum/ParameterPanel.h"
#include "pendulum/PendulumView.h"
#include "table/TableGrid.h"
#include "table/TablePanel.h"
#include "ui/UpDown.h"

namespace {

// The focus policy is masked so that any policy containing the Tab bit counts, such as
// Qt::StrongFocus or Qt::WheelFocus, not only Qt::TabFocus itself.
bool takesTabFocus(const QWidget* control) {
    return (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

}  // namespace

TEST_F(MainWindowTest, LengthBarAndMassSpinnerTakeTabAndArrowKeys) {
    // The window is shown and made active first, because keyboard focus and the key clicks below
    // only reach widgets of an active window.
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QScrollBar* length = control<QScrollBar>(*window, "Picparam/updown2");
    UpDown* mass = control<UpDown>(*window, "Picparam/UpDown1");
    ASSERT_TRUE(takesTabFocus(length));
    ASSERT_TRUE(takesTabFocus(mass));

    // Taking focus by Tab is enough to put the bar's hint in the status line.
    length->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(window->statusLine().text(),
              QStringLiteral("Utiliser ce curseur pour modifier la longueur du pendule"));
    // Right moves one step from 150 cm to 151; Page Up then adds ten, giving 161.
    QTest::keyClick(length, Qt::Key_Right);
    EXPECT_EQ(app->lesson().setup().lengthCm(), 151);
    QTest::keyClick(length, Qt::Key_PageUp);
    EXPECT_EQ(app->lesson().setup().lengthCm(), 161);

    mass->setFocus(Qt::TabFocusReason);
    // From position 2, Up gives 3 and two Downs give 1.
    QTest::keyClick(mass, Qt::Key_Up);
    EXPECT_EQ(app->lesson().setup().massPosition(), 3);
    QTest::keyClick(mass, Qt::Key_Down);
    QTest::keyClick(mass, Qt::Key_Down);
    EXPECT_EQ(app->lesson().setup().massPosition(), 1);
    QTest::keyClick(mass, Qt::Key_Down);  // the first position is the least
    EXPECT_EQ(app->lesson().setup().massPosition(), 1);
}

// The angle window opens as a modal dialog, so the check runs inside platform.onModal. The window
// is shown there explicitly so its bar can take focus.
TEST_F(MainWindowTest, AngleBarTakesTabAndArrowKeys) {
    bool checked = false;
    platform.onModal = [&checked](QDialog& shown) {
        auto* dialog = qobject_cast<AngleWindow*>(&shown);
        ASSERT_NE(dialog, nullptr);
        dialog->show();
        // A failed ASSERT inside the lambda only leaves the lambda, which leaves checked false and
        // fails the last line.
        EXPECT_TRUE(takesTabFocus(control<QScrollBar>(*dialog, "HScroll1")));
        control<QScrollBar>(*dialog, "HScroll1")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control<QScrollBar>(*dialog, "HScroll1"), Qt::Key_Right);
        // One Right from 0 gives 1.
        EXPECT_EQ(control<QScrollBar>(*dialog, "HScroll1")->value(), 1);
        checked = true;
        dialog->reject();
    };
    window->findChild<QPushButton*>("Command3")->click();
    // The hook is cleared before the end so later modal dialogs are not routed into it.
    platform.onModal = nullptr;
    EXPECT_TRUE(checked);
}

// Fifty ticks between Marche and Arrêt read as 3,00 s, that is 60 ms a tick.
TEST_F(MainWindowTest, AScreenReaderHearsTheStopwatchTime) {
    window->findChild<QPushButton*>("marret")->click();
    for (int i = 0; i < 50; ++i)
        app->lesson().tick();
    window->findChild<QPushButton*>("marret")->click();
    QAccessibleInterface* reading =
        QAccessible::queryAccessibleInterface(window->findChild<ReadoutLabel*>("labelchro"));
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(reading->text(QAccessible::Name), QStringLiteral("0 h 00 min 03,00 s"));
    EXPECT_EQ(reading->text(QAccessible::Description), QStringLiteral("Chronomètre"));
    window->findChild<QPushButton*>("RAZ")->click();
    // The interface fetched before the reset still reports the label's new text.
    EXPECT_EQ(reading->text(QAccessible::Name), QStringLiteral("0"));
}

// Keys reach the table only while it has the keyboard's focus: a click on the
// length field takes the focus from the table's active cell, and what is typed
// there is a length, set or refused with its reason.
TEST_F(MainWindowTest, KeysTypedAfterClickingTheLengthFieldNeverReachTheTable) {
    struct Case {
        const char* name;
        const char* typed;
        int lengthCm;
        const char* shown;
        const char* status;  // the start of the status line after Enter
    };
    // One accepted length (0,40 gives 40 cm) and two refusals that keep 150 cm shown as 1,50 m:
    // one out of range, one with a letter O for a zero.
    const Case cases[] = {
        {"a length", "0,40", 40, "0,40 m", "Tapez la longueur"},
        {"beyond the mast", "2,50", 150, "1,50 m",
         "«\u00a02,50\u00a0» est en dehors des longueurs possibles"},
        {"a letter for a digit", "O,4", 150, "1,50 m", "«\u00a0O,4\u00a0» n'est pas une longueur"},
    };
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->findChild<QToolButton*>("Check1")->click();
    ValueTable& table = app->lesson().table();
    auto* grid = control<TableGrid>(window->tablePanel(), "MSFlexGrid1");
    ParameterPanel* panel = window->findChild<ParameterPanel*>("Picparam");
    for (const Case& c : cases) {
        // Every case starts from 150 cm, so a refusal is checked against the same kept length
        // whatever the case before did.
        app->lesson().setup().changeLength(150);
        // 8,88 in the active cell is the witness: any typed key reaching the table would change it
        // or start an edit.
        table.setCellText(2, 1, QStringLiteral("8,88"));
        table.setActiveCell(2, 1);
        grid->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(grid->hasFocus()) << c.name;
        QTest::mouseClick(control<LengthField>(*panel, "Labelong"), Qt::LeftButton);
        EXPECT_TRUE(control<LengthField>(*panel, "Labelong")->hasFocus()) << c.name;
        // Sent where the application sends keys: to the widget with the focus.
        QTest::keyClicks(nullptr, QString::fromUtf8(c.typed));
        // The cast picks the QWidget overload, since a bare nullptr is ambiguous between the
        // QWidget and QWindow forms of keyClick.
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
        EXPECT_EQ(app->lesson().setup().lengthCm(), c.lengthCm) << c.name;
        EXPECT_EQ(control<LengthField>(*panel, "Labelong")->text(), QString::fromUtf8(c.shown))
            << c.name;
        // Only the start is compared, as a refusal goes on to give its reason.
        EXPECT_TRUE(window->statusLine().text().startsWith(QString::fromUtf8(c.status))) << c.name;
        EXPECT_EQ(table.cellText(2, 1), QStringLiteral("8,88")) << c.name;
        EXPECT_FALSE(table.editing()) << c.name;
    }
    // A click on a caption of the panel or on the picture takes the focus
    // from the table too.
    for (QWidget* clicked : {static_cast<QWidget*>(control<QLabel>(*panel, "Labmasse")),
                             static_cast<QWidget*>(window->findChild<PendulumView*>("Picture1"))}) {
        // The grid takes the focus back before each click. The click lands two pixels in from the
        // corner, inside the caption or the picture.
        grid->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::keyClicks(nullptr, QStringLiteral("5"));
        EXPECT_EQ(table.cellText(2, 1), QStringLiteral("8,88"))
            << clicked->objectName().toStdString();
    }
}

// The reason a typed length was refused goes once a length is taken, also when
// the pupil stays in the field to type it again.
TEST_F(MainWindowTest, ALengthTakenAfterARefusalClearsTheReason) {
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ParameterPanel* panel = window->findChild<ParameterPanel*>("Picparam");
    const QString refusal = QStringLiteral("«\u00a02,50\u00a0» est en dehors");
    // The second length is taken once by Return and once by Tab, leaving the field.
    for (const Qt::Key taken : {Qt::Key_Return, Qt::Key_Tab}) {
        app->lesson().setup().changeLength(150);
        // The focus starts on the length bar, so the click on the field is what moves the focus
        // into it.
        control<QScrollBar>(*panel, "updown2")->setFocus(Qt::OtherFocusReason);
        QTest::mouseClick(control<LengthField>(*panel, "Labelong"), Qt::LeftButton);
        QTest::keyClicks(nullptr, QStringLiteral("2,50"));
        // 2,50 is refused first, so there is a reason in the status line to clear.
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
        ASSERT_TRUE(window->statusLine().text().startsWith(refusal)) << taken;
        QTest::keyClicks(nullptr, QStringLiteral("0,40"));
        QTest::keyClick(static_cast<QWidget*>(nullptr), taken);
        EXPECT_EQ(app->lesson().setup().lengthCm(), 40) << taken;
        EXPECT_FALSE(window->statusLine().text().startsWith(refusal)) << taken;
    }
}
