// SPDX-License-Identifier: GPL-3.0-or-later
// Small deterministic building blocks for the generated pictures: a seeded
// random stream, value noise with fractal sums, and colour arithmetic. Every
// picture is drawn from fixed seeds, so each build writes the same bytes.
#pragma once

#include <QColor>
#include <cstdint>

namespace pictures {

// SplitMix64: tiny, fast and identical on every platform (unlike the
// distributions of <random>, whose output the standard leaves open).
class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t next();
    double uniform();                      // [0, 1)
    double uniform(double lo, double hi);  // [lo, hi)

  private:
    uint64_t state_;
};

// Smooth value noise in [0, 1] on an integer lattice.
double valueNoise(double x, double y, uint32_t seed);

// Fractal sum of `octaves` noise layers, in [0, 1]. `footprint` is the size of
// one pixel in noise units: layers finer than a pixel fade to their mean, so
// distant ground does not shimmer.
double fractalNoise(double x, double y, int octaves, uint32_t seed, double footprint = 0.0);

double clamp01(double v);
double smoothstep(double edge0, double edge1, double v);

struct Rgb {
    double r = 0, g = 0, b = 0;
    Rgb operator*(double k) const { return {r * k, g * k, b * k}; }
    Rgb operator+(const Rgb& o) const { return {r + o.r, g + o.g, b + o.b}; }
    QRgb toQRgb() const;
};

Rgb mix(const Rgb& a, const Rgb& b, double t);
Rgb fromQRgb(QRgb c);

}  // namespace pictures
