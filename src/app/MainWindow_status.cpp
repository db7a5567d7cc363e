// SPDX-License-Identifier: GPL-3.0-or-later
// The status line: what the pointer is over, explained in the main window's information line
// (`info`).
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QToolButton>

#include "app/MainWindow.h"
#include "pendulum/ParameterPanel.h"
#include "pendulum/PendulumView.h"
#include "ui/ClickableLabel.h"
#include "ui/UpDown.h"

const QString MainWindow::kBackgroundInfo = QStringLiteral(
    "Vous pouvez modifier les paramètres,\r\nouvrir une configuration ou un exercice");

namespace {

const QString kMassText = QStringLiteral("Modifier la masse du pendule");
const QString kLengthLabelText =
    QStringLiteral("Utiliser le curseur pour modifier la longueur du pendule");
const QString kLengthBarText =
    QStringLiteral("Utiliser ce curseur pour modifier la longueur du pendule");

}  // namespace

void MainWindow::installStatusTexts() {
    // The controls' fixed texts are their status tips, which Qt sends up to the
    // window when the pointer enters them.
    const std::pair<QWidget*, QString> tips[] = {
        {openButton, QStringLiteral("Retrouver une situation enregistrée")},
        {saveButton, QStringLiteral("Enregistrer les paramètres actuels")},
        {copyButton,
         QStringLiteral("Placer l'image ou le tableaudans le presse-papiers puis coller "
                        "depuis Word, Paint...")},
        {printButton, QStringLiteral("Configurer l'imprimante et imprimer l'image")},
        {tableButton, QStringLiteral("Pour afficher ou cacher le tableau de valeurs")},
        {calculatorButton, QStringLiteral("Activer la machine à calculer")},
        {courseButton, QStringLiteral("Accéder directement à une partie du cours du manuel")},
        {guideButton, QStringLiteral("Si vous rencontrez une difficulté avec cette application")},
        {closeButton,
         QStringLiteral("Pour retrouver le module principal et quitter cette application")},
        {exercisesTab,
         QStringLiteral("Ouvrir un énoncé d'exercice, enregistrer le texte, obtenir la "
                        "correction, imprimer ou fermer.")},
        {parametersPicture,
         QStringLiteral("Modifier la masse, la planète, la longueur du pendule")},
        {stopButton, QStringLiteral("Pour replacer le pendule dans sa position d'équilibre")},
        {startStopButton, QStringLiteral("Pour activer ou arrêter le chronomètre")},
        {resetButton, QStringLiteral("Initialiser le chronomètre")},
        {parameterPanel->massCaption, kMassText},
        {parameterPanel->massReading, kMassText},
        {parameterPanel->massUpDown, kMassText},
        {parameterPanel->lengthCaption, kLengthLabelText},
        {parameterPanel->lengthReading, kLengthLabelText},
    };
    for (const auto& [control, tip] : tips)
        control->setStatusTip(tip);
    // What depends on the pendulum's state, and what the keyboard's focus shows.
    for (QObject* control :
         {static_cast<QObject*>(parameterPanel->placeList),
          static_cast<QObject*>(parameterPanel->lengthBar), static_cast<QObject*>(pendulumView),
          static_cast<QObject*>(pendulumView->handle())})
        control->installEventFilter(this);
    connect(parameterPanel->lengthBar, &QScrollBar::sliderMoved, this,
            [this] { setInfo(kLengthBarText); });
}

// The copy confirmation stays until the pointer moves: closing the copy menu
// sends an Enter to the control under the item chosen, which is no move of the
// user's. It also stays while the pointer is over "Copier".
void MainWindow::showStatusTip(const QString& tip) {
    // Leaving a control or a menu sends an empty tip: the text stays.
    if (tip.isEmpty() || tip == infoText())
        return;
    if (infoText() == copyMessage_ &&
        (tip == copyButton->statusTip() || QCursor::pos() == copyPointer_))
        return;
    setInfo(tip);
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        showStatusTip(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QWidget::event(event);
}

QString MainWindow::statusTextFor(QObject* watched, QEvent::Type type) const {
    if (type == QEvent::FocusIn) {
        if (watched == parameterPanel->placeList)
            return QStringLiteral("Modifier la planète");
        if (watched == parameterPanel->lengthBar)
            return kLengthBarText;
        return {};
    }
    if (type != QEvent::Enter && type != QEvent::MouseMove)
        return {};
    // The copy confirmation stays as for the status tips (see showStatusTip).
    if (infoText() == copyMessage_ && QCursor::pos() == copyPointer_)
        return {};
    if (watched == this)
        return kBackgroundInfo;
    if (watched == pendulumView || watched == pendulumView->handle())
        return lesson_.setup().running()
                   ? QStringLiteral("Il faut arrêter le pendule pour modifier l'amplitude")
                   : QStringLiteral(
                         "Utiliser la souris sur la figure pour écarter le pendule de "
                         "sa position d'équilibre");
    return {};
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const QString text = statusTextFor(watched, event->type());
    if (!text.isEmpty() && text != infoText())
        setInfo(text);
    return QWidget::eventFilter(watched, event);
}
