// SPDX-License-Identifier: GPL-3.0-or-later
// Planète X: an unknown world whose look gives away nothing of its gravity.
// Blue-violet ground strewn with pale crystals, sharp needle peaks in a
// greenish haze, under a violet sky where a ringed giant planet and a small
// moon hang.
#include "Landscape.h"

#include <cmath>

namespace pictures {
namespace {

const GroundView kView{286};
const Rgb kSkyTop{46, 30, 92}, kSkyLow{150, 196, 186};
const Rgb kHaze{156, 190, 190};

// The giant planet: a banded disc lit from the left, crossed by a tilted ring.
const QPointF kGiant(312, 92);
constexpr double kGiantRadius = 44;
constexpr double kRingTilt = -0.32;  // radians
constexpr double kRingFlat = 0.24;   // the ring's minor axis over its major one

// Where pixel offset (dx, dy) from the giant's centre falls on the ring plane,
// as a distance in units of the giant's radius, and whether that part of the
// ring lies in front of the disc (its lower half).
struct RingPoint {
    double distance;
    bool inFront;
};

RingPoint ringPoint(double dx, double dy) {
    const double c = std::cos(kRingTilt), s = std::sin(kRingTilt);
    const double u = dx * c + dy * s, v = -dx * s + dy * c;
    return {std::hypot(u, v / kRingFlat) / kGiantRadius, v > 0};
}

// The ring's colour and coverage at a distance, in units of the radius.
double ringCover(double distance) {
    const double band = smoothstep(1.35, 1.42, distance) * (1 - smoothstep(2.05, 2.12, distance));
    // A dark gap splits the ring in two.
    const double gap =
        1 - 0.8 * smoothstep(1.68, 1.71, distance) * (1 - smoothstep(1.76, 1.79, distance));
    return 0.85 * band * gap;
}

Rgb giantDisc(double dx, double dy) {
    const double r = std::hypot(dx, dy) / kGiantRadius;
    // Bands across the tilted axis, stirred by a little noise.
    const double across = (-dx * std::sin(kRingTilt) + dy * std::cos(kRingTilt)) / kGiantRadius;
    const double bands =
        0.5 + 0.5 * std::sin(across * 11 + 2.5 * fractalNoise(dx / 14.0, dy / 5.0, 3, 91));
    const Rgb body = mix(Rgb{214, 168, 112}, Rgb{236, 214, 170}, bands);
    // Lit from the lower left; the limb darkens.
    const double nz = std::sqrt(std::max(0.0, 1 - r * r));
    const double light =
        clamp01(0.25 + 0.85 * (-0.6 * dx / kGiantRadius + 0.3 * dy / kGiantRadius + 0.75 * nz));
    return body * (0.18 + 0.82 * light);
}

Rgb sky(int x, int y) {
    const double t = std::pow(clamp01(y / kView.horizon), 1.4);
    Rgb colour = mix(kSkyTop, kSkyLow, t);
    colour = colour * (0.95 + 0.1 * fractalNoise(x / 120.0, y / 25.0, 4, 90));
    const double dx = x + 0.5 - kGiant.x(), dy = y + 0.5 - kGiant.y();
    const RingPoint ring = ringPoint(dx, dy);
    const Rgb ringColour{226, 206, 176};
    const double discCover = clamp01(kGiantRadius + 0.5 - std::hypot(dx, dy));
    // The back of the ring first, then the disc over it, then the front of the ring.
    if (!ring.inFront)
        colour = mix(colour, ringColour, ringCover(ring.distance));
    colour = mix(colour, giantDisc(dx, dy), discCover);
    if (ring.inFront)
        colour = mix(colour, ringColour * 0.9, ringCover(ring.distance));
    // A small pale moon on the left.
    const double mx = x + 0.5 - 82, my = y + 0.5 - 58;
    const double moonCover = clamp01(9.5 - std::hypot(mx, my));
    const double moonLight = clamp01(0.4 + mx / 12.0);
    colour = mix(colour, Rgb{200, 222, 232} * (0.35 + 0.65 * moonLight), moonCover);
    return colour;
}

// Needle peaks: the sum of a few sharp-crested triangles of noise, tallest away
// from the mast.
double needleTop(double x) {
    const double side = 0.3 + 0.7 * smoothstep(40, 200, std::abs(x - kMastX));
    double height = 0;
    for (int octave = 0; octave < 3; ++octave) {
        const double scale = 46.0 / (1 << octave);
        const double n = fractalNoise(x / scale, 0.5 + octave, 2, 92 + octave);
        // |sin| crests make sharp summits and round valleys.
        const double crest = 1 - std::abs(std::sin((x / scale + 7 * n) * 1.3));
        height += std::pow(crest, 1.8) * (44.0 / (1 << octave));
    }
    return 280 - height * side;
}

Rgb needle(int x, int y, double top) {
    const double facing = clamp01(0.5 + (needleTop(x + 1.5) - needleTop(x - 1.5)) * 0.12);
    const double streaks = fractalNoise(x / 6.0, y / 40.0, 3, 95);
    const Rgb rock = mix(Rgb{52, 70, 96}, Rgb{104, 140, 160}, 0.6 * facing + 0.4 * streaks);
    // Haze thickens towards the foot of the peaks.
    return mix(rock, kHaze, 0.2 + 0.45 * smoothstep(top, 288, y));
}

double ridgeTop(double x) {
    return 293 - 7 * fractalNoise(x / 60.0 + 4, 1.5, 4, 96) -
           3 * smoothstep(60, 200, std::abs(x - kMastX));
}

Rgb ridge(int x, int y, double top) {
    const double slope = (ridgeTop(x + 2) - ridgeTop(x - 2)) * 0.2;
    const Rgb moss = mix(Rgb{58, 92, 100}, Rgb{92, 140, 132}, clamp01(0.5 + slope));
    return mix(moss, kHaze, 0.4 * (1 - smoothstep(top, top + 10, y)));
}

Rgb ground(int x, int y) {
    const double z = kView.depth(y + 0.5), X = kView.lateral(x + 0.5, y + 0.5);
    const double fp = kView.footprint(y + 0.5);
    const double tone = fractalNoise(X / 9.0, z / 9.0, 5, 97, fp / 9.0);
    const double grain = fractalNoise(X * 3.0, z * 3.0, 3, 98, fp * 3.0);
    // Pale veins of crystal run through the soil; thinner than a pixel they
    // fade to the soil's mean.
    const double vein = fractalNoise(X / 2.5, z / 2.5, 4, 99, fp / 2.5);
    const double veins =
        (1 - smoothstep(0.012, 0.035, std::abs(vein - 0.5))) * (1 - smoothstep(0.05, 0.3, fp));
    const Rgb soil = mix(Rgb{54, 46, 96}, Rgb{96, 90, 150}, smoothstep(0.25, 0.75, tone));
    const Rgb lit = mix(soil * (0.85 + 0.3 * grain), Rgb{170, 220, 214}, 0.55 * veins);
    return mix(lit, kHaze, 0.65 * std::pow(clamp01((z - 6) / 500), 0.6));
}

}  // namespace

QImage planeteX() {
    QImage image = paintScenery(
        sky, {{needleTop, needle},
              {ridgeTop, ridge},
              {[](double) { return 294.0; }, [](int x, int y, double) { return ground(x, y); }}});
    paintRocks(image, kView, {380, 0.012, 0.04, 40, Rgb{150, 206, 204}, Rgb{34, 28, 66}, 80});
    paintRocks(image, kView, {120, 0.04, 0.4, 140, Rgb{160, 214, 210}, Rgb{30, 24, 60}, 81});
    return image;
}

}  // namespace pictures
