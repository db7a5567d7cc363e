// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTextDocument>
#include <QTimer>

#include "calculator/CalculatorState.h"
#include "lesson/ExerciseState.h"
#include "lesson/TextFile.h"
#include "pendulum/PendulumSetup.h"
#include "pendulum/PeriodMeter.h"
#include "pendulum/Stopwatch.h"
#include "table/ValueTable.h"

// What one pupil's lesson holds: the pendulum's set-up and the clock that moves
// it, the stopwatch, the period meter, the value table, the calculator's state,
// the pupil's text and the exercise open in it. The windows show it and act on
// it through its operations; it knows no window.
class Lesson : public QObject {
    Q_OBJECT
  public:
    explicit Lesson(QObject* parent = nullptr);
    ~Lesson() override;

    PendulumSetup& setup() { return setup_; }
    const PendulumSetup& setup() const { return setup_; }
    const Stopwatch& stopwatch() const { return stopwatch_; }
    // For a reading set directly (pictures of the window); the buttons go
    // through the operations below, which say what changed.
    Stopwatch& stopwatch() { return stopwatch_; }
    const PeriodMeter& periodMeter() const { return periodMeter_; }
    PeriodMeter& periodMeter() { return periodMeter_; }
    ValueTable& table() { return table_; }
    const ValueTable& table() const { return table_; }
    CalculatorState& calculator() { return calculator_; }

    // The simulation's clock: a precise 60 ms timer that runs for the whole
    // lesson, also while a modal window is open. startClock() sets it going.
    QTimer& clock() { return clock_; }
    void startClock();
    // One tick of the clock: the stopwatch, then the pendulum, then the period
    // meter, which reads the swing the pendulum has just made.
    void tick();

    // The stopwatch's buttons: "Marche"/"Arrêt", "Remise à zéro", and the stop
    // an exercise's start makes.
    void toggleStopwatch();
    void resetStopwatch();
    void stopStopwatch();

    // The pupil's text, which the text area shows and edits.
    QTextDocument& text() { return text_; }
    // Whether the text holds changes that were not saved.
    bool textModified() const { return exercise_.textModified; }
    void setTextModified(bool modified) { exercise_.textModified = modified; }
    // An edit of the text: a change to keep only while an exercise or a text
    // is open (the presentation shown at start is nobody's work).
    void noteTextEdited();
    // Saves the text as rich text (RTF) to path; once it is saved, the text
    // holds no unsaved change. False when the file cannot be written: the text
    // stays modified, saved nowhere.
    bool saveText(const QString& path);
    // Reads the rich-text file at path in place of the text, which then holds
    // no unsaved change. On any failure the text and its flag stay as they were.
    lesson::TextRead openText(const QString& path);

    // The exercise or text open in the text area; its path empty when none is.
    const ExerciseState& exercise() const { return exercise_; }
    ExerciseState& exercise() { return exercise_; }
    const QString& exercisePath() const { return exercise_.path; }
    // Opens an exercise or a text under that name, or closes it (an empty
    // path): a closed exercise has no correction and no change to keep.
    void setExercisePath(const QString& path);

    // The set-up file last saved, opened or chosen; empty until then.
    QString& configurationPath() { return configurationPath_; }
    const QString& configurationPath() const { return configurationPath_; }

  signals:
    // After every tick of the clock.
    void ticked();
    // The stopwatch's count shows a new time (a tick of a running stopwatch).
    void stopwatchTicked();
    // The stopwatch started, stopped or went back to zero.
    void stopwatchChanged();
    // A parameter of the set-up changed, or the pendulum was released or stopped.
    void setupChanged();
    void tableChanged();
    void exerciseChanged();

  private:
    PendulumSetup setup_;
    Stopwatch stopwatch_;
    PeriodMeter periodMeter_;
    ValueTable table_;
    CalculatorState calculator_;
    QTextDocument text_;
    ExerciseState exercise_;
    QString configurationPath_;
    QTimer clock_;
};
