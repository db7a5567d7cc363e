// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// One colour per quantity, the same on the curves and on the bars.
namespace curvecolours {

inline const QColor kKinetic{200, 40, 40};
inline const QColor kPotential{30, 90, 200};
inline const QColor kMechanical{20, 20, 20};
inline const QColor kAngle{20, 100, 180};
inline const QColor kSecondAngle{210, 110, 20};
inline const QColor kVelocity{30, 140, 60};

}  // namespace curvecolours
