// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

class QPainter;

// The painted decoration of the graph window: its left panel and its title
// (painted in the band of ui/TitleBand.h).
namespace grapher {

inline constexpr int kPanelWidth = 158;
inline const QString kTitle = QStringLiteral("Représentation graphique");

// The left panel, `height` pixels high: light grey with a dark-grey edge, two
// engraved separators, the three headings "Grandeurs:", "Options:" and
// "Echelles:" in white under light blue, and the captions "Abscisse:  " and
// "Ordonnée:  " just left of the two lists, whose rectangles are given.
void paintGraphPanel(QPainter& painter, int height, const QRect& abscissaList,
                     const QRect& ordinateList);

}  // namespace grapher
