// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/HandTiming.h"

#include <algorithm>
#include <cmath>

#include "pendulum/PendulumState.h"
#include "pendulum/VerticalPassage.h"
#include "table/ColumnStatistics.h"

namespace {
// The passages a waiting press can still be meant for: far more than a
// timing of ten periods needs between two presses' placing.
constexpr size_t kKeptPassages = 8;
}  // namespace

void HandTiming::begin(const PendulumState& state, double startMs) {
    swinging_ = true;
    releaseAngle_ = state.releaseAngle;
    lengthM_ = state.lengthM;
    gravity_ = state.gravity;
    // The swing starts from the release angle with no speed.
    releaseMs_ = startMs;
    angle_ = state.releaseAngle;
    velocity_ = 0;
}

bool HandTiming::observe(const PendulumState& state, double endMs, int intervalMs) {
    if (!state.running)
        return endSwing();
    bool changed = false;
    // Every change of length, place or mast stops the pendulum, so a swing
    // that goes on with other values was released again.
    if (!swinging_ || state.releaseAngle != releaseAngle_ || state.lengthM != lengthM_ ||
        state.gravity != gravity_) {
        changed = endSwing();
        begin(state, endMs - intervalMs);
    }
    const double h = intervalMs / 1000.0;
    // Over the top the angle is brought back by a whole turn: no passage below.
    const bool wrapped = std::abs(state.angle - angle_) > pendulum::kPi;
    const bool toTheRight = angle_ < 0 && state.angle >= 0;
    const bool toTheLeft = angle_ > 0 && state.angle <= 0;
    if (!wrapped && h > 0 && (toTheRight || toTheLeft)) {
        const double inTick =
            pendulum::passageInTick(angle_, velocity_, state.angle, state.angularVelocity, h);
        passages_.push_back({endMs - intervalMs + inTick * 1000, toTheRight});
        if (passages_.size() > kKeptPassages)
            passages_.erase(passages_.begin());
    }
    angle_ = state.angle;
    velocity_ = state.angularVelocity;
    return place(endMs, false) || changed;
}

bool HandTiming::restart() {
    const bool changed = endSwing();
    swinging_ = false;
    return changed;
}

bool HandTiming::press(bool stop, double atMs) {
    // Between a release and the tick after it the sphere is at its extreme:
    // no passage is near.
    if (!swinging_) {
        ++farPresses_;
        return true;
    }
    waiting_.push_back({stop, atMs});
    return false;
}

void HandTiming::clear() {
    delays_.clear();
    waiting_.clear();
    direction_.reset();
    farPresses_ = 0;
    halfPeriodStops_ = 0;
}

bool HandTiming::endSwing() {
    const bool changed = swinging_ && place(0, true);
    swinging_ = false;
    passages_.clear();
    waiting_.clear();
    direction_.reset();
    return changed;
}

bool HandTiming::place(double nowMs, bool ended) {
    bool changed = false;
    // In the order of the presses: a stop takes the direction of the start
    // before it.
    while (!waiting_.empty()) {
        const Press p = waiting_.front();
        const std::optional<Passage> passage = passageFor(p.atMs, nowMs, ended);
        if (!passage && !ended)
            break;
        waiting_.erase(waiting_.begin());
        changed = true;
        if (!passage) {
            ++farPresses_;
            if (!p.stop)
                direction_.reset();
            continue;
        }
        if (p.stop && direction_ && *direction_ != passage->toTheRight) {
            ++halfPeriodStops_;
            continue;
        }
        if (!p.stop)
            direction_ = passage->toTheRight;
        delays_.push_back({p.atMs - passage->atMs, p.stop});
    }
    return changed;
}

std::optional<HandTiming::Passage> HandTiming::passageFor(double atMs, double nowMs,
                                                          bool ended) const {
    const auto after = std::find_if(passages_.begin(), passages_.end(),
                                    [atMs](const Passage& p) { return p.atMs > atMs; });
    const bool hasBefore = after != passages_.begin();
    if (after != passages_.end()) {
        // The press lies between two passages, or before the swing's first,
        // which is then a quarter period away at most.
        if (!hasBefore || after->atMs - atMs < atMs - std::prev(after)->atMs)
            return *after;
        return *std::prev(after);
    }
    if (!hasBefore)
        return std::nullopt;
    const Passage& before = passages_.back();
    const double late = atMs - before.atMs;
    // A later passage could still be nearer, until as much time has gone by.
    if (!ended && nowMs - atMs < late)
        return std::nullopt;
    // Meant for that passage only within half the time to the next one,
    // which is as long as the time from the passage before it (or from the
    // release, a quarter period before the first).
    const double halfGap = passages_.size() >= 2
                               ? (before.atMs - passages_[passages_.size() - 2].atMs) / 2
                               : before.atMs - releaseMs_;
    if (late > halfGap)
        return std::nullopt;
    return before;
}

