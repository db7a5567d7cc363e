#pragma once

#include <QStringList>
#include <deque>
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
    std::deque<bool> printerAnswers;
    int beeps = 0;
    std::vector<int> endRequests;

    ui::Answer message(QWidget*, ui::Icon icon, const QString& title, const QString& text,
                       ui::Buttons buttons) override;
    std::optional<QString> inputText(QWidget*, const QString& title, const QString& prompt,
                                     const QString& initial) override;
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override;
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override;
    bool printerSetup(QWidget*, QPrinter&) override;
    void beep() override { ++beeps; }
    void endProgram(int exitCode) override { endRequests.push_back(exitCode); }

    QStringList titles() const;
};
