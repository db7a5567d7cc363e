// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include "app/MainBackground.h"
#include "app/SetupCommands.h"
#include "config/UserFolders.h"
#include "lesson/Lesson.h"
#include "pendulum/PendulumScene.h"
#include "printing/ProgramPrinter.h"
#include "ui/Platform.h"
#include "ui/ReadoutLabel.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;
class QSettings;
class QTextEdit;
class QToolButton;
class CopyMenu;
class ExerciseCommands;
class Laboratory;
class ParameterPanel;
class PendulumView;
class PeriodPanel;
class SmoothMotion;
class StatusLine;
class TableFrame;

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
    ExerciseCommands* exerciseCommands() const { return exerciseCommands_; }
    const PendulumScene& scene() const { return scene_; }
    // The program's current printer, shared by every printing.
    QPrinter& printer() { return printer_.printer(); }
    // The angle the "Définir" dialog starts from: the last one chosen in it.
    double dialogAngleDeg() const { return dialogAngleDeg_; }
    // « Animation fluide » and the picture's menu (right button) that offers it.
    SmoothMotion& smoothMotion() { return *smooth_; }
    QMenu* pictureMenu() const { return pictureMenu_; }

    // The status line's text; after a copy to the clipboard it shows copyMessage().
    void setInfo(const QString& text);
    QString infoText() const;
    static QString copyMessage();

    // The commands the window's buttons run.
    void writePresentation();
    void stopPendulum();
    void toggleStopwatch();
    void resetStopwatch();
    void defineAngle();
    // "&Calculatrice": the calculator for ordinary use, without column keys.
    void showCalculator();
    void showCopyMenu();
    void showPrintWindow();
    void showGraph();
    // "Modélisation": the modelling window on C2 against C1.
    void showModelling();
    // Greys the aids the open exercise turns off, and gives them all back
    // when it closes.
    void showExerciseAids();
    // "&Aide" and F1: the user guide at its contents; "&Voir le cours": the
    // course. Each opens the help window, or tells which help file is missing.
    void showUserGuide();
    void showCourse();
    // "Laboratoire…" and Ctrl+L: the laboratory window, made when first asked for.
    void openLaboratory();
    Laboratory* laboratory() const { return laboratory_; }
    // Opens a set-up (".P07") or an exercise (".E10") named at start, as the
    // open window and the chooser do; any other file is refused with a message.
    void openFile(const QString& path);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Asks what the close would lose; true when the window may close.
    bool mayClose();
    QString programFolder() const;
    void buildControls();
    void buildCommandRow();
    void buildTextArea();
    void connectLesson();
    void connectPendulum();
    void showHelp(bool course);
    void showPeriodMeter(bool shown);
    void fitToScreen();
    void showTitle(const QString& setupFile);
    void showStopwatch();
    // The view's side of the set-up's changes.
    void rebuildBackground();
    void showMass(int position);
    void showReleased();
    void showStopped();
    void redrawPendulum();
    void drawPendulumAt(const PendulumState& state);
    QImage loadPhotograph(const QString& fileName);

    Lesson& lesson_;
    ui::Platform& platform_;
    Options options_;
    config::UserFolders userFolders_;
    SetupCommands setupCommands_;
    PendulumScene scene_;
    // The locale's way of writing the stopwatch and the angle, read once.
    const ReadingLocale readingLocale_;
    QImage sphere_;
    QImage shadow_;
    double dialogAngleDeg_ = 0;
    bool fitting_ = false;
    printing::SharedPrinter printer_;

    // Controls; each has its designer name as object name.
    QToolButton* tableButton_ = nullptr;
    QToolButton* copyButton_ = nullptr;
    PendulumView* pendulumView_ = nullptr;
    TableFrame* tableFrame_ = nullptr;
    ParameterPanel* parameterPanel_ = nullptr;
    ReadoutLabel* stopwatchReading_ = nullptr;
    QPushButton* startStopButton_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    QToolButton* exercisesTab_ = nullptr;
    QLineEdit* exerciseField_ = nullptr;
    QTextEdit* textArea_ = nullptr;
    ReadoutLabel* angleReading_ = nullptr;
    PeriodPanel* periodPanel_ = nullptr;
    QMenu* pictureMenu_ = nullptr;

    StatusLine* statusLine_ = nullptr;
    SmoothMotion* smooth_ = nullptr;
    CopyMenu* copyMenu_ = nullptr;
    ExerciseCommands* exerciseCommands_ = nullptr;
    Laboratory* laboratory_ = nullptr;
    // The window's painted background, and what it was painted for.
    QPixmap backdrop_;
    MainBackgroundGeometry backdropGeometry_;
};
