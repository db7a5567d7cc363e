// SPDX-License-Identifier: GPL-3.0-or-later
#include "Texture.h"

#include <algorithm>
#include <cmath>

namespace pictures {

uint64_t Rng::next() {
    // The state advances by a fixed step on each call and is then scrambled, so the stream depends
    // only on the seed.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::uniform() {
    // The top 53 bits scaled by 2^-53 give a multiple of 2^-53 in [0, 1), never 1.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

double Rng::uniform(double lo, double hi) {
    return lo + (hi - lo) * uniform();
}

namespace {

double lattice(int x, int y, uint32_t seed) {
    // Hashes the corner and seed to 32 bits; dividing by 2^32 - 1 maps both extremes onto exactly
    // 0 and 1.
    uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^
                 seed * 0xCB1AB31Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<double>(h) / 4294967295.0;
}

double fade(double t) {
    // 6t^5 - 15t^4 + 10t^3 has zero slope and curvature at 0 and 1, so no creases show along
    // lattice lines.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

double valueNoise(double x, double y, uint32_t seed) {
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const double tx = fade(x - fx), ty = fade(y - fy);
    const double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    const double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

double fractalNoise(double x, double y, int octaves, uint32_t seed, double footprint) {
    double sum = 0, amplitude = 0.5, frequency = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        // Full weight while a layer's wavelength spans two pixels or more,
        // none once it is shorter than one pixel.
        const double visible = clamp01(2.0 * (1.0 - footprint * frequency));
        const double n = valueNoise(x * frequency, y * frequency, seed + 101u * i);
        sum += amplitude * (visible * n + (1 - visible) * 0.5);
        total += amplitude;
        amplitude *= 0.5;
        frequency *= 2.0;
    }
    // Dividing by the summed amplitudes keeps the result in [0, 1] for any positive octave count.
    return sum / total;
}

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

double smoothstep(double edge0, double edge1, double v) {
    // edge1 may be below edge0, which reverses the ramp; the landscapes use that for fades that
    // fall as y grows.
    const double t = clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

QRgb Rgb::toQRgb() const {
    auto channel = [](double v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0)));
    };
    return qRgb(channel(r), channel(g), channel(b));
}

Rgb mix(const Rgb& a, const Rgb& b, double t) {
    return a * (1 - t) + b * t;
}

Rgb fromQRgb(QRgb c) {
    return {double(qRed(c)), double(qGreen(c)), double(qBlue(c))};
}

}  // namespace pictures
