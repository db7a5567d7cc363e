// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/Planet.h"

const std::array<Planet, 3>& planets() {
    static const std::array<Planet, 3> table = {{
        {QStringLiteral("Terre"), QStringLiteral("Terre ( g = 9,8 N / kg )"), 9.8f,
         QStringLiteral("terre.jpg")},
        {QStringLiteral("Lune"), QStringLiteral("Lune ( g = 1,62 N / kg )"), 1.62f,
         QStringLiteral("lune.jpg")},
        {QStringLiteral("Mars"), QStringLiteral("Mars ( g = 3,71 N / kg )"), 3.71f,
         QStringLiteral("mars.jpg")},
    }};
    return table;
}
