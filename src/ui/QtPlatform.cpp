// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtPlatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <cstdlib>

#include "ui/PrinterSetupWindow.h"

namespace ui {

namespace {

// Icon::None, and any value not listed, gives a box with no icon.
QMessageBox::Icon toQt(Icon icon) {
    switch (icon) {
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::Warning:
            return QMessageBox::Warning;
        case Icon::Critical:
            return QMessageBox::Critical;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// RecoverIgnore and CorrectCancelTyping reuse Yes and No, which message then relabels, so callers
// get Answer::Yes and Answer::No for them.
QMessageBox::StandardButtons toQt(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok:
            return QMessageBox::Ok;
        case Buttons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case Buttons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case Buttons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case Buttons::SaveDiscardCancel:
            return QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
        case Buttons::RecoverIgnore:
        case Buttons::CorrectCancelTyping:
            return QMessageBox::Yes | QMessageBox::No;
    }
    return QMessageBox::Ok;
}

}  // namespace

// Turns the default answer into the button that Enter presses; an unlisted value gives NoButton.
QMessageBox::StandardButton toQt(Answer answer) {
    switch (answer) {
        case Answer::Ok:
            return QMessageBox::Ok;
        case Answer::Cancel:
            return QMessageBox::Cancel;
        case Answer::Yes:
            return QMessageBox::Yes;
        case Answer::No:
            return QMessageBox::No;
        case Answer::Save:
            return QMessageBox::Save;
        case Answer::Discard:
            return QMessageBox::Discard;
    }
    return QMessageBox::NoButton;
}

Answer QtPlatform::message(QWidget* parent, Icon icon, const QString& title, const QString& text,
                           Buttons buttons, std::optional<Answer> defaultAnswer) {
    // The box is built on the stack and run with exec, so message returns only once the user has
    // answered.
    QMessageBox box(toQt(icon), title, text, toQt(buttons), parent);
    if (defaultAnswer)
        box.setDefaultButton(toQt(*defaultAnswer));
    if (buttons == Buttons::SaveDiscardCancel) {
        // Qt's French catalogue words Discard « Ignorer »; the question says
        // what happens to the work.
        box.button(QMessageBox::Save)->setText(QStringLiteral("Enregistrer"));
        box.button(QMessageBox::Discard)->setText(QStringLiteral("Ne pas enregistrer"));
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annuler"));
    }
    if (buttons == Buttons::RecoverIgnore) {
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Récupérer"));
        box.button(QMessageBox::No)->setText(QStringLiteral("Ignorer"));
    }
    if (buttons == Buttons::CorrectCancelTyping) {
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Corriger"));
        box.button(QMessageBox::No)->setText(QStringLiteral("Annuler la saisie"));
        // Escape closes the box and leaves the typing as it was: only the
        // button itself gives the typing up.
        box.setEscapeButton(QMessageBox::Yes);
    }
    switch (box.exec()) {
        case QMessageBox::Ok:
            return Answer::Ok;
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Save:
            return Answer::Save;
        case QMessageBox::Discard:
            return Answer::Discard;
        // Cancel, and any other result such as closing the box, becomes Cancel. A box offering
        // only Ok reads every such result as Ok, the one answer it has.
        default:
            return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
}

std::optional<QString> QtPlatform::inputText(QWidget* parent, const QString& title,
                                             const QString& prompt, const QString& initial) {
    bool ok = false;
    QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, initial, &ok);
    // ok is false only when the user cancelled. A confirmed empty text still comes back as an
    // empty string rather than as nothing.
    if (!ok)
        return std::nullopt;
    return text;
}

QString QtPlatform::openFileName(QWidget* parent, const QString& title, const QString& directory,
                                 const QString& filter) {
    // getOpenFileName returns an empty string when the user cancels.
    return QFileDialog::getOpenFileName(parent, title, directory, filter);
}

QString QtPlatform::saveFileName(QWidget* parent, const QString& title, const QString& directory,
                                 const QString& filter) {
    // Qt's dialog asks for itself before an existing file is replaced.
    return QFileDialog::getSaveFileName(parent, title, directory, filter);
}

QString QtPlatform::saveFileNameWithoutOverwriteQuestion(QWidget* parent, const QString& title,
                                                         const QString& directory,
                                                         const QString& filter) {
    // nullptr for the selected filter, so the filter the user picked is not reported back.
    return QFileDialog::getSaveFileName(parent, title, directory, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString QtPlatform::folderName(QWidget* parent, const QString& title, const QString& directory) {
    return QFileDialog::getExistingDirectory(parent, title, directory);
}

bool QtPlatform::printerSetup(QWidget* parent, QPrinter& printer) {
    // The dialog writes into printer only in its accept, so a cancelled setup leaves the printer
    // as it was.
    PrinterSetupWindow dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void QtPlatform::beep() {
    QApplication::beep();
}

void QtPlatform::endProgram(int exitCode) {
    // std::exit runs static destructors and atexit handlers but not the destructors of objects on
    // the stack, and it leaves Qt's event loop without returning to it.
    std::exit(exitCode);
}

void QtPlatform::showModal(QDialog& dialog) {
    // exec blocks in a local event loop until the dialog closes; its result code is not passed on.
    dialog.exec();
}

void QtPlatform::showWindow(QWidget& window) {
    // show alone can leave an already open window behind the others. raise puts it on top and
    // activateWindow asks for keyboard focus, which the window system may refuse.
    window.show();
    window.raise();
    window.activateWindow();
}

void QtPlatform::popUpMenu(QMenu& menu, const QPoint& at) {
    // popup returns at once, unlike exec, so the chosen action arrives later through the menu's
    // own signals.
    menu.popup(at);
}

}  // namespace ui
