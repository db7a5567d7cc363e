// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grapher/CurveFit.h"

namespace grapher {

// The law a pupil fitted and the two columns it was fitted to: what the
// lesson remembers of the modelling window, so that the report can fit the
// same law again to the table as it then stands.
struct ModelChoice {
    Model model = Model::Proportional;
    int abscissa = 0;
    int ordinate = 1;
    friend bool operator==(const ModelChoice&, const ModelChoice&) = default;
};

// Whether the modelling window works g out from the slope of T² = a·L, and
// why it does not: the open exercise leaves g to the pupil, or the place is
// Planète X, whose g the pupil is there to find.
enum class GravityLine { Shown, TurnedOffForExercise, UnknownPlanet };

}  // namespace grapher
