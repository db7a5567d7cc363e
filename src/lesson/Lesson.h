// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTextDocument>
#include <QTimer>
#include <map>
#include <optional>

#include "calculator/CalculatorState.h"
#include "calculator/DependentColumns.h"
#include "grapher/GraphDrawing.h"
#include "grapher/ModelChoice.h"
#include "lesson/ExerciseState.h"
#include "lesson/TextFile.h"
#include "pendulum/HandTiming.h"
#include "pendulum/PendulumSetup.h"
#include "pendulum/PeriodMeter.h"
#include "pendulum/SecondPendulum.h"
#include "pendulum/Stopwatch.h"
#include "table/AidColumns.h"
#include "table/ValueTable.h"

// Who wrote the lesson's work: what heads the pupil's report.
struct PupilNames {
    QString names;      // "Léa Martin, Hugo Bernard"
    QString className;  // "1re G3"
    bool isEmpty() const { return names.trimmed().isEmpty() && className.trimmed().isEmpty(); }
    friend bool operator==(const PupilNames&, const PupilNames&) = default;
};

// What one pupil's lesson holds: the pendulum's set-up and the clock that moves
// it, the stopwatch, the period meter, the value table, the calculator's state,
// the pupil's text and the exercise open in it. The windows show it and act on
// it through its operations; it knows no window.
class Lesson : public QObject {
    Q_OBJECT
  public:
    // A lesson starts as reset() leaves it.
    explicit Lesson(QObject* parent = nullptr);
    ~Lesson() override;

    // The state a lesson starts in: the 1 kg sphere on Earth, 1,50 m long and
    // at rest, the stopwatch stopped, the table empty under the titles C1 to C5.
    void reset();

    PendulumSetup& setup() { return setup_; }
    const PendulumSetup& setup() const { return setup_; }
    const Stopwatch& stopwatch() const { return stopwatch_; }
    // For a reading set directly (pictures of the window); the buttons go
    // through the operations below, which say what changed.
    Stopwatch& stopwatch() { return stopwatch_; }
    // « Mon chronométrage »: the pupil's presses on the stopwatch against the
    // sphere's passages, kept for the whole lesson until clearHandTiming().
    const HandTiming& handTiming() const { return handTiming_; }
    void clearHandTiming();
    const PeriodMeter& periodMeter() const { return periodMeter_; }
    PeriodMeter& periodMeter() { return periodMeter_; }
    ValueTable& table() { return table_; }
    const ValueTable& table() const { return table_; }
    CalculatorState& calculator() { return calculator_; }
    // The columns the measuring aids write into, with the pupil's answers for
    // this lesson and exercise.
    table::AidColumns& aidColumns() { return aidColumns_; }

    // The simulation's clock: a precise 60 ms timer that runs for the whole
    // lesson, also while a modal window is open. startClock() sets it going.
    QTimer& clock() { return clock_; }
    void startClock();
    // One tick of the clock: the stopwatch, then the pendulum, then the period
    // meter, which reads the swing the pendulum has just made.
    void tick();

    // The simulation's speed: simulated time runs 1/divisor as fast as the
    // clock (1, 2, 4 or 10; any other divisor is refused). The stopwatch, the
    // period meter and the curves all count simulated time; at 1 a tick is
    // exactly the clock's interval.
    static bool isSpeedDivisor(int divisor);
    bool setSpeedDivisor(int divisor);
    int speedDivisor() const { return speedDivisor_; }
    // A paused simulation lets no time pass; stepOnce() moves it by one tick
    // at the chosen speed (at least one step of the integration).
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    void stepOnce();
    // The simulated time since the lesson began, in milliseconds.
    qint64 simulatedMs() const { return simulatedMs_; }

    // The fluid friction (per second) on both pendulums; none at start and
    // never saved with a set-up.
    void setFriction(double gamma);
    double friction() const { return friction_; }

    // The laboratory's second pendulum, let go and stopped with the first.
    SecondPendulum& secondPendulum() { return second_; }
    const SecondPendulum& secondPendulum() const { return second_; }

