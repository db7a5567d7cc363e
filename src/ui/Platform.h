// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileInfo>
#include <QString>
#include <optional>

class QDialog;
class QMenu;
class QPoint;
class QPrinter;
class QWidget;

namespace ui {

enum class Icon { None, Information, Warning, Critical, Question };
// SaveDiscardCancel: « Enregistrer », « Ne pas enregistrer », « Annuler »;
// RecoverIgnore: « Récupérer » (Yes) and « Ignorer » (No); CorrectCancelTyping:
// « Corriger » (Yes, also what Escape answers) and « Annuler la saisie » (No).
enum class Buttons {
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel,
    SaveDiscardCancel,
    RecoverIgnore,
    CorrectCancelTyping
};
enum class Answer { Ok, Cancel, Yes, No, Save, Discard };

// One message box as the user saw it; tests compare these.
struct MessageRecord {
    Icon icon = Icon::None;
    QString title;
    QString text;
    // The answer Enter chooses, when the box names one.
    std::optional<Answer> defaultAnswer = std::nullopt;
};

// The modal questions and effects of the desktop that the windows use.
// The program uses QtPlatform; tests install a scripted stand-in that records
// every box and answers as the test decided, so no test ever blocks on a dialog.
class Platform {
  public:
    virtual ~Platform() = default;

    // defaultAnswer: the button Enter presses. A question that could replace or
    // throw away the pupil's work names the answer that keeps it.
    virtual Answer message(QWidget* parent, Icon icon, const QString& title, const QString& text,
                           Buttons buttons, std::optional<Answer> defaultAnswer = std::nullopt) = 0;
    // The input box: the typed text, or nothing when the user cancelled.
    virtual std::optional<QString> inputText(QWidget* parent, const QString& title,
                                             const QString& prompt, const QString& initial) = 0;
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& directory,
                                 const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& directory,
                                 const QString& filter) = 0;
    // The same dialog for a caller that asks its own question before replacing
    // a file: the dialog itself must not ask a second time.
    virtual QString saveFileNameWithoutOverwriteQuestion(QWidget* parent, const QString& title,
                                                         const QString& directory,
                                                         const QString& filter) {
        return saveFileName(parent, title, directory, filter);
    }
    // The folder dialog: the chosen folder, or an empty text when the user cancelled.
    virtual QString folderName(QWidget* parent, const QString& title, const QString& directory) = 0;
    // The printer set-up dialog; false when the user cancelled.
    virtual bool printerSetup(QWidget* parent, QPrinter& printer) = 0;
    // Shows one of the program's windows modal; returns once it is closed.
    virtual void showModal(QDialog& dialog) = 0;
    // Shows one of the program's windows beside the others (not modal) and
    // brings it to the front; returns at once.
    virtual void showWindow(QWidget& window) = 0;
    // Pops a menu up at a screen position; returns at once, the menu runs by itself.
    virtual void popUpMenu(QMenu& menu, const QPoint& at) = 0;
    virtual void beep() = 0;
    // Ends the program at once (after a fatal error).
    virtual void endProgram(int exitCode) = 0;
};

// The save dialog for a file of one kind: a name typed without an extension
// gets `suffix` ("pdf", "csv"); empty when the user cancelled.
inline QString saveFileNameOfKind(Platform& platform, QWidget* parent, const QString& title,
                                  const QString& start, const QString& filter,
                                  const QString& suffix) {
    QString path = platform.saveFileName(parent, title, start, filter);
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += u'.' + suffix;
    return path;
}

}  // namespace ui
