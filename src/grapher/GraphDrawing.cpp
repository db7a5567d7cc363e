// SPDX-License-Identifier: GPL-3.0-or-later
#include "grapher/GraphDrawing.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "grapher/AxisDivision.h"
#include "table/CellNumber.h"
#include "table/ValueTable.h"
#include "ui/Fonts.h"

namespace grapher {

namespace {

// The drawn area: the range of each axis is mapped onto 5..485 pixels.
constexpr float kSpan = 480;
constexpr float kMargin = 5;
constexpr int kBottom = 500;
// A range spans at most about twenty divisions; the bound guards the loops
// against values so large that the running value stops growing.
constexpr int kMaxDivisions = 1000;

struct Range {
    float min = 0;
    float max = 0;
};

// An axis: X(x) = k * x + o, and its divisions from start to end by unit.
struct Axis {
    float k = 0;
    float o = 0;
    double unit = 0;
    float start = 0;
    float end = 0;
};

// The pixel nearest to z, halves to even; far outside the surface for values
// that are not finite.
int nearest(double z) {
    if (std::isnan(z))
        return -100000;
    return int(std::nearbyint(std::clamp(z, -100000.0, 100000.0)));
}

// An empty cell, or one holding no number, counts as zero in the range.
Range columnRange(const ValueTable& table, int column) {
    Range range;
    for (const std::optional<float> number : table.columnNumbers(column)) {
        const float value = number.value_or(0.0f);
        if (value < range.min)
            range.min = value;
        if (value > range.max)
            range.max = value;
    }
    return range;
}

Axis makeAxis(const Range& range) {
    Axis axis;
    axis.k = kSpan / (range.max - range.min);
    axis.o = axis.k * -range.min + kMargin;
    double unit = -range.min >= range.max ? double(std::fabs(range.min)) : double(range.max);
    toDivisionStep(unit);
    axis.unit = unit;
    axis.start = float(std::floor(range.min / unit) * unit);
    axis.end = float(std::floor(range.max / unit + 1.5) * unit);
    return axis;
}

// Calls draw(value) for each division from the axis's start to its end, the
// running value accumulated in single precision, the end included when reached.
template <typename Draw>
void forEachDivision(const Axis& axis, Draw draw) {
    const float step = float(axis.unit);
    if (!(step > 0))
        return;
    float value = axis.start;
    for (int n = 0; n < kMaxDivisions && value <= axis.end && std::isfinite(value); ++n) {
        draw(value);
        value += step;
    }
}

void segment(QPainter& painter, double x1, double y1, double x2, double y2) {
    painter.drawLine(QPoint(nearest(x1), nearest(y1)), QPoint(nearest(x2), nearest(y2)));
}

// One graph pixel wide: the single device pixel at 1 (a cosmetic pen), scaled
// above it.
// On a printer or a PDF page (the report) the graph is drawn as vectors at
// any scale, its lines one graph pixel wide too.
QPen pen(const QPainter& painter, const QColor& colour, Qt::PenStyle style = Qt::SolidLine) {
    const bool scaled = painter.device()->devicePixelRatio() != 1 ||
                        painter.device()->devType() != QInternal::Image;
    QPen p(colour, scaled ? 1 : 0, style);
    // Scaled dots keep their length of one pixel with flat ends; the lines that
    // carry them are then drawn half a pixel longer at each end.
    p.setCapStyle(scaled && style != Qt::SolidLine ? Qt::FlatCap : Qt::SquareCap);
    return p;
}

// A dotted line over the pixels from `from` to `to` (a row or a column).
void dottedLine(QPainter& painter, QPoint from, QPoint to) {
    if (painter.pen().capStyle() != Qt::FlatCap) {
        painter.drawLine(from, to);
        return;
    }
    const QPointF along = QPointF(to - from) / std::max(1.0, QLineF(from, to).length()) * 0.5;
    painter.drawLine(QPointF(from) - along, QPointF(to) + along);
}

void drawMessage(QPainter& painter, int surfaceWidth) {
    const QFont font = ui::sansFont(12);
    painter.setFont(font);
    const QFontMetrics metrics(font, painter.device());
    const int x = nearest((surfaceWidth - metrics.horizontalAdvance(kInvalidMessage)) / 2.0 + 1);
    const int top = 102;
    painter.setPen(kMessageShadow);
    painter.drawText(QPoint(x, top + metrics.ascent()), kInvalidMessage);
    painter.setPen(kMessageColour);
    painter.drawText(QPoint(x - 1, top - 1 + metrics.ascent()), kInvalidMessage);
}

void drawAxes(QPainter& painter, const Axis& x, const Axis& y) {
    painter.setPen(pen(painter, kAxisColour));
    const double ox = x.o;
    segment(painter, ox, 0, ox, 495);
    segment(painter, ox, 0, ox - 3, 5);
    segment(painter, ox, 0, ox + 3, 5);
    const double ya = kBottom - y.o;
    segment(painter, 5, ya, 500, ya);
    segment(painter, 495, ya - 3, 500, ya);
    segment(painter, 495, ya + 3, 500, ya);
}

void drawDivisions(QPainter& painter, const Axis& x, const Axis& y, bool grid) {
    painter.setPen(pen(painter, kAxisColour, grid ? Qt::DotLine : Qt::SolidLine));
    // Grid lines cross the whole drawn area; tick marks run from 3 pixels
    // before the other axis to 2 pixels past it.
    const int top = grid ? 5 : nearest(kBottom - (y.o + 3));
    const int bottom = grid ? 495 : nearest(kBottom - (y.o - 2));
    forEachDivision(x, [&](float value) {
        const int px = nearest(x.k * value + x.o);
        dottedLine(painter, QPoint(px, top), QPoint(px, bottom));
    });
    const int left = grid ? 5 : nearest(x.o - 3);
    const int right = grid ? 495 : nearest(x.o + 2);
    forEachDivision(y, [&](float value) {
        const int py = nearest(kBottom - (y.k * value + y.o));
        dottedLine(painter, QPoint(left, py), QPoint(right, py));
    });
    painter.setPen(pen(painter, kAxisColour));
}

void drawPoints(QPainter& painter, const ValueTable& table, const GraphChoice& choice,
                const Axis& x, const Axis& y) {
    painter.setPen(pen(painter, kPointColour));
    std::optional<QPoint> previous;
    const auto xs = table.columnNumbers(choice.abscissa);
    const auto ys = table.columnNumbers(choice.ordinate);
    for (size_t i = 0; i < xs.size() && i < ys.size(); ++i) {
        // A row without both numbers breaks the joined line.
        const std::optional<float> vx = xs[i];
        const std::optional<float> vy = ys[i];
        if (!vx || !vy) {
            previous.reset();
            continue;
        }
        const QPoint point(nearest(x.k * *vx + x.o), nearest(kBottom - (y.k * *vy + y.o)));
        if (choice.crosses) {
            painter.drawLine(point + QPoint(-2, 0), point + QPoint(2, 0));
            painter.drawLine(point + QPoint(0, -2), point + QPoint(0, 2));
        } else {
            painter.drawPoint(point);
        }
        if (choice.join && previous)
            painter.drawLine(*previous, point);
        previous = point;
    }
}

// The law drawn across the abscissa's range of values, clipped to the drawn
// area; a value that is not a number breaks the line.
void drawCurve(QPainter& painter, const GraphCurve& curve, const Range& xr, const Axis& x,
               const Axis& y) {
    constexpr int kSamples = 240;
    painter.save();
    painter.setClipRect(QRectF(0, 0, kSurfaceSize, kSurfaceSize));
    QPen p = pen(painter, kCurveColour);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    painter.setPen(p);
    painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF line;
    const auto flush = [&] {
        if (line.size() > 1)
            painter.drawPolyline(line);
        line.clear();
    };
    for (int i = 0; i <= kSamples; ++i) {
        const double vx = xr.min + (double(xr.max) - xr.min) * i / kSamples;
        const double vy = curve(vx);
        const double py = kBottom - (y.k * vy + y.o);
        if (!std::isfinite(vy) || std::abs(py) > 1e5) {
            flush();
            continue;
        }
        line << QPointF(x.k * vx + x.o, py);
    }
    flush();
    painter.restore();
}

bool isColumn(int column) {
    return column >= 0 && column < ValueTable::kColumnCount;
}

}  // namespace

QImage blankSurface(qreal ratio) {
    const int side = qRound(kSurfaceSize * ratio);
    QImage surface(side, side, QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    surface.fill(Qt::white);
    return surface;
}

std::optional<Divisions> drawGraph(QImage& surface, const ValueTable& table,
                                   const GraphChoice& choice) {
    if (!isColumn(choice.abscissa) || !isColumn(choice.ordinate) || surface.isNull())
        return std::nullopt;
    surface.fill(Qt::white);
    QPainter painter(&surface);
    if (surface.devicePixelRatio() != 1) {
        // Lines through the middle of the graph pixels they cover at 1, so that
        // they land on the same enlarged pixels.
        painter.translate(0.5, 0.5);
    }
    return paintGraph(painter, table, choice);
}

std::optional<Divisions> paintGraph(QPainter& painter, const ValueTable& table,
                                    const GraphChoice& choice, const GraphCurve& curve) {
    if (!isColumn(choice.abscissa) || !isColumn(choice.ordinate))
        return std::nullopt;
    const Range xr = columnRange(table, choice.abscissa);
    const Range yr = columnRange(table, choice.ordinate);
    if ((xr.min == 0 && xr.max == 0) || (yr.min == 0 && yr.max == 0)) {
        drawMessage(painter, kSurfaceSize);
        return std::nullopt;
    }
    const Axis x = makeAxis(xr);
    const Axis y = makeAxis(yr);
    drawAxes(painter, x, y);
    drawDivisions(painter, x, y, choice.grid);
    drawPoints(painter, table, choice, x, y);
    if (curve)
        drawCurve(painter, curve, xr, x, y);
    return Divisions{x.unit, y.unit};
}

QString divisionText(const Divisions& divisions) {
    return QStringLiteral("En abscisse, une division correspond à ") +
           formatCellNumber(divisions.xStep, table::kFreeFormat) +
           QStringLiteral(" unités.\r\n\r\n") +
           QStringLiteral("En ordonnée, une division correspond à ") +
           formatCellNumber(divisions.yStep, table::kFreeFormat) + QStringLiteral(" unités.");
}

}  // namespace grapher
