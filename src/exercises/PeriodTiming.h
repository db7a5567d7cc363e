// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

// The periods a pupil measures on the program: the pendulum of the program's own
// model is let go, and the stopwatch, which counts the 60 ms ticks of simulated
// time, is stopped at the tick nearest to its tenth return to the release side.
// The exercises' corrections are computed this way, so that their tables hold
// what the pupil reads on the screen.
namespace exercises {

// The stopwatch reading, in milliseconds (a multiple of 60), for ten periods of
// a pendulum of lengthCm released from releaseAngle (radians, not 0) under
// gravity. Nothing when the pendulum does not come back within ten minutes.
std::optional<int32_t> timeTenPeriodsMs(int16_t lengthCm, float gravity, double releaseAngle);

}  // namespace exercises
