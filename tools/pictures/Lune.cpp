// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon: grey cratered ground under a black sky full of stars, with the
// Earth hanging above the horizon. No air, so no haze: distant relief keeps
// its hard shadows.
#include "Landscape.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace pictures {
namespace {

const GroundView kView{262};
// Direction towards the Sun: low on the left, slightly behind the viewer.
const double kSunX = -0.82, kSunUp = 0.45, kSunZ = -0.35;

struct Crater {
    double x, z, radius;  // metres, on the ground
};

std::vector<Crater> makeCraters() {
    Rng rng(51);
    std::vector<Crater> craters;
    auto add = [&](int count, double nearest, double farthest, double power, double sizeByDepth) {
        for (int placed = 0; placed < count;) {
            const double z = nearest + std::pow(rng.uniform(), power) * (farthest - nearest);
            const double x = rng.uniform(-0.26, 0.26) * z;
            const double radius = 0.2 + std::pow(rng.uniform(), 3.0) * (1.0 + z * sizeByDepth);
            // Keep the ground at the mast's foot calm.
            if (std::abs(z - 10) < radius + 1 && std::abs(x) < radius + 0.4)
                continue;
            craters.push_back({x, z, radius});
            ++placed;
        }
    };
    add(140, 4, 400, 1.7, 0.07);  // the plain as far as the eye can see
    add(40, 8, 20, 1.0, 0.0);     // pits at our feet
    return craters;
}

// Height of a crater's surface, in units of its radius, at relative distance d.
double craterHeight(double d) {
    if (d < 1)
        return 0.3 * (d * d - 1) + 0.1;
    return 0.1 * std::exp(-std::pow((d - 1) / 0.35, 2));
}

// Brightness factor of the ground at (x, z) lit by the Sun, flat ground = 1.
// Craters much smaller than a pixel (`footprint`) fade out instead of
// flickering along the horizon.
double craterLight(const std::vector<Crater>& craters, double x, double z, double footprint) {
    double gx = 0, gz = 0, shadow = 1;
    for (const Crater& c : craters) {
        const double dx = (x - c.x) / c.radius, dz = (z - c.z) / c.radius;
        const double d = std::hypot(dx, dz);
        if (d > 2.2 || d < 1e-9)
            continue;
        const double weight = smoothstep(0.5 * footprint, 2 * footprint, c.radius);
        const double e = 1e-3;
        const double slope = (craterHeight(d + e) - craterHeight(d - e)) / (2 * e) * weight;
        gx += slope * dx / d;
        gz += slope * dz / d;
        // The wall on the Sun's side throws its shadow across the floor.
        if (d < 1 && dx < -std::sqrt(std::max(0.0, 1 - dz * dz)) + 0.5)
            shadow = std::min(shadow, 1 - 0.55 * weight);
    }
    const double nx = -gx, ny = 1, nz = -gz;
    const double n = std::sqrt(nx * nx + ny * ny + nz * nz);
    const double lambert = std::max(0.0, (nx * kSunX + ny * kSunUp + nz * kSunZ) / n);
    return std::min(lambert / kSunUp, 1.5) * shadow;
}

// The crater light averaged over a 3 x 3 grid inside pixel (x, y): smooth
// crater edges without blurring the texture.
double craterLightInPixel(const std::vector<Crater>& craters, int x, int y) {
    double sum = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double sx = x + (i + 0.5) / 3, sy = y + (j + 0.5) / 3;
            sum +=
                craterLight(craters, kView.lateral(sx, sy), kView.depth(sy), kView.footprint(sy));
        }
    return sum / 9;
}

double highlandTop(double x) {
    const double side = 0.35 + 0.65 * smoothstep(40, 200, std::abs(x - kMastX));
    return 266 - (4 + 70 * std::pow(fractalNoise(x / 85.0, 0.5, 5, 52), 1.5)) * side;
}

// Distant rounded mountains: their relief is a noise height field lit from
// the left, the skyline's own slope lighting the crest.
Rgb highland(int x, int y, double top) {
    auto relief = [](double px, double py) { return fractalNoise(px / 45.0, py / 12.0, 3, 53); };
    const double across = (relief(x - 1.5, y) - relief(x + 1.5, y)) * 5;
    const double crest = (highlandTop(x + 2) - highlandTop(x - 2)) * 0.12;
    const double nearTop = 1 - smoothstep(top, top + 10, y);
    const double light = clamp01(0.62 + across + crest * nearTop);
    return Rgb{168, 168, 165} * (0.35 + 0.75 * light);
}

