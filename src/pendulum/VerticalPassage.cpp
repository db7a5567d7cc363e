// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/VerticalPassage.h"

namespace pendulum {

namespace {

// The cubic through (0, a0) and (h, a1) with slopes v0 and v1, at time t.
double hermite(double a0, double v0, double a1, double v1, double h, double t) {
    const double s = t / h;
    const double s2 = s * s;
    const double s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a0 + (s3 - 2 * s2 + s) * h * v0 + (-2 * s3 + 3 * s2) * a1 +
           (s3 - s2) * h * v1;
}

}  // namespace

double passageInTick(double a0, double v0, double a1, double v1, double h) {
    // Bisection on the side a0 starts from; a swing to the left is the mirror
    // of one to the right.
    const double side = a0 < 0 ? 1 : -1;
    double low = 0;
    double high = h;
    for (int i = 0; i < 60; ++i) {
        const double mid = (low + high) / 2;
        if (side * hermite(a0, v0, a1, v1, h, mid) < 0)
            low = mid;
        else
            high = mid;
    }
    return (low + high) / 2;
}

}  // namespace pendulum