    // The stopwatch's buttons: "Marche"/"Arrêt", "Remise à zéro", and the stop
    // an exercise's start makes.
    void toggleStopwatch();
    // "Marche"/"Arrêt" pressed by the pupil's hand while the screen showed the
    // pendulum shownAfterTickMs after the last tick (negative while the
    // picture runs behind the ticks). On a swinging pendulum at the speed of
    // life, the press is timed against the sphere's passages.
    void pressStopwatch(double shownAfterTickMs);
    void resetStopwatch();
    void stopStopwatch();

    // The pupil's text, which the text area shows and edits.
    QTextDocument& text() { return text_; }
    const QTextDocument& text() const { return text_; }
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
    // Whether the modelling window and the report work g out from the slope:
    // not when the open exercise leaves it to the pupil, nor on Planète X,
    // whose g is the pupil's to find.
    bool gravityLineShown() const { return gravityLine() == grapher::GravityLine::Shown; }
    grapher::GravityLine gravityLine() const;
    const QString& exercisePath() const { return exercise_.path; }
    // Opens an exercise or a text under that name, or closes it (an empty
    // path): a closed exercise has no correction and no change to keep, and
    // gives every aid back. An exercise left after its correction showed its
    // own set-up gives the pupil's back. An exercise's aids are set before
    // its path.
    void setExercisePath(const QString& path);

    // The pupil's own set-up file, last saved or opened; empty until then. An
    // exercise's starting set-up or correction never becomes it.
    const QString& setupFile() const { return setupFile_; }
    void setSetupFile(const QString& path);

    // The pupils' names and class, asked by the report the first time and
    // kept with the lesson's work (and its recovery copy) from then on.
    const PupilNames& pupils() const { return pupils_; }
    void setPupils(const PupilNames& pupils);

    // The graph the pupil last drew, and the law last fitted: what the report
    // draws and fits again from the table as it stands. Nothing until then.
    const std::optional<grapher::GraphChoice>& lastGraph() const { return lastGraph_; }
    void setLastGraph(const grapher::GraphChoice& choice) { lastGraph_ = choice; }
    const std::optional<grapher::ModelChoice>& lastModel() const { return lastModel_; }
    void setLastModel(const grapher::ModelChoice& choice) { lastModel_ = choice; }
    // The columns whose statistics the pupil computed, each with the
    // instrument's step its window last used (0 when none was typed): the
    // report computes them again from the table as it stands.
    const std::map<int, double>& lastStatistics() const { return lastStatistics_; }
    void setLastStatistics(int column, double step) { lastStatistics_[column] = step; }

  signals:
    // The pupils' names or class changed.
    void pupilsChanged();
    // After every tick of the clock.
    void ticked();
    // The stopwatch's count shows a new time (a tick of a running stopwatch).
    void stopwatchTicked();
    // The stopwatch started, stopped or went back to zero.
    void stopwatchChanged();
    // A press was timed against its passage or left out, or the timings were
    // emptied.
    void handTimingChanged();
    // A parameter of the set-up changed, or the pendulum was released or stopped.
    void setupChanged();
    void tableChanged();
    void exerciseChanged();
    // The pupil's own set-up file changed (saved under a new name, or opened).
    void setupFileChanged(const QString& path);
    // The set-up and the table, or the text, were saved, or the set-up and the
    // table were read from the pupil's file: a file now holds them.
    void workSaved();
    // The speed, the pause or the friction changed.
    void simulationChanged();

  private:
    // Moves everything by ms of simulated time (a multiple of the step).
    void advance(int ms);

    PendulumSetup setup_;
    SecondPendulum second_;
    int speedDivisor_ = 1;
    bool paused_ = false;
    // Simulated time owed to the pendulum, below one step of the integration.
    int pendingMs_ = 0;
    qint64 simulatedMs_ = 0;
    double friction_ = 0;
    Stopwatch stopwatch_;
    HandTiming handTiming_;
    PeriodMeter periodMeter_;
    ValueTable table_;
    // The computed columns follow their sources, whoever writes them.
    calculator::DependentColumns dependentColumns_{table_};
    table::AidColumns aidColumns_;
    CalculatorState calculator_;
    QTextDocument text_;
    ExerciseState exercise_;
    QString setupFile_;
    PupilNames pupils_;
    std::optional<grapher::GraphChoice> lastGraph_;
    std::optional<grapher::ModelChoice> lastModel_;
    std::map<int, double> lastStatistics_;
    QTimer clock_;
};
