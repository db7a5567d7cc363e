// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

class Lesson;
class ValueTable;
struct PendulumState;

namespace lesson {

// Whether any data cell of these columns holds a text: the window asks the
// pupil whether to replace the table or write after its rows.
bool holdsValues(const ValueTable& table, const std::vector<int>& columns);

// "Enregistrer θ(t)": t (s), θ (°) and ω (rad/s) every interval of simulated
// time, from the row after the table's last filled row down to its last
// possible row. Times are written to the millisecond, angles to the hundredth
// of a degree, angular velocities to the ten-thousandth of a rad/s.
struct RecordingPlan {
    double intervalS = 0.1;
    int timeColumn = 0;
    int angleColumn = 1;
    int velocityColumn = 2;
};
inline constexpr double kMinIntervalS = 0.02;
inline constexpr double kMaxIntervalS = 1;

// What is wrong with a plan, in French for the pupil; empty when it can run.
QString checkRecording(const RecordingPlan& plan);

// "Série de longueurs": from one length to another by a step, each length set,
// released at the angle and timed over one period by the period meter.
struct LengthPlan {
    int fromCm = 20;
    int toCm = 150;
    int stepCm = 10;
    double angleDeg = 5;
    int lengthColumn = 0;
    int periodColumn = 1;
};
// What is wrong with a plan for a set-up on that mast; empty when nothing.
QString checkLengths(const LengthPlan& plan, bool tallMast);
// The lengths a plan measures, in order (none when the plan is wrong).
std::vector<int> lengthsOf(const LengthPlan& plan);

// "Énergies en fonction du temps": t (s), Ec, Epp and Em (J) every interval of
// simulated time, as "Enregistrer θ(t)" records the angle. The energies are
// written to one decimal place for the whole recording: that of the fourth
// significant figure of the swing's energy when it starts.
struct EnergyPlan {
    double intervalS = 0.1;
    int timeColumn = 0;
    int kineticColumn = 1;
    int potentialColumn = 2;
    int mechanicalColumn = 3;
};
QString checkEnergyRecording(const EnergyPlan& plan);
// Why the energies cannot be recorded on the lesson's place, empty when they
// can: Planète X keeps its g hidden, and Ep = m g L (1 − cos θ) would give it.
QString energyPlaceProblem(const Lesson& lesson);

// Samples the lesson's pendulum into the table at each tick of the lesson,
// placing each sample inside the tick by the cubic that matches the angles and
// speeds at both ends of it. What a sample writes is the recording's own.
class PendulumRecording : public QObject {
    Q_OBJECT
  public:
    void stop();
    bool active() const { return active_; }
    int rowsWritten() const { return rows_; }
    // The rows this recording can fill.
    int capacity() const { return capacity_; }

  signals:
    void progressed(int rows);
    void finished();

  protected:
    PendulumRecording(Lesson& lesson, QObject* parent);
    // Starts from the row after the table's last filled row: titles the
    // columns and writes the first row at t = 0; false when the table has no
    // row left.
    bool begin(double intervalS);
    virtual void titleColumns(ValueTable& table) = 0;
    // One row: the pendulum as it was t seconds after the start.
    virtual void writeRow(ValueTable& table, int row, double t, const PendulumState& state) = 0;
    // Whether the recording may go on with the lesson as it now is.
    virtual bool mayGoOn() const { return true; }

    Lesson& lesson_;

  private:
    void observe();
    void write(double t, const PendulumState& state);

    double intervalS_ = 0.1;
    bool active_ = false;
    int firstRow_ = 1;
    int rows_ = 0;
    int capacity_ = 0;
    qint64 startMs_ = 0;
    double lastT_ = 0;
    double lastAngle_ = 0;
    double lastVelocity_ = 0;
};

class AngleRecording : public PendulumRecording {
  public:
    explicit AngleRecording(Lesson& lesson, QObject* parent = nullptr);
    // Starts (the first row at t = 0); false when the plan is wrong or the
    // table has no row left.
    bool start(const RecordingPlan& plan);

  private:
    void titleColumns(ValueTable& table) override;
    void writeRow(ValueTable& table, int row, double t, const PendulumState& state) override;

    RecordingPlan plan_;
};

class EnergyRecording : public PendulumRecording {
  public:
    explicit EnergyRecording(Lesson& lesson, QObject* parent = nullptr);
    // Starts (the first row at t = 0); false when the plan is wrong, the place
    // hides its g or the table has no row left. A change to such a place
    // stops it.
    bool start(const EnergyPlan& plan);

  private:
    void titleColumns(ValueTable& table) override;
    void writeRow(ValueTable& table, int row, double t, const PendulumState& state) override;
    bool mayGoOn() const override;

    EnergyPlan plan_;
    int decimals_ = 4;
};

// Sets each length in turn, lets the pendulum go and notes L (m) and the first
// period the meter measures (s), to four significant figures, as « Noter »
// does: on the row that holds the length with no period yet, else after the
// table's last filled row. The table full stops it.
class LengthSeries : public QObject {
    Q_OBJECT
  public:
    explicit LengthSeries(Lesson& lesson, QObject* parent = nullptr);
    // Starts with the first length; false when the plan is wrong for the mast.
    bool start(const LengthPlan& plan);
    // Stops where it is; the rows written stay.
    void stop();
    bool active() const { return active_; }
    int done() const { return index_; }
    int count() const { return int(lengths_.size()); }
    // The last period noted and its length (the meter starts again at each
    // length, so it shows none while the series runs).
    struct Measure {
        int lengthCm;
        double periodS;
    };
    const std::optional<Measure>& lastMeasure() const { return lastMeasure_; }

  signals:
    void progressed(int done, int count);
    // completed: every length was measured (not stopped, not interrupted).
    void finished(bool completed);

  private:
    void observe();
    void measureNext();
    void end(bool completed);

    Lesson& lesson_;
    LengthPlan plan_;
    std::vector<int> lengths_;
    int index_ = 0;
    bool active_ = false;
    bool moving_ = false;  // the series itself is changing the set-up
    std::optional<Measure> lastMeasure_;
};

}  // namespace lesson
