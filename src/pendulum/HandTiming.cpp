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
    lengthCm_ = state.lengthCm;
    gravity_ = state.gravity;
    // The swing starts from the release angle with no speed.
    releaseMs_ = startMs;
    angle_ = state.releaseAngle;
    velocity_ = 0;
}

bool HandTiming::observe(const PendulumState& state, double endMs, int intervalMs) {
    if (!state.running)
        return endSwing();
    bool recorded = false;
    // Every change of length, place or mast stops the pendulum, so a swing
    // that goes on with other values was released again.
    if (!swinging_ || state.releaseAngle != releaseAngle_ || state.lengthCm != lengthCm_ ||
        state.gravity != gravity_) {
        recorded = endSwing();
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
    return place(endMs, false) || recorded;
}

bool HandTiming::restart() {
    const bool recorded = endSwing();
    swinging_ = false;
    return recorded;
}

void HandTiming::press(bool stop, double atMs) {
    if (swinging_)
        waiting_.push_back({stop, atMs});
}

void HandTiming::clear() {
    delays_.clear();
    waiting_.clear();
    direction_.reset();
}

bool HandTiming::endSwing() {
    const bool recorded = swinging_ && place(0, true);
    swinging_ = false;
    passages_.clear();
    waiting_.clear();
    direction_.reset();
    return recorded;
}

bool HandTiming::place(double nowMs, bool ended) {
    bool recorded = false;
    // In the order of the presses: a stop takes the direction of the start
    // before it.
    while (!waiting_.empty()) {
        const Press p = waiting_.front();
        const std::optional<Passage> passage = passageFor(p.atMs, nowMs, ended);
        if (!passage && !ended)
            break;
        waiting_.erase(waiting_.begin());
        if (!passage) {
            if (!p.stop)
                direction_.reset();
            continue;
        }
        if (p.stop && direction_ && *direction_ != passage->toTheRight)
            continue;
        if (!p.stop)
            direction_ = passage->toTheRight;
        delays_.push_back({p.atMs - passage->atMs, p.stop});
        recorded = true;
    }
    return recorded;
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

std::vector<double> HandTiming::delaysMs() const {
    std::vector<double> ms;
    ms.reserve(delays_.size());
    for (const Delay& d : delays_)
        ms.push_back(d.ms);
    return ms;
}

namespace pendulum {

QString delayText(double ms) {
    const double rounded = std::nearbyint(ms);
    return (rounded > 0 ? QStringLiteral("+") : QString()) + QString::number(rounded, 'f', 0) +
           QStringLiteral("\u00a0ms");
}

QString millisecondsText(double ms) {
    return QString::number(ms, 'f', 1).replace(u'.', u',') + QStringLiteral("\u00a0ms");
}

QString periodMeaning(const std::vector<double>& delaysMs) {
    const std::optional<table::Statistics> s = table::describe(delaysMs);
    if (!s)
        return QStringLiteral(
            "Chronométrez le pendule en mouvement, de «\u00a0Marche\u00a0» à "
            "«\u00a0Arrêt\u00a0», sur des passages de la sphère à la verticale\u00a0: il faut au "
            "moins deux appuis pour connaître votre retard moyen et sa dispersion.");
    const double tenPeriods = s->standardDeviation * std::sqrt(2.0);
    return QStringLiteral(
               "Pour dix périodes, votre retard moyen (le biais, %1) se retrouve à "
               "«\u00a0Marche\u00a0» et à «\u00a0Arrêt\u00a0» et s'annule dans la durée "
               "mesurée, mais pas la dispersion de vos appuis (s = %2), qui intervient deux "
               "fois\u00a0: u(10\u00a0T) = s\u00a0×\u00a0√2 ≈ %3, donc u(T) = u(10\u00a0T)/10 ≈ %4 "
               "(incertitude-type de type A).")
        .arg(millisecondsText(s->mean), millisecondsText(s->standardDeviation),
             millisecondsText(tenPeriods), millisecondsText(tenPeriods / 10));
}

}  // namespace pendulum