Rgb regolith(const std::vector<Crater>& craters, int x, int y) {
    const double z = kView.depth(y + 0.5), X = kView.lateral(x + 0.5, y + 0.5);
    const double fp = kView.footprint(y + 0.5);
    const double tone = fractalNoise(X / 12.0, z / 12.0, 5, 54, fp / 12.0);
    const double grain = fractalNoise(X * 3.0, z * 3.0, 3, 55, fp * 3.0);
    const Rgb dust = mix(Rgb{110, 110, 112}, Rgb{172, 170, 166}, tone);
    return dust * ((0.85 + 0.3 * grain) * (0.35 + 0.65 * craterLightInPixel(craters, x, y)));
}

Rgb earthAt(double dx, double dy, double r) {
    // A globe lit from the left: deep blue oceans, a few continents, bands of
    // cloud, a bluish limb and a soft line between day and night.
    const double u = dx / r, v = dy / r;
    const double w = std::sqrt(std::max(0.0, 1 - u * u - v * v));
    const double land = fractalNoise(u * 1.7 + 3, v * 1.7 + 1, 5, 56);
    const double cloud = fractalNoise(u * 2.5 + 9, v * 6 + 2, 5, 57);
    Rgb c = mix(Rgb{16, 52, 130}, Rgb{36, 92, 178}, w);
    c = mix(c, mix(Rgb{74, 118, 58}, Rgb{176, 150, 102}, smoothstep(0.64, 0.76, land)),
            smoothstep(0.6, 0.63, land));
    c = mix(c, Rgb{246, 248, 252}, smoothstep(0.56, 0.72, cloud) * 0.9);
    const double sun = (-0.8 * u - 0.2 * v + 0.56 * w);
    const double lit = smoothstep(-0.12, 0.3, sun);
    return mix(c, Rgb{130, 180, 255}, 0.45 * std::pow(1 - w, 2)) * lit;
}

void paintStars(QImage& image) {
    Rng rng(58);
    for (int i = 0; i < 420; ++i) {
        const int x = int(rng.uniform(0, kPhotoWidth)), y = int(rng.uniform(0, 260));
        const double b = std::pow(rng.uniform(), 3.5);
        const Rgb tint = mix(Rgb{255, 230, 200}, Rgb{200, 220, 255}, rng.uniform());
        if (qRed(image.pixel(x, y)) + qBlue(image.pixel(x, y)) > 0)
            continue;  // not over the Earth or the hills
        image.setPixel(x, y, (tint * (0.25 + 0.75 * b)).toQRgb());
        if (b > 0.45)
            for (auto [ox, oy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                if (x + ox >= 0 && x + ox < kPhotoWidth && y + oy >= 0)
                    image.setPixel(x + ox, y + oy, (tint * (0.35 * b)).toQRgb());
    }
}

// The night sky with the Earth, a globe of 27 pixels' radius.
Rgb sky(int x, int y) {
    const QPointF earth(322, 74);
    const double dx = x + 0.5 - earth.x(), dy = y + 0.5 - earth.y();
    const double earthRadius = 27;
    const double cover = clamp01(earthRadius + 0.5 - std::hypot(dx, dy));
    return cover > 0 ? earthAt(dx, dy, earthRadius) * cover : Rgb{0, 0, 0};
}

}  // namespace

QImage lune() {
    const std::vector<Crater> craters = makeCraters();
    QImage image =
        paintScenery(sky, {{highlandTop, highland},
                           {[](double) { return 268.0; },
                            [&](int x, int y, double) { return regolith(craters, x, y); }}});
    paintStars(image);
    paintRocks(image, kView, {250, 0.012, 0.04, 40, Rgb{205, 203, 198}, Rgb{70, 70, 72}, 60});
    paintRocks(image, kView, {60, 0.05, 0.5, 120, Rgb{205, 203, 198}, Rgb{70, 70, 72}, 59});
    return image;
}

}  // namespace pictures
