// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/AutomaticSeries.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "lesson/Lesson.h"
#include "pendulum/Energy.h"
#include "pendulum/Planet.h"
#include "table/AidColumns.h"
#include "table/TableNote.h"
#include "table/ValueTable.h"

namespace lesson {

namespace {

// The largest number of lengths in a series: lengthsOf stops there and checkLengths refuses a plan
// that goes past it.
constexpr int kLastRow = ValueTable::kMaxRowCount - 1;

bool isColumn(int column) {
    return column >= 0 && column < ValueTable::kColumnCount;
}

bool distinct(const std::vector<int>& columns) {
    for (size_t i = 0; i < columns.size(); ++i)
        for (size_t j = i + 1; j < columns.size(); ++j)
            if (columns[i] == columns[j])
                return false;
    return true;
}

// Columns outside the table are reported before repeated ones; an empty string means no problem,
// as for every check here.
QString columnsProblem(const std::vector<int>& columns) {
    for (int column : columns)
        if (!isColumn(column))
            return QStringLiteral("Choisissez des colonnes du tableau.");
    if (!distinct(columns))
        return QStringLiteral("Choisissez une colonne différente pour chaque grandeur.");
    return {};
}

QString intervalProblem(double intervalS) {
    // The 1e-9 margin lets a value at a bound pass despite binary rounding; written as a negation,
    // the test also refuses a NaN interval.
    if (!(intervalS >= kMinIntervalS - 1e-9 && intervalS <= kMaxIntervalS + 1e-9))
        return QStringLiteral("L’intervalle doit être compris entre 0,02\u00a0s et 1\u00a0s.");
    return {};
}

}  // namespace

// Row 0 is not looked at; any cell of the given columns that is not blank after trimming counts.
bool holdsValues(const ValueTable& table, const std::vector<int>& columns) {
    for (int row = 1; row < table.rowCount(); ++row)
        for (int column : columns)
            if (!table.cellText(row, column).trimmed().isEmpty())
                return true;
    return false;
}

QString checkRecording(const RecordingPlan& plan) {
    if (const QString problem = intervalProblem(plan.intervalS); !problem.isEmpty())
        return problem;
    return columnsProblem({plan.timeColumn, plan.angleColumn, plan.velocityColumn});
}

QString checkEnergyRecording(const EnergyPlan& plan) {
    if (const QString problem = intervalProblem(plan.intervalS); !problem.isEmpty())
        return problem;
    return columnsProblem(
        {plan.timeColumn, plan.kineticColumn, plan.potentialColumn, plan.mechanicalColumn});
}

QString energyPlaceProblem(const Lesson& lesson) {
    // Energies are recorded only where the place's gravity is shown; elsewhere the message is
    // returned.
    if (gravityShown(lesson.setup().placeIndex()))
        return {};
    return QStringLiteral(
        "Sur la planète X, les énergies ne sont pas enregistrées\u00a0: elles donneraient g, "
        "qui reste à trouver.");
}

QString checkLengths(const LengthPlan& plan, bool tallMast) {
    const QLocale french(QLocale::French);
    const auto metres = [&](int cm) { return french.toString(pendulum::metres(cm), 'f', 2); };
    const int maxLengthCm = PendulumSetup::maxLengthCm(tallMast);
    // The checks run in a fixed order and the first failing one is reported: lengths in range,
    // their order, the step, the angle, the count, then the columns.
    if (!PendulumSetup::isLength(plan.fromCm, tallMast) ||
        !PendulumSetup::isLength(plan.toCm, tallMast))
        return QStringLiteral("Les longueurs doivent être comprises entre %1\u00a0m et %2\u00a0m.")
                   .arg(metres(PendulumSetup::kMinLengthCm), metres(maxLengthCm)) +
               // The short mast's limit is not the pendulum's: say what the tall one allows.
               (maxLengthCm < PendulumSetup::kTallMastMaxCm
                    ? QStringLiteral(" Avec le mât de 4\u00a0m (dans les paramètres), elles vont "
                                     "jusqu’à %1\u00a0m.")
                          .arg(metres(PendulumSetup::kTallMastMaxCm))
                    : QString());
    if (plan.fromCm > plan.toCm)
        return QStringLiteral("La première longueur ne doit pas dépasser la dernière.");
    if (plan.stepCm < 1)
        return QStringLiteral("Le pas doit valoir au moins 0,01\u00a0m.");
    // Written as a negation, the test also refuses a NaN angle.
    if (!(plan.angleDeg != 0 && std::fabs(plan.angleDeg) <= 90))
        return QStringLiteral("L’angle de lâcher doit être non nul et compris entre −90° et 90°.");
    // Integer division counts whole steps: 20 to 180 cm by 20 gives 160 / 20 + 1 = 9 lengths; 20
    // to 190 cm by 20 also gives 9, the last being 180 cm.
    if ((plan.toCm - plan.fromCm) / plan.stepCm + 1 > kLastRow)
        return QStringLiteral("Au plus 100 longueurs\u00a0: choisissez un pas plus grand.");
    return columnsProblem({plan.lengthColumn, plan.periodColumn});
}

std::vector<int> lengthsOf(const LengthPlan& plan) {
    std::vector<int> lengths;
    // An empty list for a step under 1 cm or a reversed range; otherwise the last length is the
    // last step not past toCm, with at most kLastRow of them.
    if (plan.stepCm < 1 || plan.fromCm > plan.toCm)
        return lengths;
    for (int cm = plan.fromCm; cm <= plan.toCm && int(lengths.size()) < kLastRow; cm += plan.stepCm)
        lengths.push_back(cm);
    return lengths;
}

// ---------------------------------------------------------------------------

PendulumRecording::PendulumRecording(Lesson& lesson, QObject* parent)
    : QObject(parent), lesson_(lesson) {
    // Each tick drives observe; a recording not active returns at once.
    connect(&lesson_, &Lesson::ticked, this, &PendulumRecording::observe);
}

bool PendulumRecording::begin(double intervalS) {
    // The series starts on the row after the last filled one, which lets a « no » in the panel
    // write after the pupil's rows; with no row left it fails and changes nothing.
    const int firstRow = table::lastFilledRow(lesson_.table()) + 1;
    if (firstRow >= ValueTable::kMaxRowCount)
        return false;
    intervalS_ = intervalS;
    active_ = true;
    firstRow_ = firstRow;
    // The rows left from firstRow to the table's maximum, the bound on rows_ in observe.
    capacity_ = ValueTable::kMaxRowCount - firstRow;
    rows_ = 0;
    // Times count from this moment; the sample at t = 0 is written at once, and the angle and
    // velocity now seed the interpolation of the first tick.
    startMs_ = lesson_.simulatedMs();
    const PendulumState& state = lesson_.setup().pendulum();
    lastT_ = 0;
    lastAngle_ = state.angle;
    lastVelocity_ = state.angularVelocity;
    ValueTable& table = lesson_.table();
    {
        // The titles and the first row go in one batch, closed before progressed is emitted.
        ValueTable::UpdateBatch batch(table);
        titleColumns(table);
        write(0, state);
    }
    emit progressed(rows_);
    return true;
}

void PendulumRecording::stop() {
    // A second stop emits nothing, so finished comes once per run.
    if (!active_)
        return;
    active_ = false;
    emit finished();
}

void PendulumRecording::write(double t, const PendulumState& state) {
    ValueTable& table = lesson_.table();
    const int row = firstRow_ + rows_;
    // The table grows one row at a time as the series needs it.
    if (row >= table.rowCount())
        table.setRowCount(row + 1);
    writeRow(table, row, t, state);
    ++rows_;
}

void PendulumRecording::observe() {
    if (!active_)
        return;
    // mayGoOn is asked on every tick, so a recording whose condition fails stops at the next tick
    // without writing.
    if (!mayGoOn()) {
        stop();
        return;
    }
    const PendulumState& state = lesson_.setup().pendulum();
    const double t = (lesson_.simulatedMs() - startMs_) / 1000.0;
    // The length of this tick in simulated seconds; 0 when no time passed, as in a pause with no
    // step.
    const double h = t - lastT_;
    double angle = state.angle;
    // Over the top the angle comes back by a whole turn: the sphere does not.
    if (angle - lastAngle_ > pendulum::kPi)
        angle -= pendulum::kTwoPi;
    else if (angle - lastAngle_ < -pendulum::kPi)
        angle += pendulum::kTwoPi;
    {
        ValueTable::UpdateBatch batch(lesson_.table());
        // Every sample time due by now is written, at multiples of the interval counted by rows_:
        // at 0.1 s with rows 0, 0.1 and 0.2 written and a tick from 0.25 s to 0.31 s, only 0.3 s
        // is written, at s = 0.05 / 0.06 ≈ 0.83.
        for (double next = rows_ * intervalS_; next <= t + 1e-9 && rows_ < capacity_;
             next = rows_ * intervalS_) {
            // The cubic through both ends of the tick, with their slopes.
            const double s = h > 0 ? (next - lastT_) / h : 1;
            const double s2 = s * s, s3 = s2 * s;
            const double a = (2 * s3 - 3 * s2 + 1) * lastAngle_ +
                             (s3 - 2 * s2 + s) * h * lastVelocity_ + (-2 * s3 + 3 * s2) * angle +
                             (s3 - s2) * h * state.angularVelocity;
            // The velocity is the derivative of the same cubic over the tick, divided by h; with h
            // = 0 the current velocity is used.
            const double v =
                h > 0 ? ((6 * s2 - 6 * s) * lastAngle_ + (3 * s2 - 4 * s + 1) * h * lastVelocity_ +
                         (-6 * s2 + 6 * s) * angle + (3 * s2 - 2 * s) * h * state.angularVelocity) /
                            h
                      : state.angularVelocity;
            PendulumState sample = state;
            sample.angle = a;
            // The interpolated angle, taken on the unwrapped path, is brought back within −π to π.
            if (sample.angle > pendulum::kPi)
                sample.angle -= pendulum::kTwoPi;
            else if (sample.angle < -pendulum::kPi)
                sample.angle += pendulum::kTwoPi;
            sample.angularVelocity = v;
            write(next, sample);
        }
    }
    lastT_ = t;
    // The raw angle is kept, not the unwrapped one, so the next tick compares with what the
    // pendulum reported.
    lastAngle_ = state.angle;
    lastVelocity_ = state.angularVelocity;
    emit progressed(rows_);
    // A recording that fills its rows stops itself and emits finished.
    if (rows_ >= capacity_)
        stop();
}

AngleRecording::AngleRecording(Lesson& lesson, QObject* parent)
    : PendulumRecording(lesson, parent) {}

bool AngleRecording::start(const RecordingPlan& plan) {
    if (!checkRecording(plan).isEmpty())
        return false;
    // plan_ is set before begin, since begin writes the titles and the first row from it.
    plan_ = plan;
    return begin(plan.intervalS);
}

void AngleRecording::titleColumns(ValueTable& table) {
    table::titleColumn(table, plan_.timeColumn, table::AidQuantity::Time);
    table::titleColumn(table, plan_.angleColumn, table::AidQuantity::Angle);
    table::titleColumn(table, plan_.velocityColumn, table::AidQuantity::AngularVelocity);
}

void AngleRecording::writeRow(ValueTable& table, int row, double t, const PendulumState& state) {
    table::writeValue(table, row, plan_.timeColumn, table::decimalFigures(t, 3));
    table::writeValue(table, row, plan_.angleColumn,
                      table::decimalFigures(state.angle * pendulum::kDegreesPerRadian, 2));
    table::writeValue(table, row, plan_.velocityColumn,
                      table::decimalFigures(state.angularVelocity, 4));
}

EnergyRecording::EnergyRecording(Lesson& lesson, QObject* parent)
    : PendulumRecording(lesson, parent) {}

bool EnergyRecording::start(const EnergyPlan& plan) {
    if (!checkEnergyRecording(plan).isEmpty() || !energyPlaceProblem(lesson_).isEmpty())
        return false;
    plan_ = plan;
    // The place of the fourth figure of the swing's energy: the energy it has,
    // else the one it would have let go, else the scale of its length.
    const PendulumState& state = lesson_.setup().pendulum();
    const double mass = pendulum::massKg(lesson_.setup().massPosition());
    double scale = pendulum::energies(state, mass).mechanical();
    // Written as negations, these tests also move on from a NaN energy.
    if (!(scale > 0))
        scale = pendulum::releaseEnergy(state, mass);
    if (!(scale > 0))
        scale = mass * state.gravity * lesson_.setup().lengthCm() / pendulum::kCentimetresPerMetre;
    // A scale of 0.887 J has log10 ≈ −0.05, floor −1, so 4 decimals; 12.3 J gives 2. The count is
    // kept within 0 to 9, and 4 is used when no scale is positive.
    decimals_ = scale > 0 ? std::clamp(3 - int(std::floor(std::log10(scale))), 0, 9) : 4;
    return begin(plan.intervalS);
}

void EnergyRecording::titleColumns(ValueTable& table) {
    table::titleColumn(table, plan_.timeColumn, table::AidQuantity::Time);
    table::titleColumn(table, plan_.kineticColumn, table::AidQuantity::KineticEnergy);
    table::titleColumn(table, plan_.potentialColumn, table::AidQuantity::PotentialEnergy);
    table::titleColumn(table, plan_.mechanicalColumn, table::AidQuantity::MechanicalEnergy);
}

void EnergyRecording::writeRow(ValueTable& table, int row, double t, const PendulumState& state) {
    // The energies come from the interpolated sample, with the mass as set when the row is
    // written.
    const Energies e = pendulum::energies(state, pendulum::massKg(lesson_.setup().massPosition()));
    table::writeValue(table, row, plan_.timeColumn, table::decimalFigures(t, 3));
    table::writeValue(table, row, plan_.kineticColumn, table::decimalFigures(e.kinetic, decimals_));
    table::writeValue(table, row, plan_.potentialColumn,
                      table::decimalFigures(e.potential, decimals_));
    table::writeValue(table, row, plan_.mechanicalColumn,
                      table::decimalFigures(e.mechanical(), decimals_));
}

bool EnergyRecording::mayGoOn() const {
    // On a place whose gravity is hidden, a running energy recording stops at the next tick.
    return energyPlaceProblem(lesson_).isEmpty();
}

// ---------------------------------------------------------------------------

LengthSeries::LengthSeries(Lesson& lesson, QObject* parent) : QObject(parent), lesson_(lesson) {
    connect(&lesson_, &Lesson::ticked, this, &LengthSeries::observe);
    // Any stop the series did not make (the pupil's button, a new place…)
    // interrupts it: the pendulum it times is gone.
    connect(&lesson_.setup(), &PendulumSetup::stopped, this, [this] {
        // measureNext raises moving_ around its own length change and release, so a stop those
        // cause is not taken for an interruption.
        if (active_ && !moving_)
            end(false);
    });
}

bool LengthSeries::start(const LengthPlan& plan) {
    if (!checkLengths(plan, lesson_.setup().tallMast()).isEmpty())
        return false;
    // The lengths are worked out once; index_ points at the one being measured.
    plan_ = plan;
    lengths_ = lengthsOf(plan);
    index_ = 0;
    active_ = true;
    lastMeasure_.reset();
    ValueTable& table = lesson_.table();
    {
        // Only the titles are written here; the rows come one by one from observe.
        ValueTable::UpdateBatch batch(table);
        table::titleColumn(table, plan.lengthColumn, table::AidQuantity::Length);
        table::titleColumn(table, plan.periodColumn, table::AidQuantity::Period);
    }
    // Progress 0 of the count is reported before the first length is set and released.
    emit progressed(0, count());
    measureNext();
    return true;
}

void LengthSeries::stop() {
    if (active_)
        end(false);
}

void LengthSeries::end(bool completed) {
    active_ = false;
    emit finished(completed);
}

void LengthSeries::measureNext() {
    moving_ = true;
    // The length changes first, then the pendulum is let go at the plan's angle converted to
    // radians.
    lesson_.setup().changeLength(lengths_[size_t(index_)]);
    lesson_.setup().releaseAt(plan_.angleDeg / pendulum::kDegreesPerRadian);
    moving_ = false;
}

void LengthSeries::observe() {
    if (!active_)
        return;
    const PeriodMeter& meter = lesson_.periodMeter();
    // Ticks pass until the period meter reports at least one period with a value.
    if (meter.periodCount() < 1 || !meter.lastPeriod())
        return;
    // The length goes in metres with the period's figures; any result other than Written ends the
    // series as not completed, leaving the rows already noted.
    if (table::noteValues(lesson_.table(), plan_.lengthColumn,
                          pendulum::metres(lengths_[size_t(index_)]), plan_.periodColumn,
                          table::periodFigures(*meter.lastPeriod())) !=
        table::NoteResult::Written) {
        end(false);  // the table is full: what was measured stays
        return;
    }
    lastMeasure_ = Measure{lengths_[size_t(index_)], *meter.lastPeriod()};
    ++index_;
    emit progressed(index_, count());
    // The last length ends the series as completed; otherwise the next length is set and released.
    if (index_ >= count()) {
        end(true);
        return;
    }
    measureNext();
}

}  // namespace lesson
