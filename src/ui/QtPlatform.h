// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Platform.h"

namespace ui {

// The real desktop: Qt's message boxes, input box, file and printer dialogs,
// modal windows and pop-up menus.
class QtPlatform final : public Platform {
  public:
    // The default argument is repeated here because C++ takes default arguments from the static
    // type at the call; callers through Platform& get the base's default.
    Answer message(QWidget* parent, Icon icon, const QString& title, const QString& text,
                   Buttons buttons, std::optional<Answer> defaultAnswer = std::nullopt) override;
    std::optional<QString> inputText(QWidget* parent, const QString& title, const QString& prompt,
                                     const QString& initial) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& directory,
                         const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& directory,
                         const QString& filter) override;
    // Overridden so that Qt's own overwrite question is turned off. The base version falls back to
    // saveFileName, whose dialog asks.
    QString saveFileNameWithoutOverwriteQuestion(QWidget* parent, const QString& title,
                                                 const QString& directory,
                                                 const QString& filter) override;
    QString folderName(QWidget* parent, const QString& title, const QString& directory) override;
    // Runs the program's own PrinterSetupWindow rather than the system print dialog.
    bool printerSetup(QWidget* parent, QPrinter& printer) override;
    void showModal(QDialog& dialog) override;
    void showWindow(QWidget& window) override;
    void popUpMenu(QMenu& menu, const QPoint& at) override;
    void beep() override;
    // Exits through std::exit, without returning to the event loop.
    void endProgram(int exitCode) override;
};

}  // namespace ui
