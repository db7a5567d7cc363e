// SPDX-License-Identifier: GPL-3.0-or-later
// What the status line says as the pointer enters the main window's controls.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "Controls.h"
#include "app/MainWindowFixture.h"
#include "app/StatusLine.h"
#include "pendulum/ParameterPanel.h"
#include "pendulum/PendulumView.h"
#include "ui/ClickableLabel.h"
#include "ui/UpDown.h"

namespace {

void enter(QWidget* control) {
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(control->mapToGlobal(QPoint(2, 2))));
    QCoreApplication::sendEvent(control, &event);
}

}  // namespace

// The controls of the window itself, of the parameter panel inside it and the
// pendulum's picture, whose text depends on whether it swings.
TEST_F(MainWindowTest, EnteringAControlExplainsItInTheStatusLine) {
    struct Case {
        const char* name;
        QWidget* control;
        const char* text;
    };
    const Case cases[] = {
        {"Ouvrir", window->findChild<QToolButton*>("Command2"),
         "Retrouver une situation enregistrée"},
        {"Aide", window->findChild<QToolButton*>("Command7"),
         "Si vous rencontrez une difficulté avec cette application"},
        {"Paramètres", window->findChild<ClickableLabel*>("Image3"),
         "Modifier la masse, la planète, la longueur du pendule"},
        {"mass caption", control<QLabel>(*window, "Picparam/Label5"),
         "Modifier la masse du pendule"},
        {"mass spinner", control<UpDown>(*window, "Picparam/UpDown1"),
         "Modifier la masse du pendule"},
        {"length", control<LengthField>(*window, "Picparam/Labelong"),
         "Utiliser le curseur pour modifier la longueur du pendule"},
        {"picture at rest", window->findChild<PendulumView*>("Picture1"),
         "Utiliser la souris sur la figure pour écarter le pendule de sa position d'équilibre"},
    };
    for (const Case& c : cases) {
        window->statusLine().setText(QString());
        enter(c.control);
        EXPECT_EQ(window->statusLine().text(), QString::fromUtf8(c.text)) << c.name;
    }
    // Leaving a control keeps its text.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(window->findChild<QToolButton*>("Command2"), &leave);
    EXPECT_EQ(window->statusLine().text(),
              QStringLiteral("Utiliser la souris sur la figure pour écarter le pendule de sa "
                             "position d'équilibre"));
}
