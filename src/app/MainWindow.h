// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>

#include "app/MainBackground.h"
#include "lesson/Lesson.h"
#include "ui/Platform.h"
#include "ui/ReadoutLabel.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSettings;
class QShortcut;
class QTextEdit;
class QToolButton;
class ColumnCommands;
class ExerciseCommands;
class LaboratoryHolder;
class ParameterPanel;
class PendulumStage;
class PeriodPanel;
class SetupCommands;
class StatusLine;
class TablePanel;
class TablePanelHolder;
class TextSide;
class WindowCommands;

// The main window: a view of the lesson it is given. It shows the pendulum,
// the parameter panel, the stopwatch, the value table, the status line and
// the text area; its buttons run the commands it is given, which open every
// other window. What they change is the lesson's, through its operations.
class MainWindow : public QWidget {
    Q_OBJECT
  public:
    struct Options {
        // Where the place photographs are looked up; empty means the program's folder.
        QString dataDirectory;
        // Where « Animation fluide » is remembered between runs; none: for
        // this window only.
        QSettings* settings = nullptr;
    };

    // What the window's buttons, menus and keys run, and what decides whether
    // it may close (it closes without asking when none is given).
    struct Commands {
        SetupCommands& setups;
        ExerciseCommands& exercises;
        ColumnCommands& columns;
        WindowCommands& windows;
        LaboratoryHolder& laboratory;
        std::function<bool()> mayClose;
    };

    MainWindow(Lesson& lesson, ui::Platform& platform, Options options, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Wires the controls to the commands, once; before, they do nothing.
    void useCommands(Commands commands);
    // The area the exercise commands load the texts into and print from.
    QTextEdit& textArea();

    // The pendulum's picture, its « Animation fluide » and its menu.
    PendulumStage& pendulumStage() { return *stage_; }
    // The value table's panel, made when first asked for.
    TablePanel& tablePanel();

    // The status line (`info`); after a copy to the clipboard it shows StatusLine::kCopyMessage.
    StatusLine& statusLine() { return *statusLine_; }

    // The presentation text, read-only, shown at start and when an exercise closes.
    void writePresentation();
    // After work put back from a recovery copy: the text is the pupil's to edit
    // again when an exercise is open.
    void showRecoveredWork();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Greys the aids the open exercise turns off, and gives them all back
    // when it closes.
    void showExerciseAids();
    QString programFolder() const;
    void buildControls();
    void buildCommandRow();
    void buildLaboratoryButtonAndKeys();
    void connectLesson();
    void connectPendulum();
    void showPeriodMeter(bool shown);
    void showTitle(const QString& setupFile);

    Lesson& lesson_;
    ui::Platform& platform_;
    Options options_;
    // The locale's way of writing the stopwatch and the angle, read once.
    const ReadingLocale readingLocale_;

    // Controls; each has its designer name as object name.
    QToolButton* tableButton_ = nullptr;
    QToolButton* copyButton_ = nullptr;
    QPushButton* defineButton_ = nullptr;
    QToolButton* laboratoryButton_ = nullptr;
    QShortcut* laboratoryKey_ = nullptr;
    QShortcut* helpKey_ = nullptr;
    PendulumStage* stage_ = nullptr;
    TablePanelHolder* tablePanelHolder_ = nullptr;
    ParameterPanel* parameterPanel_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    ReadoutLabel* angleReading_ = nullptr;
    PeriodPanel* periodPanel_ = nullptr;

    StatusLine* statusLine_ = nullptr;
    TextSide* textSide_ = nullptr;
    std::function<bool()> mayClose_;
    MainBackdrop backdrop_;
};
