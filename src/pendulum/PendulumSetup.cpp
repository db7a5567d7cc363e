// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/PendulumSetup.h"

#include <QLocale>
#include <cmath>

#include "pendulum/Planet.h"
#include "pendulum/SphereDrag.h"

// Seeds the generator from std::random_device, so the side an upright release falls to differs
// from run to run; the seeded constructor below makes it repeatable.
PendulumSetup::PendulumSetup(QObject* parent) : PendulumSetup(std::random_device{}(), parent) {}

PendulumSetup::PendulumSetup(std::uint32_t seed, QObject* parent) : QObject(parent), random_(seed) {
    // The state's length must match lengthCm_ from the start, e.g. 150 cm gives 1.5 m.
    state_.lengthM = pendulum::metres(lengthCm_);
}

SetupValues PendulumSetup::values() const {
    // The release angle comes from the state, since stop() resets the current angle to 0.
    return {tallMast_, placeIndex_, planetCode_, massPosition_, lengthCm_, state_.releaseAngle};
}

QString PendulumSetup::massText(int position) {
    if (position < kMinMass || position > kMaxMass)
        return {};
    // Positions start at kMinMass, so position 3 reads kMassTexts[2], "2 kg".
    return QString::fromUtf8(kMassTexts[static_cast<size_t>(position - kMinMass)]);
}

QString PendulumSetup::describe(const SetupValues& v) {
    // Planète X is labelled with its code through the place list's text; every other place by its
    // planet's name.
    const QString place = v.placeIndex == kPlanetXIndex
                              ? placeListText(v.placeIndex, v.placeIndex, v.planetCode)
                              : planets()[size_t(v.placeIndex)].name;
    return QStringLiteral("%1, mât de %2\u00a0m, %3, %4")
        .arg(place, v.tallMast ? QStringLiteral("4") : QStringLiteral("2"), lengthText(v.lengthCm),
             massText(v.massPosition));
}

QString PendulumSetup::lengthText(int lengthCm) {
    return QLocale().toString(pendulum::metres(lengthCm), 'f', 2) + QStringLiteral(" m");
}

bool PendulumSetup::isReleaseAngle(double angle) {
    // 180 / 57.296 is about 3.1416 rad, so an angle of ±kPi is accepted.
    return std::fabs(angle) <= kMaxReleaseAngleDeg / pendulum::kDegreesPerRadian;
}

bool PendulumSetup::accepts(const SetupValues& v) {
    // The length is checked against the values' own mast, as changeAll() applies that mast first.
    return v.placeIndex >= 0 && v.placeIndex < static_cast<int>(planets().size()) &&
           isPlanetCode(v.planetCode) && v.massPosition >= kMinMass && v.massPosition <= kMaxMass &&
           isLength(v.lengthCm, v.tallMast);
}

bool PendulumSetup::changePlace(int index) {
    if (index < 0 || index >= static_cast<int>(planets().size()))
        return false;
    placeIndex_ = index;
    stop();
    // The gravity is the new place's before its photograph is loaded.
    state_.gravity = placeGravity(index, planetCode_);
    emit placeChanged(index);
    return true;
}

bool PendulumSetup::changePlanetCode(int code) {
    if (!isPlanetCode(code))
        return false;
    planetCode_ = code;
    if (placeIndex_ == kPlanetXIndex)
        PendulumSetup::changePlace(kPlanetXIndex);
    return true;
}

bool PendulumSetup::changeAll(const SetupValues& values) {
    // The mast goes first: for values with a tall mast and 300 cm on a short-mast set-up, the
    // length is legal by the time changeLength() runs.
    changeMast(values.tallMast);
    // Planète X's code comes before the place, which then takes its g.
    if (values.placeIndex == kPlanetXIndex && !changePlanetCode(values.planetCode))
        return false;
    // Short-circuits: after a refusal, the later values are not applied.
    return changePlace(values.placeIndex) && changeMass(values.massPosition) &&
           changeLength(values.lengthCm);
}

bool PendulumSetup::changeMass(int position) {
    if (position < kMinMass || position > kMaxMass)
        return false;
    massPosition_ = position;
    emit massChanged(position);
    stop();
    return true;
}

bool PendulumSetup::changeLength(int lengthCm) {
    if (!isLength(lengthCm, tallMast_))
        return false;
    lengthCm_ = lengthCm;
    state_.lengthM = pendulum::metres(lengthCm);
    emit lengthChanged(lengthCm);
    stop();
    return true;
}

void PendulumSetup::changeMast(bool tall) {
    tallMast_ = tall;
    // For example, 250 cm on switching to the short mast becomes 180 cm before mastChanged.
    if (!tall && lengthCm_ > kShortMastMaxCm)
        PendulumSetup::changeLength(kShortMastMaxCm);
    emit mastChanged(tall);
    // The background is rebuilt with the mast at its new height.
    PendulumSetup::changePlace(placeIndex_);
    stop();
}

bool PendulumSetup::release() {
    // Fails only for an angle of exactly 0, without emitting released.
    if (!releasePendulum(state_, random_))
        return false;
    emit released();
    return true;
}

bool PendulumSetup::releaseAt(double angle) {
    state_.angle = angle;
    state_.releaseAngle = angle;
    return release();
}

void PendulumSetup::stop() {
    stopPendulum(state_);
    emit stopped();
}

void PendulumSetup::dragRodTo(std::optional<double> angle) {
    turnRod(state_, angle, tallMast_);
    emit moved();
}

void PendulumSetup::tick(int intervalMs) {
    // At rest nothing moves, so no moved signal is sent.
    if (!state_.running)
        return;
    stepPendulum(state_, intervalMs);
    emit moved();
}
