// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

// The title band at the top of the graph window and of the exercise chooser.
namespace ui {

inline const QColor kTitleBandColour{0, 128, 128};

// The colour of character i (1 to length) of the title: from pale yellow
// (255, 255, 155) towards white.
QColor titleCharColour(int i, int length);

// The title band: cleared to its dark cyan, then the title in 24-point bold,
// one character at a time from x = 30, each character centred two pixels above
// the band's middle.
void paintTitleBand(QPainter& painter, const QRect& band, const QString& title);

}  // namespace ui
