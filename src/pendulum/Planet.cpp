// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/Planet.h"

#include <cstdint>

const std::array<Planet, 4>& planets() {
    static const std::array<Planet, 4> table = {{
        {QStringLiteral("Terre"), QStringLiteral("Terre ( g = 9,8 N / kg )"), 9.8f,
         QStringLiteral("terre.jpg")},
        {QStringLiteral("Lune"), QStringLiteral("Lune ( g = 1,62 N / kg )"), 1.62f,
         QStringLiteral("lune.jpg")},
        {QStringLiteral("Mars"), QStringLiteral("Mars ( g = 3,71 N / kg )"), 3.71f,
         QStringLiteral("mars.jpg")},
        {QStringLiteral("Planète X"), QStringLiteral("Planète X ( g =\u00A0? )"), 0.0f,
         QStringLiteral("planete-x.jpg")},
    }};
    return table;
}

namespace {

// A shuffle of the codes 0 to 9999 onto themselves: four rounds of a Feistel
// network over the two halves of the code (00 to 99 each), which is one to one
// whatever its round function. Neighbouring codes land far apart, so that the
// g of one bench tells nothing about the next one's. Plain 32-bit integer
// arithmetic: every build and every machine gives the same values.
int shuffledCode(int code) {
    int left = code / 100;
    int right = code % 100;
    for (std::uint32_t round = 0; round < 4; ++round) {
        std::uint32_t h = std::uint32_t(right) * 2654435761u + round * 0x9E3779B9u + 0x7F4A7C15u;
        h ^= h >> 15;
        h *= 0x2C1B3C6Du;
        h ^= h >> 12;
        const int next = (left + int(h % 100u)) % 100;
        left = right;
        right = next;
    }
    return left * 100 + right;
}

}  // namespace

bool isPlanetCode(int code) {
    return code >= 0 && code <= kMaxPlanetCode;
}

int planetXGravityMilli(int code) {
    if (!isPlanetCode(code))
        return 0;
    // The shuffled codes spread evenly over the range, 2.3 thousandths apart:
    // rounded to the thousandth they stay distinct.
    const int span = kPlanetXMaxGravityMilli - kPlanetXMinGravityMilli;
    const int slot = shuffledCode(code);
    return kPlanetXMinGravityMilli + (slot * span + kMaxPlanetCode / 2) / kMaxPlanetCode;
}

float planetXGravity(int code) {
    return static_cast<float>(planetXGravityMilli(code) / 1000.0);
}

float placeGravity(int index, int planetCode) {
    if (index == kPlanetXIndex)
        return planetXGravity(planetCode);
    return planets()[static_cast<size_t>(index)].gravity;
}

bool gravityShown(int index) {
    return index != kPlanetXIndex;
}

QString planetCodeText(int code) {
    return QStringLiteral("%1").arg(code, 4, 10, QLatin1Char('0'));
}

std::optional<int> readPlanetCode(const QString& text) {
    const QString digits = text.trimmed();
    if (digits.size() != 4)
        return std::nullopt;
    int code = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        code = code * 10 + (c.unicode() - u'0');
    }
    return code;
}

QString placeName(int index) {
    if (index < 0 || index >= static_cast<int>(planets().size()))
        return QString();
    return planets()[static_cast<size_t>(index)].name;
}

QString placeListText(int index, int currentPlace, int planetCode) {
    if (index == kPlanetXIndex && currentPlace == kPlanetXIndex && isPlanetCode(planetCode))
        return QStringLiteral("Planète X (code %1)").arg(planetCodeText(planetCode));
    return planets()[static_cast<size_t>(index)].listText;
}
