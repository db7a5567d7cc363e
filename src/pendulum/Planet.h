// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

// One entry of the place list; its index is the one stored in saved set-ups.
struct Planet {
    QString name;  // "Terre", as set-up texts name the place
    QString listText;
    float gravity;
    QString photograph;
};

const std::array<Planet, 3>& planets();
