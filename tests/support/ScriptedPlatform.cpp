// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedPlatform.h"

#include <QDialog>
#include <QMenu>
#include <QWidget>

ui::Answer ScriptedPlatform::message(QWidget*, ui::Icon icon, const QString& title,
                                     const QString& text, ui::Buttons buttons,
                                     std::optional<ui::Answer> defaultAnswer) {
    // Each box is recorded before it is answered, so a box answered from the queue still shows in
    // messages and titles(), with the default answer the caller offered.
    messages.push_back({icon, title, text, defaultAnswer});
    // Queued answers are used first in, first out, one per box, whatever buttons the box has; a
    // test can queue Cancel for a box that only shows Ok.
    if (!answers.empty()) {
        ui::Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    // With the queue empty, Ok and OkCancel give Ok, SaveDiscardCancel gives Save, and any other
    // button set gives Yes.
    switch (buttons) {
        case ui::Buttons::Ok:
        case ui::Buttons::OkCancel:
            return ui::Answer::Ok;
        case ui::Buttons::SaveDiscardCancel:
            return ui::Answer::Save;
        default:
            return ui::Answer::Yes;
    }
}

std::optional<QString> ScriptedPlatform::inputText(QWidget*, const QString& title,
                                                   const QString& prompt, const QString&) {
    // Input boxes are recorded in messages as well, with no icon and the prompt as text, so
    // titles() lists them in the order they came among the message boxes.
    messages.push_back({ui::Icon::None, title, prompt});
    // An empty queue answers as if the pupil had cancelled.
    if (inputs.empty())
        return std::nullopt;
    const QString answer = inputs.front();
    inputs.pop_front();
    // A queued QString() is null and means Cancel, while an empty but non-null string comes back
    // as an empty answer.
    if (answer.isNull())
        return std::nullopt;
    return answer;
}

QString ScriptedPlatform::openFileName(QWidget*, const QString&, const QString& directory,
                                       const QString&) {
    // The folder is recorded even when no name is queued, so a cancelled dialog still shows where
    // it opened.
    fileDialogFolders.push_back(directory);
    // An empty queue gives a null QString, which the caller gets as a cancelled dialog.
    if (fileNames.empty())
        return {};
    QString name = fileNames.front();
    fileNames.pop_front();
    return name;
}

QString ScriptedPlatform::saveFileName(QWidget* parent, const QString& title,
                                       const QString& directory, const QString& filter) {
    // Save dialogs take from the same fileNames queue and record in the same fileDialogFolders
    // list as open dialogs, so a test queues names in the order the dialogs open, whatever their
    // kind.
    return openFileName(parent, title, directory, filter);
}

QString ScriptedPlatform::folderName(QWidget* parent, const QString& title,
                                     const QString& directory) {
    return openFileName(parent, title, directory, QString());
}

bool ScriptedPlatform::printerSetup(QWidget*, QPrinter&) {
    // An empty queue gives false, as if the printer setup was cancelled.
    if (printerAnswers.empty())
        return false;
    bool answer = printerAnswers.front();
    printerAnswers.pop_front();
    return answer;
}

void ScriptedPlatform::showModal(QDialog& dialog) {
    // The callback runs before showModal returns, so the caller finds the dialog as the callback
    // left it.
    if (onModal)
        onModal(dialog);
}

void ScriptedPlatform::showWindow(QWidget& window) {
    shownWindows.push_back(&window);
    window.show();
}

void ScriptedPlatform::popUpMenu(QMenu& menu, const QPoint& at) {
    // The test gets the menu before anything pops up, so it can read or trigger its actions.
    if (onMenu)
        onMenu(menu, at);
    else
        menu.popup(at);
}

QStringList ScriptedPlatform::titles() const {
    // Titles come in the order recorded, input boxes included.
    QStringList list;
    for (const auto& m : messages)
        list << m.title;
    return list;
}
