// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "app/SetupCommands.h"
#include "lesson/Lesson.h"
#include "printing/ProgramPrinter.h"
#include "setup/UserFolders.h"

class ColumnCommands;
class ExerciseCommands;
class LaboratoryHolder;
class MainWindow;
class QPrinter;
class QSettings;
class WindowCommands;

namespace lesson {
class RecoveryCopy;
}
namespace ui {
class Platform;
}

// One pupil's lesson as the program runs it: the lesson model, the commands
// that act on it (the set-up's files, the exercises, the table's columns, the
// windows the main window opens, the laboratory), the program's printer and
// the recovery copy. It starts the lesson's clock, hands the main window what
// it shows and the commands its controls run, and decides whether the program
// may close.
class LessonApplication : public QObject {
    Q_OBJECT
  public:
    struct Options {
        // The program's folder (place photographs, help books, exercises);
        // empty means the executable's folder.
        QString dataDirectory;
        // The user's documents folder, where what they save goes; empty: the
        // dialogs start in the current directory.
        QString documentsFolder = {};
        // Where the user's choices are remembered between runs (the last folder
        // used, « Animation fluide »); none: for this run only.
        QSettings* settings = nullptr;
        // Where the recovery copy of the unsaved work is kept; empty: no copy.
        QString recoveryFolder = {};
    };

    explicit LessonApplication(ui::Platform& platform);
    LessonApplication(ui::Platform& platform, Options options);
    ~LessonApplication() override;

    Lesson& lesson() { return lesson_; }
    MainWindow& window() { return *window_; }
    // « Ouvrir » and « Enregistrer », and the set-ups the exercises bring.
    SetupCommands& setupCommands() { return setupCommands_; }
    // The exercise menu, the report and the pupil's texts.
    ExerciseCommands& exerciseCommands() { return *exerciseCommands_; }
    // The table's column and table menus.
    ColumnCommands& columnCommands() { return *columnCommands_; }
    // The modal windows the main window's buttons open.
    WindowCommands& windowCommands() { return *windowCommands_; }
    LaboratoryHolder& laboratory() { return *laboratory_; }
    // The program's current printer, shared by every printing.
    QPrinter& printer() { return printer_.printer(); }
    // Nothing when the options name no folder for it.
    lesson::RecoveryCopy* recoveryCopy() { return recovery_.get(); }

    // Shows the main window; then, once it stands, offers the work a killed
    // program left and opens startFile (none when empty), so that their
    // messages show over the window.
    void start(const QString& startFile = {});
    // Opens a set-up (".P07") or an exercise (".E10") named at start, as the
    // open window and the chooser do; any other file is refused with a message.
    void openFile(const QString& path);
    // Asks what closing would lose; true when the program may close.
    bool mayClose();

  private:
    QString programFolder() const;

    ui::Platform& platform_;
    const Options options_;
    Lesson lesson_;
    setup::UserFolders userFolders_;
    printing::SharedPrinter printer_;
    SetupCommands setupCommands_;
    // The view, made before the commands that stand over it and gone after them.
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<WindowCommands> windowCommands_;
    std::unique_ptr<LaboratoryHolder> laboratory_;
    std::unique_ptr<ColumnCommands> columnCommands_;
    std::unique_ptr<ExerciseCommands> exerciseCommands_;
    std::unique_ptr<lesson::RecoveryCopy> recovery_;
};
