// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/SetupSerializer.h"

#include <QDataStream>
#include <climits>
#include <cmath>

#include "files/RecordNumber.h"
#include "pendulum/Planet.h"

namespace setup {

namespace {

// A number rounded to the nearest integer, halves to even; nothing when it is
// beyond a double or does not fit an int (a value no control accepts).
std::optional<int> integerOf(const QString& text) {
    const std::optional<double> value = files::readNumber(text);
    if (!value)
        return std::nullopt;
    const double rounded = std::nearbyint(*value);
    if (!(rounded >= INT_MIN && rounded <= INT_MAX))
        return std::nullopt;
    return static_cast<int>(rounded);
}

QString placeText(const SetupValues& values) {
    if (values.placeIndex == kPlanetXIndex)
        return files::numberText(values.placeIndex) + u'.' + planetCodeText(values.planetCode);
    return files::numberText(values.placeIndex);
}

// The place of its record: the index rounded as any integer record, except that
// Planète X carries its code in the four decimals after its index ("3.0427").
// An older program rounds that to 3 or 4 and refuses the file as a place it
// does not know, rather than opening it on another place; every value it took
// reads as it always did.
bool takePlace(const QString& text, SetupValues& values) {
    const std::optional<double> value = files::readNumber(text);
    if (!value)
        return false;
    if (*value >= kPlanetXIndex && *value < kPlanetXIndex + 1) {
        const double code = std::nearbyint((*value - kPlanetXIndex) * 10000);
        if (!isPlanetCode(int(code)))
            return false;
        values.placeIndex = kPlanetXIndex;
        values.planetCode = int(code);
        return true;
    }
    const std::optional<int> place = integerOf(text);
    if (!place || *place == kPlanetXIndex)
        return false;
    values.placeIndex = *place;
    return true;
}

}  // namespace

bool isStoredSetup(const SetupValues& values) {
    return PendulumSetup::accepts(values) && std::isfinite(values.releaseAngle);
}

QStringList setupRecords(const SetupValues& values) {
    return {
        values.tallMast ? QStringLiteral("OPT2") : QStringLiteral("OPT1"),
        placeText(values),
        files::numberText(values.massPosition),
        files::numberText(values.lengthCm),
        files::numberText(values.releaseAngle),
    };
}

std::optional<SetupValues> readSetupRecords(const QStringList& records) {
    if (records.size() != 5)
        return std::nullopt;
    SetupValues values;
    values.tallMast = records[0] != QLatin1String("OPT1");
    const std::optional<int> mass = integerOf(records[2]);
    const std::optional<int> length = integerOf(records[3]);
    const std::optional<double> angle = files::readNumber(records[4]);
    if (!takePlace(records[1], values) || !mass || !length || !angle)
        return std::nullopt;
    values.massPosition = *mass;
    values.lengthCm = *length;
    values.releaseAngle = *angle;
    if (!isStoredSetup(values))
        return std::nullopt;
    return values;
}

void writeSetup(QDataStream& out, const SetupValues& values, PlanetCodePlace code) {
    out << values.tallMast << qint32(values.placeIndex);
    if (code == PlanetCodePlace::BesideThePlace)
        out << qint32(values.planetCode);
    out << qint32(values.massPosition) << qint32(values.lengthCm) << values.releaseAngle;
}

void readSetup(QDataStream& in, SetupValues& values, PlanetCodePlace code) {
    qint32 place = 0, planetCode = 0, mass = 0, length = 0;
    in >> values.tallMast >> place;
    if (code == PlanetCodePlace::BesideThePlace)
        in >> planetCode;
    in >> mass >> length >> values.releaseAngle;
    values.placeIndex = place;
    if (code == PlanetCodePlace::BesideThePlace)
        values.planetCode = planetCode;
    values.massPosition = mass;
    values.lengthCm = length;
}

}  // namespace setup
