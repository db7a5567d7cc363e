// SPDX-License-Identifier: GPL-3.0-or-later
#include "grapher/AxisDivision.h"

#include <cmath>

namespace grapher {

void toDivisionStep(double& v) {
    if (!(v > 0) || !std::isfinite(v))
        return;
    double k = 1;
    // Each pass moves v * k towards 5..10 by factors of 5 and 2; a few hundred
    // passes reach it from any finite double, the bound only guards the loop.
    for (int pass = 0; pass < 4000; ++pass) {
        if (v * k < 2)
            k *= 5;
        if (v * k > 10)
            k /= 5;
        if (v * k < 5)
            k *= 2;
        if (v * k > 10)
            k /= 2;
        if (v * k >= 5 && v * k <= 10)
            break;
    }
    v = 1 / k;
}

}  // namespace grapher
