#include "Landscape.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace pictures {

double GroundView::footprint(double y) const {
    const double z = depth(y);
    return std::max(z / focal, z * z / (focal * eye()));
}

QPointF GroundView::project(double lateralM, double depthM) const {
    return {kMastX + focal * lateralM / depthM, horizon + focal * eye() / depthM};
}

Skyline makeSkyline(const std::function<double(double x)>& top) {
    Skyline line(kPhotoWidth);
    for (int x = 0; x < kPhotoWidth; ++x)
        line[x] = top(x + 0.5);
    return line;
}

double below(double y, double edge) {
    return clamp01(y + 1.0 - edge);
}

namespace {

struct Rock {
    double x, z, size;
};

// The ground under the mast and around the sphere's shadow stays clear.
bool nearMastFoot(const Rock& r) {
    return std::abs(r.z - 10) < 3 && std::abs(r.x) < 1.2 + r.size;
}

void paintRock(QPainter& p, const GroundView& view, const RockStyle& style, const Rock& rock,
               Rng& rng) {
    const QPointF base = view.project(rock.x, rock.z);
    const double rx = rock.size * view.pixelsPerMetre(rock.z);
    const double ry = rx * rng.uniform(0.4, 0.65);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 100));
    p.drawEllipse(QPointF(base.x() + rx * 0.6, base.y()), rx * 0.9, std::max(0.6, ry * 0.22));
    QPolygonF outline;
    const int corners = 11;
    for (int i = 0; i < corners; ++i) {
        const double a = 2 * M_PI * i / corners;
        const double r = rng.uniform(0.55, 1.0);
        const double y = std::min(0.2, -std::sin(a)) * ry * r;  // flat underneath
        outline << QPointF(base.x() + std::cos(a) * rx * r, base.y() - ry * 0.2 + y);
    }
    QLinearGradient shade(base.x() - rx, base.y() - ry * 1.2, base.x() + rx, base.y());
    // A hard turn from the lit face to the shaded one makes it a stone, not a mound.
    shade.setColorAt(0, QColor(style.lit.toQRgb()));
    shade.setColorAt(0.42, QColor(mix(style.lit, style.dark, 0.3).toQRgb()));
    shade.setColorAt(0.52, QColor(mix(style.lit, style.dark, 0.8).toQRgb()));
    shade.setColorAt(1, QColor(style.dark.toQRgb()));
    p.setBrush(shade);
    p.drawPolygon(outline);
}

}  // namespace

void paintRocks(QImage& image, const GroundView& view, const RockStyle& style) {
    Rng rng(style.seed);
    std::vector<Rock> rocks;
    while (int(rocks.size()) < style.count) {
        const double z = 3 + std::pow(rng.uniform(), 1.8) * style.maxDepth;
        const Rock rock{
            rng.uniform(-0.24, 0.24) * z, z,
            style.minSize + std::pow(rng.uniform(), 2.5) * (style.maxSize - style.minSize)};
        if (!nearMastFoot(rock))
            rocks.push_back(rock);
    }
    std::sort(rocks.begin(), rocks.end(), [](const Rock& a, const Rock& b) { return a.z > b.z; });
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Rock& rock : rocks)
        paintRock(p, view, style, rock, rng);
}

QImage paintPixels(const std::function<Rgb(int x, int y)>& colourAt) {
    QImage image(kPhotoWidth, kPhotoHeight, QImage::Format_RGB32);
    for (int y = 0; y < kPhotoHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kPhotoWidth; ++x)
            line[x] = colourAt(x, y).toQRgb();
    }
    return image;
}

}  // namespace pictures
