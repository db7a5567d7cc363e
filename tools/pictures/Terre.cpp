// SPDX-License-Identifier: GPL-3.0-or-later
// The Earth: a summer meadow under a blue sky with soft clouds, hazy mountains
// and wooded hills on the horizon.
#include "Landscape.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace pictures {
namespace {

const GroundView kView{300};
const Rgb kSkyTop{52, 112, 196}, kSkyLow{182, 212, 240};
const Rgb kHaze{178, 200, 222};

// The base gradient runs from kSkyTop at the top towards kSkyLow at the horizon; the 1.4 power
// keeps the deep blue longer, e.g. halfway down t = 0.5^1.4 ≈ 0.38.
Rgb sky(int x, int y) {
    const double t = std::pow(y / kView.horizon, 1.4);
    const Rgb base = mix(kSkyTop, kSkyLow, clamp01(t));
    // Clouds flatten towards the horizon: stretch the noise vertically less
    // as they recede.
    const double squash = 40 + 40 * (1 - y / kView.horizon);
    auto density = [&](double px, double py) {
        return fractalNoise(px / 110.0, py / squash, 5, 11) * 0.75 +
               fractalNoise(px / 300.0 + 7, py / 140.0, 2, 12) * 0.45;
    };
    const double n = density(x, y);
    // The edges are given high to low, so clouds are full above y = 180 and fade out by y = 292;
    // at y = 236 the factor is 0.5.
    const double cloud = smoothstep(0.56, 0.74, n) * smoothstep(292, 180, y);
    // Cloud bases are greyer where the cloud thins out below.
    const double underside = clamp01((n - density(x - 3, y + 7)) * 9);
    const Rgb cloudColour = mix(Rgb{255, 255, 255}, Rgb{190, 202, 222}, underside * 0.8);
    return mix(base, cloudColour, cloud * 0.92);
}

// Peaks stay low near the mast: side is 0.25 there and 1 from 200 px away, so the height 6 +
// 105·ridge reaches about 28 px beside the mast and 111 px far out.
double mountainTop(double x) {
    const double side = 0.25 + 0.75 * smoothstep(30, 200, std::abs(x - kMastX));
    const double ridge = std::pow(fractalNoise(x / 70.0, 0.5, 5, 21), 1.3);
    return 298 - (6 + 105 * ridge) * side;
}

double hillTop(double x) {
    const double side = 0.4 + 0.6 * smoothstep(20, 180, std::abs(x - kMastX));
    // Treetops make the edge of the wooded hills bumpy.
    const double trees = fractalNoise(x / 3.0, 3.5, 2, 22) * 2.5;
    return 304 - 16 * fractalNoise(x / 60.0 + 30, 1.5, 4, 23) * side - trees;
}

Rgb mountain(int x, int y, double top) {
    // Sunlit and shaded faces run down the slopes in diagonal streaks.
    const double face = fractalNoise((x + (y - top) * 0.9) / 16.0, y / 40.0, 4, 24);
    const Rgb rock = mix(Rgb{112, 134, 168}, Rgb{168, 186, 210}, smoothstep(0.35, 0.65, face));
    // The snow line wanders between y = 258 and 268; the reversed smoothstep gives snow above it
    // and rock below, with a 4 px blend.
    const double snowLine = 258 + 10 * fractalNoise(x / 9.0, y / 5.0, 3, 25);
    const Rgb snow = mix(Rgb{214, 224, 238}, Rgb{246, 249, 253}, face);
    const Rgb slope = mix(rock, snow, smoothstep(snowLine + 2, snowLine - 2, y));
    // Haze rises from 0.3 at the layer's top edge to 0.75 at y = 300, so the feet of the mountains
    // fade into the distance.
    return mix(slope, kHaze, 0.3 + 0.45 * smoothstep(top, 300, y));
}

Rgb woods(int x, int y, double top) {
    const double crowns = fractalNoise(x / 4.0, y / 3.0, 3, 26);
    const Rgb green = mix(Rgb{48, 84, 52}, Rgb{88, 124, 70}, crowns);
    return mix(green, kHaze, 0.42 - 0.1 * smoothstep(top, top + 12, y));
}

Rgb meadow(int x, int y) {
    const double z = kView.depth(y + 0.5), X = kView.lateral(x + 0.5, y + 0.5);
    const double fp = kView.footprint(y + 0.5);
    // Each noise gets the footprint scaled by the same factor as its coordinates, so layers finer
    // than a pixel fade out in the distance.
    const double patches = fractalNoise(X / 9.0, z / 9.0, 5, 31, fp / 9.0);
    const double grain = fractalNoise(X * 2.5, z * 2.5, 3, 32, fp * 2.5);
    const Rgb lush = mix(Rgb{46, 112, 36}, Rgb{120, 168, 58}, smoothstep(0.3, 0.75, patches));
    const Rgb grass = lush * (0.82 + 0.36 * grain);
    // Haze begins beyond depth 8 and is full at depth 508, where the grass is mixed 75% towards a
    // pale green.
    const double haze = std::pow(clamp01((z - 8) / 500), 0.55);
    return mix(grass, Rgb{150, 182, 130}, haze * 0.75);
}

// The meadow layer ignores its top argument and uses a constant edge at 306.
QImage landscape() {
    return paintScenery(
        sky, {{mountainTop, mountain},
              {hillTop, woods},
              {[](double) { return 306.0; }, [](int x, int y, double) { return meadow(x, y); }}});
}

void paintBroadleaf(QPainter& p, double x, double base, double h) {
    const Rgb crown = mix(Rgb{40, 82, 44}, kHaze, 0.3);
    p.setBrush(QColor(70, 62, 52));
    p.drawRect(QRectF(x - 0.6, base - h * 0.35, 1.2, h * 0.35));
    QRadialGradient g(QPointF(x - h * 0.15, base - h * 0.8), h * 0.6);
    g.setColorAt(0, QColor(mix(crown, Rgb{140, 170, 100}, 0.35).toQRgb()));
    g.setColorAt(1, QColor(crown.toQRgb()));
    p.setBrush(g);
    p.drawEllipse(QPointF(x, base - h * 0.62), h * 0.32, h * 0.45);
}

void paintConifer(QPainter& p, double x, double base, double h) {
    const Rgb needles = mix(Rgb{28, 64, 42}, kHaze, 0.3);
    p.setBrush(QColor(60, 54, 46));
    p.drawRect(QRectF(x - 0.5, base - h * 0.2, 1.0, h * 0.2));
    QLinearGradient g(x - h * 0.25, 0, x + h * 0.25, 0);
    g.setColorAt(0, QColor(mix(needles, Rgb{120, 160, 100}, 0.3).toQRgb()));
    g.setColorAt(1, QColor(needles.toQRgb()));
    p.setBrush(g);
    p.drawPolygon(QPolygonF{
        {x, base - h * 1.1}, {x + h * 0.26, base - h * 0.15}, {x - h * 0.26, base - h * 0.15}});
}

// Small trees scattered along the wooded hills, away from the mast.
void paintTrees(QPainter& p) {
    // Fixed seed, so the trees land in the same places on every run.
    Rng rng(41);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 20; ++i) {
        double x = rng.uniform(4, 400);
        // Trees within 70 px of the mast are pushed 70 px further out on the same side, e.g. 10 px
        // left of it becomes 80 px left.
        if (std::abs(x - kMastX) < 70)
            x = x < kMastX ? x - 70 : x + 70;
        const double base = hillTop(x) + rng.uniform(1, 6);
        const double h = rng.uniform(8, 15);
        // Every random draw of this pass happens before this skip, so skipped trees do not shift
        // the values later trees get.
        if (x < 2 || x > 402)
            continue;
        if (i % 3 == 2)
            paintConifer(p, x, base, h);
        else
            paintBroadleaf(p, x, base, h);
    }
}

