// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pendulum {

// The moment inside a tick of h seconds at which the sphere passes the
// vertical, from the angles (a0, a1) and angular velocities (v0, v1) at both
// ends of it: the zero of the cubic that matches them, far finer than the tick.
// The angles lie on both sides of the vertical (a1 may be 0).
double passageInTick(double a0, double v0, double a1, double v1, double h);

}  // namespace pendulum
