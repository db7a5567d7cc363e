// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

#include "pendulum/TwinScene.h"

// One colour per quantity, the same on the curves and on the bars.
namespace laboratory {

inline const QColor kKinetic{200, 40, 40};
inline const QColor kPotential{30, 90, 200};
inline const QColor kMechanical{20, 20, 20};
// Each pendulum's angle in the colour of its sphere in the laboratory's scene.
inline const QColor kAngle = pendulum::kFirstColour;
inline const QColor kSecondAngle = pendulum::kSecondColour;
inline const QColor kVelocity{30, 140, 60};

}  // namespace laboratory
