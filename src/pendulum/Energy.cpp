// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/Energy.h"

#include <array>
#include <cmath>

namespace pendulum {

// Positions 1 to 5 map to 0.5, 1, 2, 5 and 10 kg; for example, position 3 reads index 2, which is
// 2 kg. Positions 0 or 6 give 0, which makes every energy 0.
double massKg(int massPosition) {
    static constexpr std::array<double, 5> kMasses = {0.5, 1, 2, 5, 10};
    if (massPosition < 1 || massPosition > static_cast<int>(kMasses.size()))
        return 0;
    return kMasses[static_cast<size_t>(massPosition - 1)];
}

Energies energies(const PendulumState& state, double massKg) {
    const double L = state.lengthM;
    const double g = state.gravity;
    const double w = state.angularVelocity;
    return {massKg * L * L * w * w / 2, massKg * g * L * (1 - std::cos(state.angle))};
}

double releaseEnergy(const PendulumState& state, double massKg) {
    const double L = state.lengthM;
    // Uses releaseAngle rather than the current angle and has no kinetic term, so it can be set
    // against energies(...).mechanical().
    return massKg * static_cast<double>(state.gravity) * L * (1 - std::cos(state.releaseAngle));
}

}  // namespace pendulum
