// SPDX-License-Identifier: GPL-3.0-or-later
// What the place photographs share: their size, the camera that looks at
// the flat ground, and the per-pixel painting loop.
#pragma once

#include "Texture.h"

#include <QImage>
#include <QPointF>
#include <functional>
#include <vector>

namespace pictures {

constexpr int kPhotoWidth = 404;
constexpr int kPhotoHeight = 456;
constexpr double kGroundLine = 420;  // where the mast stands
constexpr double kMastX = 200;

// A camera at eye height over flat ground, looking at the horizon. It is set so
// that at the mast's distance one metre spans 100 pixels, the scale of the
// pendulum drawn over the picture.
struct GroundView {
    double horizon;       // picture row of the vanishing line
    double focal = 1000;  // pixels
    double eye() const { return (kGroundLine - horizon) / 100.0; }  // metres

    // Distance of the ground seen at row y (y below the horizon), in metres.
    double depth(double y) const { return focal * eye() / (y - horizon); }
    // Sideways position on the ground seen at pixel (x, y), in metres.
    double lateral(double x, double y) const { return (x - kMastX) * depth(y) / focal; }
    // Size of one pixel on the ground at row y, in metres.
    double footprint(double y) const;
    QPointF project(double lateralM, double depthM) const;
    double pixelsPerMetre(double depthM) const { return focal / depthM; }
};

// One band of the scenery (mountains, hills, the ground), drawn from its
// skyline down over what lies behind it.
struct Layer {
    std::function<double(double x)> top;  // row where the band begins at column x
    std::function<Rgb(int x, int y, double top)> colour;
};

// Paints the sky, then each layer from the farthest to the nearest, with
// antialiased skylines.
QImage paintScenery(const std::function<Rgb(int x, int y)>& sky, const std::vector<Layer>& layers);

// Stones lying on the ground, lit from the left, each with its shadow on the
// right. Far ones are drawn first so that near ones cover them.
struct RockStyle {
    int count;
    double minSize, maxSize;  // metres
    double maxDepth;          // metres
    Rgb lit, dark;
    uint64_t seed;
};
void paintRocks(QImage& image, const GroundView& view, const RockStyle& style);

QImage terre();
QImage lune();
QImage mars();
QImage planeteX();

}  // namespace pictures