// Blades of grass and a few flowers in the foreground, larger when nearer.
void paintForeground(QPainter& p, const QImage& ground) {
    Rng rng(42);
    for (int i = 0; i < 4200; ++i) {
        // The 0.6 power favours larger y, where blades are nearer and bigger; a draw of 0.5 lands
        // at about y = 418.
        const double y = 340 + std::pow(rng.uniform(), 0.6) * 118;
        const double x = rng.uniform(-4, 408);
        const double scale = (y - kView.horizon) / 120.0;
        const double length = scale * rng.uniform(4, 10);
        const double lean = rng.uniform(-0.45, 0.45) * length;
        // x runs 4 px beyond each side, so the sample position is clamped into the picture.
        const QRgb under = ground.pixel(std::clamp(int(x), 0, kPhotoWidth - 1),
                                        std::clamp(int(y), 0, kPhotoHeight - 1));
        const double shade = rng.uniform(0.7, 1.3);
        // About one blade in six (shade above 1.2) is also tinted 30% towards yellow-green.
        const Rgb blade = mix(fromQRgb(under) * shade, Rgb{150, 190, 70}, shade > 1.2 ? 0.3 : 0);
        p.setPen(QPen(QColor(blade.toQRgb()), scale > 0.8 ? 1.1 : 0.8));
        QPainterPath path(QPointF(x, y));
        path.quadTo(QPointF(x + lean * 0.2, y - length * 0.6), QPointF(x + lean, y - length));
        p.drawPath(path);
    }
    const QColor petals[] = {QColor(250, 250, 245), QColor(250, 220, 70), QColor(240, 240, 255)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        const double y = rng.uniform(330, 452);
        const double x = rng.uniform(4, 400);
        const double r = 0.5 + (y - kView.horizon) / 110.0;
        p.setBrush(petals[i % 3]);
        p.drawEllipse(QPointF(x, y), r, r * 0.8);
    }
}

}  // namespace

QImage terre() {
    QImage image = landscape();
    // Blades take their colour from this untouched copy, not from the image being painted over.
    const QImage ground = image.copy();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintTrees(p);
    paintForeground(p, ground);
    return image;
}

}  // namespace pictures
