// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "app/MainBackground.h"
#include "config/SetupFiles.h"
#include "config/UserFolders.h"
#include "lesson/Lesson.h"
#include "pendulum/PendulumScene.h"
#include "printing/ProgramPrinter.h"
#include "ui/Platform.h"
#include "ui/ReadoutLabel.h"

class QDialog;
class QMenu;
class QSettings;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QTextEdit;
class QToolButton;
class ClickableLabel;
class ExerciseCommands;
class PendulumView;
class PeriodPanel;
class QCheckBox;
class ParameterPanel;
class Laboratory;
class TableFrame;
class CopyMenu;

// The main window: shows the pendulum, the parameter panel, the stopwatch, the
// value table, the status line and the text area of the lesson it holds, and
// opens every other window.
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

    explicit MainWindow(ui::Platform& platform, QWidget* parent = nullptr);
    MainWindow(ui::Platform& platform, Options options, QWidget* parent = nullptr);
    ~MainWindow() override;

    // What the pupil's lesson holds: the set-up, the clock, the stopwatch, the
    // period meter, the table, the calculator's state, the text and the exercise.
    Lesson& lesson() { return lesson_; }
    const Lesson& lesson() const { return lesson_; }
    // The angle the "Définir" dialog starts from: the last one chosen in it.
    double dialogAngleDeg() const { return dialogAngleDeg_; }
    // The status line's text after a copy to the clipboard.
    const QString& copyMessage() const { return copyMessage_; }
    // Where the pointer took the sphere, in the handle's pixels.
    QPoint grabPoint() const { return {grabX_, grabY_}; }

    // Draws the pendulum as the set-up holds it, with its angle label. With
    // « Animation fluide » on, a tick of the swing only takes note of the new
    // state: the frames between ticks draw it (MainWindow_smooth.cpp).
    void redrawPendulum();
    // « Animation fluide »: the swing drawn at the screen's refresh rate,
    // between the states of the last two ticks; remembered in the settings.
    void setSmoothMotion(bool on);
    bool smoothMotion() const { return smooth_; }
    // One frame of the smooth motion, `fraction` of a tick after the last tick.
    void drawBetweenTicks(double fraction);
    // The menu of the picture (right button): « Animation fluide ».
    QMenu* pictureMenu() const { return pictureMenu_; }
    void writePresentation();
    // "Arrêter le pendule".
    void stopPendulum();
    // What the save and open windows (and the exercises) read and write.
    SetupFiles setupFiles();
    // Reads the set-up file named by configurationPath into the set-up and the
    // table, reporting a failure over this window.
    config::LoadOutcome applyConfiguration();

    void toggleStopwatch();
    void resetStopwatch();
    void defineAngle();
    // "&Calculatrice": the calculator for ordinary use, without column keys.
    void showCalculator();

    // "Co&pier": the copy menu at the pointer; "&Imprimer": the print window;
    // "Représentation graphique": the graph window (MainWindow_output.cpp).
    void showCopyMenu();
    void showPrintWindow();
    void showGraph();
    // "Modélisation": the modelling window on C2 against C1.
    void showModelling();
    // "&Aide" and F1: the user guide at its contents; "&Voir le cours": the course
    // (MainWindow_help.cpp). Each opens the help window through showModal, or tells
    // which help file is missing.
    void showUserGuide();
    // The program's current printer, shared by every printing.
    QPrinter& printer();
    // "Laboratoire…" and Ctrl+L: the laboratory window, beside this one.
    void openLaboratory();
    Laboratory* laboratory() const { return laboratory_; }
    // Opens a set-up (".P07") or an exercise (".E10") named at start, as the
    // open window and the chooser do; any other file is refused with a message
    // (MainWindow_startfile.cpp).
    void openFile(const QString& path);
    ExerciseCommands* exerciseCommands() const { return exerciseCommands_; }

    // The status line's text over the window's background, also shown at start.
    static const QString kBackgroundInfo;
    void setInfo(const QString& text);
    QString infoText() const;
    const PendulumScene& scene() const { return scene_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private slots:
    // Letting go of the sphere: the release from the dragged angle.
    void releaseSphere();
    // The drag of the sphere, in the handle's own pixel coordinates.
    void grabSphere(QPointF position, Qt::MouseButton button);
    void dragSphere(QPointF position, Qt::MouseButtons buttons);
    // The period meter's check box: shows or hides its panel.
    void showPeriodMeter(bool shown);
    void showCourse();
    // The exercises tab: the exercise menu under it (MainWindow_exercises.cpp).
    void showExerciseMenu();

  private:
    // Shows a window opened from here modal, through the platform.
    void showModal(QDialog& dialog) { platform_.showModal(dialog); }
    QString programFolder() const;
    void buildLayout();
    void buildCommandRow();
    void buildStopwatch();
    void buildTextArea();
    void buildPeriodMeter();
    void connectParameters();
    void installStatusTexts();
    void connectOutput();
    void connectHelp();
    void showHelp(bool course);
    void connectExercises();
    // After an exercise's set-up: the stopwatch stopped at zero, the first cell active.
    void startAfresh();
    QString statusTextFor(QObject* watched, QEvent::Type type) const;
    void showStatusTip(const QString& tip);
    void startUp();
    void fitToScreen();
    void showStopwatchButton();
    void placeHandleOnSphere();
    void rebuildBackground();
    // The view's side of the set-up's changes.
    void showMass(int position);
    void showReleased();
    void showStopped();
    // The view's side of the clock's tick and of the stopwatch.
    void showTick();
    void showStopwatchTime();
    void showReading(ReadoutLabel* label, const QString& text);
    void startSmoothFrames();
    void showWaitingReadings();
    // The field over the text area names the open exercise.
    void showExercise();
    QImage loadPhotograph(const QString& fileName);
    void loadMassPictures(int position);
    void drawPendulumAt(const PendulumState& state);
    void buildSmoothMotion();
    void buildLaboratory();
    void drawSmoothFrame();

    Lesson lesson_;
    double dialogAngleDeg_ = 0;
    QString copyMessage_;
    int16_t grabX_ = 0;
    int16_t grabY_ = 0;

    // Controls, under their designer names.
    QToolButton* openButton = nullptr;
    QToolButton* saveButton = nullptr;
    QToolButton* copyButton = nullptr;
    QToolButton* printButton = nullptr;
    QToolButton* tableButton = nullptr;
    QToolButton* calculatorButton = nullptr;
    QToolButton* courseButton = nullptr;
    QToolButton* guideButton = nullptr;
    QToolButton* closeButton = nullptr;
    PendulumView* pendulumView = nullptr;
    TableFrame* tableFrame = nullptr;
    ParameterPanel* parameterPanel = nullptr;
    ClickableLabel* parametersPicture = nullptr;
    ReadoutLabel* stopwatchReading = nullptr;
    QPushButton* resetButton = nullptr;
    QPushButton* startStopButton = nullptr;
    QPushButton* stopButton = nullptr;
    QLabel* infoPicture = nullptr;
    QLabel* infoLine = nullptr;
    QToolButton* exercisesTab = nullptr;
    QLineEdit* exerciseField = nullptr;
    QTextEdit* textArea = nullptr;
    ReadoutLabel* angleReading = nullptr;
    QPushButton* defineAngleButton = nullptr;
    QCheckBox* periodCheck = nullptr;
    PeriodPanel* periodPanel = nullptr;

    ui::Platform& platform_;
    Options options_;
    config::UserFolders userFolders_;
    PendulumScene scene_;
    // The locale's way of writing the stopwatch and the angle, read once.
    const ReadingLocale readingLocale_;
    QImage sphere_;
    QImage shadow_;
    QString info_;
    bool fitting_ = false;
    // Where the pointer was when a copy was confirmed (see statusTextFor).
    QPoint copyPointer_;
    CopyMenu* copyMenu_ = nullptr;
    ExerciseCommands* exerciseCommands_ = nullptr;
    Laboratory* laboratory_ = nullptr;
    printing::SharedPrinter printer_;
    // The smooth motion: its frame clock, the states of the last two ticks and
    // the time since the last.
    bool smooth_ = false;
    QTimer frameTimer_;
    QElapsedTimer sinceTick_;
    PendulumState previousTick_;
    PendulumState lastTick_;
    double drawnAngle_ = 0;
    QPoint drawnBob_;
    // A tick's readings waiting for the next frame (see showReading).
    std::vector<std::pair<ReadoutLabel*, QString>> waitingReadings_;
    QMenu* pictureMenu_ = nullptr;
    // The window's painted background, and what it was painted for.
    QPixmap backdrop_;
    MainBackgroundGeometry backdropGeometry_;
};
