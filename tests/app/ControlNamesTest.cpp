// SPDX-License-Identifier: GPL-3.0-or-later
// Every control a pupil can act on, in the main window and in every window it
// opens, has an object name: the names table maps them, and tests reach a
// control by its name alone.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <functional>

#include "Controls.h"
#include "MainWindowFixture.h"

namespace {

bool isControl(const QObject& o) {
    return qobject_cast<const QAbstractButton*>(&o) || qobject_cast<const QAbstractSlider*>(&o) ||
           qobject_cast<const QComboBox*>(&o) || qobject_cast<const QLineEdit*>(&o) ||
           qobject_cast<const QAbstractSpinBox*>(&o) ||
           qobject_cast<const QAbstractItemView*>(&o) || qobject_cast<const QTextEdit*>(&o) ||
           qobject_cast<const QTabWidget*>(&o) || qobject_cast<const QGraphicsView*>(&o);
}

// The parts a Qt widget makes for itself (a list's scroll bars, a spin box's
// line, the help engine's search field) are that widget's, not the window's.
bool partOfQtWidget(const QWidget& control, const QWidget& root) {
    if (control.objectName().startsWith(QLatin1String("qt_")))
        return true;
    for (const QWidget* p = control.parentWidget(); p != nullptr && p != &root;
         p = p->parentWidget()) {
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QTextEdit*>(p) ||
            qobject_cast<const QGraphicsView*>(p) || qobject_cast<const QTabBar*>(p) ||
            p->objectName().startsWith(QLatin1String("qt_scrollarea")) ||
            QLatin1String(p->metaObject()->className()).startsWith(QLatin1String("QHelp")))
            return true;
    }
    return false;
}

// An object as a failure names it: its class, what it shows and where it lies.
QString described(const QObject& o, const QString& shown) {
    const QObject* parent = o.parent();
    return QString::fromLatin1(o.metaObject()->className()) + QStringLiteral(" «") + shown +
           QStringLiteral("» in ") + parent->objectName() + QStringLiteral(" (") +
           QString::fromLatin1(parent->metaObject()->className()) + QStringLiteral(")");
}

// The controls and menu items under `root` without an object name.
std::string unnamedControls(const QWidget& root) {
    QStringList unnamed;
    for (QWidget* w : root.findChildren<QWidget*>()) {
        if (isControl(*w) && w->objectName().isEmpty() && !partOfQtWidget(*w, root)) {
            const auto* button = qobject_cast<QAbstractButton*>(w);
            unnamed << described(*w, button ? button->text() : w->accessibleName());
        }
    }
    for (QAction* action : root.findChildren<QAction*>()) {
        // A menu's own action stands for it in the menus that hold it.
        const auto* menu = qobject_cast<QMenu*>(action->parent());
        const bool ownAction = menu != nullptr && menu->menuAction() == action;
        if (!action->isSeparator() && !ownAction && action->objectName().isEmpty())
            unnamed << described(*action, action->text());
    }
    return unnamed.join(QStringLiteral(", ")).toStdString();
}

}  // namespace

TEST_F(MainWindowTest, EveryControlOfEveryWindowHasAnObjectName) {
    window->show();
    control<QToolButton>(*window, "Check1")->click();  // « Tableau »
    EXPECT_EQ(unnamedControls(*window), std::string()) << "main window";

    const struct {
        const char* name;
        std::function<void()> open;
    } windows[] = {
        {"angle", [&] { control<QPushButton>(*window, "Command3")->click(); }},
        {"open", [&] { control<QToolButton>(*window, "Command2")->click(); }},
        {"save", [&] { control<QToolButton>(*window, "Command11")->click(); }},
        {"print", [&] { control<QToolButton>(*window, "Command10")->click(); }},
        {"calculator", [&] { control<QToolButton>(*window, "Command8")->click(); }},
        {"help", [&] { control<QToolButton>(*window, "Command7")->click(); }},
        {"graph", [&] { control<QAction>(*window, "Frame4/repgraphe")->trigger(); }},
        {"modelling", [&] { control<QAction>(*window, "Frame4/modelis")->trigger(); }},
        {"exercise chooser", [&] { control<QAction>(*window, "optionexo/openexo")->trigger(); }},
        {"report", [&] { control<QAction>(*window, "optionexo/compterendu")->trigger(); }},
    };
    platform.inputs = {QStringLiteral("Léa"), QStringLiteral("1re G3")};  // the report's names
    for (const auto& w : windows) {
        bool shown = false;
        platform.onModal = [&](QDialog& dialog) {
            shown = true;
            EXPECT_EQ(unnamedControls(dialog), std::string()) << w.name;
        };
        w.open();
        EXPECT_TRUE(shown) << w.name;
    }
    platform.onModal = nullptr;

    // The laboratory and « Mon chronométrage » stay open beside the main window.
    control<QToolButton>(*window, "laboratoryButton")->click();
    QWidget* laboratory = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("laboratory") && top->isVisible())
            laboratory = top;
    }
    ASSERT_NE(laboratory, nullptr);
    EXPECT_EQ(unnamedControls(*laboratory), std::string()) << "laboratory";
    control<QToolButton>(*window, "handTimingButton")->click();
    ASSERT_FALSE(platform.shownWindows.empty());
    EXPECT_EQ(unnamedControls(*platform.shownWindows.back()), std::string()) << "hand timing";
}
