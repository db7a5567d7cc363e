// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The periods of the simple pendulum, as the course explains and tabulates them.
// Angles in radians, lengths in metres, gravity in N/kg, periods in seconds.
namespace pendulum {

// The period of small oscillations, 2 pi sqrt(L / g).
double smallAnglePeriod(double lengthM, double gravity);

// The exact period at the amplitude theta0 divided by the period of small
// oscillations: (2 / pi) K(sin(theta0 / 2)), the complete elliptic integral of the
// first kind, computed as 1 / AGM(1, cos(theta0 / 2)). Infinite at pi.
double exactPeriodRatio(double amplitude);

// The usual first correction, 1 + theta0^2 / 16.
double firstCorrectionRatio(double amplitude);

// The period that the program's own time stepping gives for a pendulum of
// lengthCm released from `amplitude` (0 < amplitude < pi): the mean time between
// the successive passages through the vertical in the same direction, over
// `periods` periods. Negative when the pendulum does not come back in time.
double simulatedPeriod(int16_t lengthCm, float gravity, double amplitude, int periods = 10);

}  // namespace pendulum
