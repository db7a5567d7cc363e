// SPDX-License-Identifier: GPL-3.0-or-later
#include "Landscape.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace pictures {

// z / focal is the pixel's width across the ground. z² / (focal · eye) is its length along the
// ground, the change of depth per row; the larger of the two is kept. Example with horizon 262:
// eye = 1.58 m. At row 420, z = 1000 · 1.58 / 158 = 10 m, so the width is 0.01 m and the length is
// 100 / 1580 ≈ 0.063 m.
double GroundView::footprint(double y) const {
    const double z = depth(y);
    return std::max(z / focal, z * z / (focal * eye()));
}

QPointF GroundView::project(double lateralM, double depthM) const {
    // The inverse of depth() and lateral(). At depth 10 m with horizon 262, y = 262 + 158 = 420,
    // the ground line.
    return {kMastX + focal * lateralM / depthM, horizon + focal * eye() / depthM};
}

namespace {

// Share of pixel row y that lies below a skyline at row `edge`.
double below(double y, double edge) {
    // Pixel row y spans [y, y + 1]. With an edge at 100.3, row 100 is 0.7 covered, and rows above
    // the edge get 0.
    return clamp01(y + 1.0 - edge);
}

struct Rock {
    double x, z, size;
};

// The ground at the mast's foot stays clear.
bool nearMastFoot(const Rock& r) {
    // The mast stands at depth 10 and lateral 0. A rock within 1.5 m in depth, and within 0.4 m
    // plus its size sideways, is rejected.
    return std::abs(r.z - 10) < 1.5 && std::abs(r.x) < 0.4 + r.size;
}

void paintRock(QPainter& p, const GroundView& view, const RockStyle& style, const Rock& rock,
               Rng& rng) {
    const QPointF base = view.project(rock.x, rock.z);
    const double rx = rock.size * view.pixelsPerMetre(rock.z);
    const double ry = rx * rng.uniform(0.5, 0.85);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 100));
    p.drawEllipse(QPointF(base.x() + rx * 0.7, base.y()), rx * 1.0, std::max(0.6, ry * 0.2));
    // An irregular outline, flat underneath, cut into facets that meet at a
    // crest; each facet is lit by how much it faces the Sun on the left.
    QPolygonF outline;
    const int corners = 9;
    for (int i = 0; i < corners; ++i) {
        const double a = 2 * M_PI * (i + rng.uniform(-0.3, 0.3)) / corners;
        const double r = rng.uniform(0.65, 1.0);
        // Clamping −sin(a) at 0.15 flattens the lower half. With the base raised by 0.15 ry, no
        // corner falls below base.y.
        const double y = std::min(0.15, -std::sin(a)) * ry * r;
        outline << QPointF(base.x() + std::cos(a) * rx * r, base.y() - ry * 0.15 + y);
    }
    const QPointF crest(base.x() + rx * rng.uniform(-0.1, 0.3),
                        base.y() - ry * rng.uniform(0.45, 0.7));
    for (int i = 0; i < corners; ++i) {
        const QPointF a = outline[i], b = outline[(i + 1) % corners];
        const QPointF middle = (a + b) / 2 - crest;
        const double length = std::max(1e-6, std::hypot(middle.x(), middle.y()));
        // Compares the facet's direction from the crest with (−0.85, −0.5), up and to the left.
        // The result is mapped to 0.45 + 0.55 · facing, clamped to [0, 1].
        const double facing = (-0.85 * middle.x() - 0.5 * middle.y()) / length;
        const QColor colour(mix(style.dark, style.lit, clamp01(0.45 + 0.55 * facing)).toQRgb());
        p.setBrush(colour);
        p.setPen(QPen(colour, 0.5));  // closes the hairline seams between facets
        p.drawPolygon(QPolygonF{crest, a, b});
    }
}

}  // namespace

void paintRocks(QImage& image, const GroundView& view, const RockStyle& style) {
    Rng rng(style.seed);
    std::vector<Rock> rocks;
    // Rejects and redraws until `count` rocks are placed; the ground must leave room outside the
    // mast's foot. The power 1.8 crowds depths toward 3 m, and the ±0.24 z spread is ±240 pixels
    // around the mast. Placement and painting share one generator, so changing any draw changes
    // every rock.
    while (int(rocks.size()) < style.count) {
        const double z = 3 + std::pow(rng.uniform(), 1.8) * style.maxDepth;
        const Rock rock{
            rng.uniform(-0.24, 0.24) * z, z,
            style.minSize + std::pow(rng.uniform(), 2.5) * (style.maxSize - style.minSize)};
        if (!nearMastFoot(rock))
            rocks.push_back(rock);
    }
    // Farthest first, so nearer rocks cover them.
    std::sort(rocks.begin(), rocks.end(), [](const Rock& a, const Rock& b) { return a.z > b.z; });
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Rock& rock : rocks)
        paintRock(p, view, style, rock, rng);
}

QImage paintScenery(const std::function<Rgb(int x, int y)>& sky, const std::vector<Layer>& layers) {
    // Each skyline is sampled once per column at the pixel centre, x + 0.5.
    std::vector<std::vector<double>> skylines;
    for (const Layer& layer : layers) {
        std::vector<double>& line = skylines.emplace_back(kPhotoWidth);
        for (int x = 0; x < kPhotoWidth; ++x)
            line[x] = layer.top(x + 0.5);
    }
    QImage image(kPhotoWidth, kPhotoHeight, QImage::Format_RGB32);
    for (int y = 0; y < kPhotoHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kPhotoWidth; ++x) {
            Rgb c = sky(x, y);
            // Layers blend in list order, each by its coverage of the pixel, so later layers cover
            // earlier ones. The colour function is given the column's skyline row.
            for (size_t i = 0; i < layers.size(); ++i) {
                const double cover = below(y, skylines[i][x]);
                if (cover > 0)
                    c = mix(c, layers[i].colour(x, y, skylines[i][x]), cover);
            }
            row[x] = c.toQRgb();
        }
    }
    return image;
}

}  // namespace pictures