std::vector<double> HandTiming::delaysMs(Presses which) const {
    std::vector<double> ms;
    ms.reserve(delays_.size());
    for (const Delay& d : delays_)
        if (which == Presses::All || d.stop == (which == Presses::Stops))
            ms.push_back(d.ms);
    return ms;
}

namespace pendulum {

namespace {

// A value to that many decimals, with a decimal comma and a true minus sign; a
// value that rounds to zero has no sign.
QString decimalText(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::nearbyint(value * scale) / scale;
    const QString digits = QString::number(std::abs(rounded), 'f', decimals).replace(u'.', u',');
    return rounded < 0 ? QStringLiteral("−") + digits : digits;
}

double squared(double x) {
    return x * x;
}

}  // namespace

QString delayText(double ms) {
    const QString text = decimalText(ms, 0);
    return (std::nearbyint(ms) > 0 ? QStringLiteral("+") : QString()) + text +
           QStringLiteral("\u00a0ms");
}

QString millisecondsText(double ms) {
    return decimalText(ms, 1) + QStringLiteral("\u00a0ms");
}

QString periodMeaning(const std::vector<double>& startsMs, const std::vector<double>& stopsMs) {
    const std::optional<table::Statistics> start = table::describe(startsMs);
    const std::optional<table::Statistics> stop = table::describe(stopsMs);
    if (!start || !stop)
        return QStringLiteral(
                   "Chronométrez le pendule en mouvement, de «\u00a0Marche\u00a0» à "
                   "«\u00a0Arrêt\u00a0», sur des passages de la sphère à la verticale\u00a0: il "
                   "faut au moins deux appuis sur «\u00a0Marche\u00a0» et deux sur "
                   "«\u00a0Arrêt\u00a0» pour comparer vos retards au départ et à l'arrêt et "
                   "connaître leur dispersion (vous en avez %1 et %2).")
            .arg(startsMs.size())
            .arg(stopsMs.size());

    const QString duration = QStringLiteral(
        "Pour dix périodes, la durée affichée vaut 10\u00a0T + (retard à «\u00a0Arrêt\u00a0») − "
        "(retard à «\u00a0Marche\u00a0»). ");
    const QString means = QStringLiteral("Vos retards moyens au départ (%1) et à l'arrêt (%2) ")
                              .arg(millisecondsText(start->mean), millisecondsText(stop->mean));
    const double difference = stop->mean - start->mean;
    const double differenceUncertainty =
        std::sqrt(squared(start->standardDeviation) / start->count +
                  squared(stop->standardDeviation) / stop->count);
    // A difference shown as 0,0 ms matches, whatever its uncertainty.
    const bool match =
        std::abs(difference) <= 2 * differenceUncertainty || std::abs(difference) < 0.05;
    const QString bias =
        match ? QStringLiteral(
                    "se valent\u00a0: leur écart, %1, ne dépasse pas deux fois son "
                    "incertitude-type (%2), et le biais s'annule dans la durée mesurée. Restent ")
                    .arg(millisecondsText(std::abs(difference)),
                         millisecondsText(differenceUncertainty))
              : QStringLiteral(
                    "diffèrent\u00a0: leur écart, %1, dépasse deux fois son incertitude-type "
                    "(%2), et le biais ne s'annule pas\u00a0: chaque durée de dix périodes est "
                    "trop %3 d'environ %1, et la période T de %4. S'y ajoutent ")
                    .arg(millisecondsText(std::abs(difference)),
                         millisecondsText(differenceUncertainty),
                         difference > 0 ? QStringLiteral("longue") : QStringLiteral("courte"),
                         millisecondsText(std::abs(difference) / 10));
    const double tenPeriods = std::hypot(start->standardDeviation, stop->standardDeviation);
    const QString spread =
        QStringLiteral(
            "les dispersions de vos appuis (s_M = %1 à «\u00a0Marche\u00a0», s_A = %2 à "
            "«\u00a0Arrêt\u00a0»)\u00a0: u(10\u00a0T) = √(s_M² + s_A²) ≈ %3, donc u(T) = "
            "u(10\u00a0T)/10 ≈ %4 (incertitude-type de type A).")
            .arg(millisecondsText(start->standardDeviation),
                 millisecondsText(stop->standardDeviation), millisecondsText(tenPeriods),
                 millisecondsText(tenPeriods / 10));
    return duration + means + bias + spread;
}

}  // namespace pendulum
