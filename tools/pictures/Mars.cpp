// SPDX-License-Identifier: GPL-3.0-or-later
// Mars: red-ochre ground strewn with stones and rippled by dunes, flat-topped
// mesas in the dusty distance, under a pale butterscotch sky with a small sun.
#include "Landscape.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace pictures {
namespace {

const GroundView kView{292};
const Rgb kSkyTop{190, 140, 100}, kSkyLow{236, 202, 160};
const Rgb kDust{214, 162, 118};
const QPointF kSun(70, 84);

Rgb sky(int x, int y) {
    const Rgb base = mix(kSkyTop, kSkyLow, std::pow(clamp01(y / kView.horizon), 1.2));
    // A whitish glare around the small sun.
    const double r = std::hypot(x + 0.5 - kSun.x(), y + 0.5 - kSun.y());
    const double glare = 0.55 * std::exp(-r / 38.0) + clamp01(7.5 - r);
    const double veil = fractalNoise(x / 150.0, y / 30.0, 4, 61);
    return mix(base * (0.96 + 0.08 * veil), Rgb{252, 246, 232}, clamp01(glare));
}

double mesaTop(double x) {
    const double side = 0.2 + 0.8 * smoothstep(50, 190, std::abs(x - kMastX));
    const double n = fractalNoise(x / 110.0, 0.5, 3, 62);
    // Flat tops with steep flanks: a sharp step of a smooth noise.
    const double plateau = smoothstep(0.46, 0.52, n) * 0.7 + smoothstep(0.6, 0.64, n) * 0.3;
    return 294 - (3 + (58 * plateau + 6 * fractalNoise(x / 12.0, 1.5, 3, 63)) * side);
}

Rgb mesa(int x, int y, double top) {
    // Layered rock: faint horizontal strata, shaded flanks facing right.
    const double strata =
        0.5 + 0.5 * std::sin(y * 1.1 + 3 * fractalNoise(x / 30.0, y / 6.0, 3, 64));
    const double facing = clamp01(0.5 + (mesaTop(x + 2) - mesaTop(x - 2)) * 0.1);
    const Rgb rock = mix(Rgb{150, 88, 60}, Rgb{196, 130, 92}, 0.4 * strata + 0.6 * facing);
    return mix(rock, kDust, 0.42 + 0.3 * smoothstep(top, 296, y));
}

double duneTop(double x) {
    return 300 - 9 * std::pow(fractalNoise(x / 70.0 + 20, 2.5, 4, 65), 1.2) -
           4 * smoothstep(40, 200, std::abs(x - kMastX));
}

Rgb dune(int x, int y, double top) {
    const double slope = (duneTop(x + 2) - duneTop(x - 2)) * 0.2;
    const Rgb sand = mix(Rgb{176, 96, 56}, Rgb{214, 140, 90}, clamp01(0.55 + slope));
    return mix(sand, kDust, 0.35 * (1 - smoothstep(top, top + 14, y)));
}

Rgb ground(int x, int y) {
    const double z = kView.depth(y + 0.5), X = kView.lateral(x + 0.5, y + 0.5);
    const double fp = kView.footprint(y + 0.5);
    const double tone = fractalNoise(X / 10.0, z / 10.0, 5, 66, fp / 10.0);
    const double grain = fractalNoise(X * 3.0, z * 3.0, 3, 67, fp * 3.0);
    // Wind ripples run across the view, bent by a slow noise; they fade out
    // once a ripple gets thinner than a pixel.
    const double bend = 6 * fractalNoise(X / 8.0, z / 8.0, 3, 68);
    const double ripples = std::sin((z + 0.15 * X) * 2.6 + bend);
    const double rippleAmount = 1 - smoothstep(0.3, 1.2, fp * 2.6 / M_PI);
    const Rgb soil = mix(Rgb{132, 58, 32}, Rgb{196, 112, 66}, smoothstep(0.25, 0.75, tone));
    const Rgb lit = soil * (0.86 + 0.28 * grain + 0.07 * ripples * rippleAmount);
    return mix(lit, kDust, 0.7 * std::pow(clamp01((z - 6) / 600), 0.6));
}

}  // namespace

QImage mars() {
    QImage image = paintScenery(
        sky, {{mesaTop, mesa},
              {duneTop, dune},
              {[](double) { return 301.0; }, [](int x, int y, double) { return ground(x, y); }}});
    paintRocks(image, kView, {400, 0.012, 0.04, 40, Rgb{176, 104, 70}, Rgb{80, 40, 26}, 70});
    paintRocks(image, kView, {150, 0.04, 0.45, 150, Rgb{176, 104, 70}, Rgb{66, 32, 22}, 69});
    return image;
}

}  // namespace pictures
