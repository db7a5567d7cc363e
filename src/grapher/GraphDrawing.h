// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

class QPainter;

class ValueTable;

// The graph of one column of the value table against another, drawn into a
// square image that the graph window shows, prints and copies.
namespace grapher {

inline constexpr int kSurfaceSize = 501;

inline const QColor kAxisColour{0, 0, 128};   // axes and divisions
inline const QColor kPointColour{255, 0, 0};  // points and joins
inline const QColor kCurveColour{0, 128, 0};  // a fitted law (the report)
inline const QColor kMessageShadow{192, 192, 192};
inline const QColor kMessageColour{0, 0, 255};
inline const QString kInvalidMessage =
    QStringLiteral("Choisir des grandeurs valides pour l'abscisse et l'ordonnée");

// What the window's lists and check boxes chose. A column is 0 to 4; -1 means
// the list has no selection.
struct GraphChoice {
    int abscissa = 0;
    int ordinate = 1;
    bool join = true;     // "Lier les points"
    bool grid = true;     // "Afficher la grille"
    bool crosses = true;  // "Représenter un point par une croix"
};

// The value of one division along each axis.
struct Divisions {
    double xStep = 0;
    double yStep = 0;
};

// A white surface of the graph's size, for a screen of this device pixel ratio
// (the projector zoom): at a ratio above 1 the graph is drawn at that scale, each
// of its pixels a block of screen pixels, rather than enlarged afterwards.
QImage blankSurface(qreal ratio = 1);

// Redraws the whole graph from the table. Without a selection in either list
// the surface is left as it is; when either column holds no number other than
// zero the surface shows kInvalidMessage instead. Returns the divisions when a
// graph was drawn.
std::optional<Divisions> drawGraph(QImage& surface, const ValueTable& table,
                                   const GraphChoice& choice);

// A law y(x) drawn over the points.
using GraphCurve = std::function<double(double)>;

// The same drawing on any painter (the report's page, a printer), in the
// coordinates of the kSurfaceSize square, which the caller scales; the
// painter's device is not cleared. A curve, when given, is drawn across the
// abscissa's range of values.
std::optional<Divisions> paintGraph(QPainter& painter, const ValueTable& table,
                                    const GraphChoice& choice, const GraphCurve& curve = {});

// The text of the window's reading of the divisions of a drawing: two
// sentences separated by a blank line (CR LF CR LF), the values in the table's
// free format.
QString divisionText(const Divisions& divisions);

}  // namespace grapher
