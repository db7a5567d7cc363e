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

}  // namespace grapher
