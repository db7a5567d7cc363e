#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

// The painted decoration of the graph window: its left panel and its title band.
namespace grapher {

inline constexpr int kPanelWidth = 158;
inline const QString kTitle = QStringLiteral("Représentation graphique");
inline const QColor kTitleBandColour{0, 128, 128};

// The left panel, `height` pixels high: light grey with a dark-grey edge, two
// engraved separators, the three headings "Grandeurs:", "Options:" and
// "Echelles:" in white under light blue, and the captions "Abscisse:  " and
// "Ordonnée:  " just left of the two lists, whose rectangles are given.
void paintGraphPanel(QPainter& painter, int height, const QRect& abscissaList,
                     const QRect& ordinateList);

// The colour of character i (1 to length) of the title: from pale yellow
// (255, 255, 155) towards white.
QColor titleCharColour(int i, int length);

// The title band: cleared to its dark cyan, then the title in 24-point bold,
// one character at a time from x = 30, each character centred two pixels above
// the band's middle.
void paintTitleBand(QPainter& painter, const QRect& band);
// The same band with another title (the exercise chooser's banner).
void paintTitleBand(QPainter& painter, const QRect& band, const QString& title);

}  // namespace grapher
