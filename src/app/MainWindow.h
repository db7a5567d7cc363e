// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include "app/MainBackground.h"
#include "app/SetupCommands.h"
#include "lesson/Lesson.h"
#include "setup/UserFolders.h"
#include "ui/Platform.h"
#include "ui/ReadoutLabel.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSettings;
class QTextEdit;
class QToolButton;
class ExerciseCommands;
class ParameterPanel;
class PendulumStage;
class PeriodPanel;
class StatusLine;
class TablePanel;
class TableSlot;
class TextPanel;
class WindowCommands;

// The main window: a view of the lesson it is given. It shows the pendulum,
// the parameter panel, the stopwatch, the value table, the status line and
// the text area, and opens every other window; what they change is the
// lesson's, through its operations.
class MainWindow : public QWidget {
    Q_OBJECT
  public:
    struct Options {
        // Where the place photographs are looked up; empty means the program's folder.
        QString dataDirectory;
        // The user's documents folder, where what they save goes; empty: the
        // dialogs start in the current directory.
        QString documentsFolder = {};
        // Where the user's choices are remembered between runs (the last folder
        // used, « Animation fluide »); none: for this window only.
        QSettings* settings = nullptr;
    };

    MainWindow(Lesson& lesson, ui::Platform& platform, QWidget* parent = nullptr);
    MainWindow(Lesson& lesson, ui::Platform& platform, Options options, QWidget* parent = nullptr);
    ~MainWindow() override;

    Lesson& lesson() { return lesson_; }
    const Lesson& lesson() const { return lesson_; }
    // « Ouvrir » and « Enregistrer », and the set-ups the exercises bring.
    SetupCommands& setupCommands() { return setupCommands_; }
    ExerciseCommands* exerciseCommands() const;
    // The windows the window's commands open, and the program's printer.
    WindowCommands& commands() { return *commands_; }
    // The pendulum's picture, its « Animation fluide » and its menu.
    PendulumStage& pendulumStage() { return *stage_; }
    // The value table's panel, made when first asked for.
    TablePanel& tablePanel();

    // The status line (`info`); after a copy to the clipboard it shows StatusLine::kCopyMessage.
    StatusLine& statusLine() { return *statusLine_; }

    // The commands the window's buttons run on the lesson.
    void writePresentation();
    // After work put back from a recovery copy: the text is the pupil's to edit
    // again when an exercise is open.
    void showRecoveredWork();
    // Opens a set-up (".P07") or an exercise (".E10") named at start, as the
    // open window and the chooser do; any other file is refused with a message.
    void openFile(const QString& path);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Greys the aids the open exercise turns off, and gives them all back
    // when it closes.
    void showExerciseAids();
    // Asks what the close would lose; true when the window may close.
    bool mayClose();
    QString programFolder() const;
    void buildControls();
    void buildCommandRow();
    void connectLesson();
    void connectPendulum();
    void showPeriodMeter(bool shown);
    void showTitle(const QString& setupFile);

    Lesson& lesson_;
    ui::Platform& platform_;
    Options options_;
    setup::UserFolders userFolders_;
    SetupCommands setupCommands_;
    // The locale's way of writing the stopwatch and the angle, read once.
    const ReadingLocale readingLocale_;

    // Controls; each has its designer name as object name.
    QToolButton* tableButton_ = nullptr;
    QToolButton* copyButton_ = nullptr;
    PendulumStage* stage_ = nullptr;
    TableSlot* tableSlot_ = nullptr;
    ParameterPanel* parameterPanel_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    ReadoutLabel* angleReading_ = nullptr;
    PeriodPanel* periodPanel_ = nullptr;

    StatusLine* statusLine_ = nullptr;
    WindowCommands* commands_ = nullptr;
    TextPanel* textPanel_ = nullptr;
    MainBackdrop backdrop_;
};
