// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "ui/Platform.h"

// A stand-in for the desktop's dialogs: every message box is recorded and answered
// from a queue the test fills (Ok, or the first button, when the queue is empty).
class ScriptedPlatform final : public ui::Platform {
  public:
    std::vector<ui::MessageRecord> messages;
    std::deque<ui::Answer> answers;
    // Answers of the input box; a null QString stands for Cancel.
    std::deque<QString> inputs;
    std::deque<QString> fileNames;
    // The folder each file dialog was opened in, in order.
    std::vector<QString> fileDialogFolders;
    std::deque<bool> printerAnswers;
    int beeps = 0;
    std::vector<int> endRequests;
    // What the test does with each modal window in place of its event loop;
    // without it the window closes unseen, as if cancelled.
    std::function<void(QDialog&)> onModal;
    // What the test does with each pop-up menu; without it the menu pops up
    // (that never blocks).
    std::function<void(QMenu&, QPoint)> onMenu;

    // Unscripted, a box answers with its first button (« Enregistrer » for
    // SaveDiscardCancel).
    ui::Answer message(QWidget*, ui::Icon icon, const QString& title, const QString& text,
                       ui::Buttons buttons,
                       std::optional<ui::Answer> defaultAnswer = std::nullopt) override;
    std::optional<QString> inputText(QWidget*, const QString& title, const QString& prompt,
                                     const QString& initial) override;
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override;
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override;
    // Answered from fileNames, as the file dialogs are.
    QString folderName(QWidget* parent, const QString& title, const QString& directory) override;
    bool printerSetup(QWidget*, QPrinter&) override;
    void beep() override { ++beeps; }
    void endProgram(int exitCode) override { endRequests.push_back(exitCode); }
    void showModal(QDialog& dialog) override;
    // Shown for real (offscreen) and remembered, in order.
    void showWindow(QWidget& window) override;
    std::vector<QWidget*> shownWindows;
    void popUpMenu(QMenu& menu, const QPoint& at) override;

    QStringList titles() const;
};
