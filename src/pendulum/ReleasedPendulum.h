// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "pendulum/PendulumState.h"

// A pendulum of `lengthCm` under `gravity`, released at rest from `angle` as the
// program releases it, for the computations that time the model's own swing
// (the exercises' corrections, the course's tables); nothing when it cannot
// swing from there. The random source only breaks the tie of a release from the
// top, so a fixed seed keeps those computations repeatable.
inline std::optional<PendulumState> releasedPendulum(int16_t lengthCm, float gravity,
                                                     double angle) {
    PendulumState state;
    state.lengthM = pendulum::metres(lengthCm);
    state.gravity = gravity;
    state.angle = angle;
    std::mt19937 random(1);
    if (!releasePendulum(state, random))
        return std::nullopt;
    return state;
}
