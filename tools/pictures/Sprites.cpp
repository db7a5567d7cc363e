// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sprites.h"

#include "Texture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pictures {
namespace {

// The sprite is drawn at (x - 16, y - 16) for a sphere centred on pixel
// (x, y), so its centre is the middle of pixel 16.
constexpr double kCentre = 16.5;
constexpr int kSamples = 4;  // per side, inside each pixel

struct Metal {
    double radius;  // pixels
    Rgb body;       // diffuse colour
    Rgb sky;        // what the upper half reflects
    Rgb floor;      // what the lower half reflects
    double gloss;   // share of reflection in the colour
};

// Heavier masses are bigger and darker: polished aluminium, steel, brass,
// bronze, then blackened iron.
const std::array<Metal, 5> kMetals{{
    {5.5, {214, 220, 232}, {250, 252, 255}, {120, 128, 140}, 0.55},
    {7.5, {150, 158, 172}, {236, 242, 250}, {70, 76, 88}, 0.55},
    {9.5, {196, 152, 60}, {255, 236, 170}, {96, 64, 20}, 0.5},
    {12.0, {150, 88, 50}, {240, 190, 140}, {64, 34, 18}, 0.45},
    {14.5, {70, 74, 84}, {170, 180, 196}, {24, 26, 30}, 0.45},
}};

const Rgb kKey = fromQRgb(kKeyColour);

// A painted pixel must never pass for the transparent key, nor come so close
// to it that it looks like a hole in the sphere.
Rgb offKey(Rgb c) {
    const double dr = c.r - kKey.r, dg = c.g - kKey.g, db = c.b - kKey.b;
    const double far = std::max({std::abs(dr), std::abs(dg), std::abs(db)});
    const double needed = 18;
    if (far >= needed)
        return c;
    if (far < 1)
        return kKey + Rgb{-needed, -needed, -needed * 0.6};
    return kKey + Rgb{dr, dg, db} * (needed / far);
}

// Colour of the ball at a point of its disc (unit coordinates, y downwards).
Rgb shadeBall(const Metal& m, double u, double v) {
    const double w = std::sqrt(std::max(0.0, 1 - u * u - v * v));
    // Light from the upper left, in front.
    const double lx = -0.48, ly = -0.6, lz = 0.64;
    const double diffuse = std::max(0.0, u * lx + v * ly + w * lz);
    // Mirror direction of the view ray: up reflects the sky, down the floor.
    const double ry = 2 * w * v;
    const Rgb reflection = mix(m.sky, m.floor, smoothstep(-0.25, 0.35, ry));
    const double hx = lx, hy = ly, hz = lz + 1, hn = std::sqrt(hx * hx + hy * hy + hz * hz);
    const double specular = std::pow(std::max(0.0, (u * hx + v * hy + w * hz) / hn), 60);
    Rgb c = mix(m.body * (0.3 + 0.8 * diffuse), reflection, m.gloss);
    c = c * (0.55 + 0.45 * std::pow(w, 0.5));  // darker towards the rim
    return mix(c, Rgb{255, 255, 255}, std::min(1.0, specular * 1.4));
}

// Paints each pixel whose centre region is at least half covered by the disc
// with the average colour of the covered samples; the rest stays the key.
template <typename Shade>
QImage paintDisc(double rx, double ry, Shade shadeAt) {
    QImage image(kSpriteSize, kSpriteSize, QImage::Format_RGB32);
    image.fill(kKeyColour);
    for (int y = 0; y < kSpriteSize; ++y)
        for (int x = 0; x < kSpriteSize; ++x) {
            Rgb sum;
            int inside = 0;
            for (int i = 0; i < kSamples; ++i)
                for (int j = 0; j < kSamples; ++j) {
                    const double u = (x + (i + 0.5) / kSamples - kCentre) / rx;
                    const double v = (y + (j + 0.5) / kSamples - kCentre) / ry;
                    if (u * u + v * v >= 1)
                        continue;
                    sum = sum + shadeAt(u, v);
                    ++inside;
                }
            if (2 * inside >= kSamples * kSamples)
                image.setPixel(x, y, offKey(sum * (1.0 / inside)).toQRgb());
        }
    return image;
}

const Metal& metal(int massPosition) {
    return kMetals.at(std::clamp(massPosition, 1, 5) - 1);
}

}  // namespace

QImage sphere(int massPosition) {
    const Metal& m = metal(massPosition);
    return paintDisc(m.radius, m.radius, [&](double u, double v) { return shadeBall(m, u, v); });
}

QImage shadow(int massPosition) {
    // A shadow on the ground seen from the side: a flat ellipse, darkest in
    // the middle; its rim is stippled so that the ground shows through.
    const double radius = metal(massPosition).radius;
    const double rx = std::min(15.5, radius * 0.9 + 2.5);
    const double ry = std::max(2.2, rx * 0.26);
    QImage image = paintDisc(rx, ry, [](double u, double v) {
        return mix(Rgb{36, 34, 32}, Rgb{86, 84, 80}, std::pow(u * u + v * v, 1.5));
    });
    for (int y = 0; y < kSpriteSize; ++y)
        for (int x = 0; x < kSpriteSize; ++x) {
            const double u = (x + 0.5 - kCentre) / rx, v = (y + 0.5 - kCentre) / ry;
            if (u * u + v * v > 0.72 && (x + y) % 2 == 1)
                image.setPixel(x, y, kKeyColour);
        }
    return image;
}

}  // namespace pictures
