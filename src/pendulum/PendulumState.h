// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <random>

// The simple pendulum: a rigid rod of negligible mass carrying a sphere. Angles
// in radians from the downward vertical, positive to the right; the length in
// metres. Where it stands in a picture is the picture's business.
struct PendulumState {
    double angle = 0;
    double angularVelocity = 0;
    double releaseAngle = 0;
    // A whole number of centimetres, as the set-up chooses it, in metres
    // (pendulum::metres).
    double lengthM = 1.5;
    float gravity = 9.81f;
    // Kept in double precision: a single-precision constant leaves a pendulum
    // released near the top frozen for seconds and below its release amplitude.
    double energyConstant = 0;
    bool running = false;
    // The fluid friction's coefficient gamma, per second: the swing obeys
    // theta'' = -(g / L) sin(theta) - gamma theta'. None by default.
    double friction = 0;
};

namespace pendulum {

// The model's own value of pi and of the degree, not the full-precision ones.
inline constexpr double kPi = 3.1415927;
inline constexpr double kTwoPi = 6.2831854;
inline constexpr double kDegreesPerRadian = 57.296;
inline constexpr double kTimeStep = 0.01;
inline constexpr int kTimerIntervalMs = 60;

// The set-up's lengths are whole centimetres (its bar, its files); the model
// counts in metres. A length in metres is always one of them over 100.
inline constexpr double kCentimetresPerMetre = 100;
inline double metres(int lengthCm) {
    return lengthCm / kCentimetresPerMetre;
}
// The whole centimetres a length in metres was made from.
inline int wholeCentimetres(double lengthM) {
    return static_cast<int>(std::nearbyint(lengthM * kCentimetresPerMetre));
}

}  // namespace pendulum

// Starts the motion from the current angle. Returns false, changing nothing,
// when the angle is exactly 0. From the upright position (exactly pi) the
// pendulum is nudged to one side at random.
bool releasePendulum(PendulumState& state, std::mt19937& random);

// The release angle the angle window gives for degrees on one side: to the
// right the angle itself, to the left a whole turn less it (the model takes
// either, and the first tick brings it within a half turn).
double windowReleaseAngle(double degrees, bool toTheRight);

// Stops the motion: the sphere at rest under the hinge.
void stopPendulum(PendulumState& state);

// Advances a swinging pendulum by one timer tick of intervalMs milliseconds
// (one step of 0.01 s per 10 ms); does nothing at rest. Without friction the
// speed comes from the energy kept since the release; with friction each step
// is a fourth-order Runge-Kutta step of the damped equation.
void stepPendulum(PendulumState& state, int intervalMs);

// Sets the fluid friction (per second; a negative value counts as none). A
// swing that goes on without friction keeps the energy it has at that moment.
void setFriction(PendulumState& state, double gamma);

// What is drawn between two ticks, for a smooth motion: `to` with its angle
// `fraction` (0 to 1) of the way from the angle of `from`, the shorter way
// round. Only for drawing: the motion itself goes from tick to tick.
PendulumState stateBetween(const PendulumState& from, const PendulumState& to, double fraction);
