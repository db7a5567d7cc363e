// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QRegion>

class QPainter;
class QPaintDevice;

// What the main window paints on its own background, around its controls.
struct MainBackgroundGeometry {
    QRect fileBox;     // the exercise file box, top of the text area's shadow
    QRect textArea;    // the rich-text area
    QRect angleLabel;  // the angle label, right of its caption
    QFont font;        // the window font

    bool operator==(const MainBackgroundGeometry&) const = default;
};

// Soft vertical gradient, the text area's drop shadow, the stopwatch face and the
// two captions with their shadows.
void paintMainBackground(QPainter& painter, const MainBackgroundGeometry& geometry);

// The stopwatch's face with its outlines, in the window's pixels: with the
// stopwatch's controls, what a picture of the stopwatch shows.
QRect stopwatchFaceBounds();

// The main window's background, painted once into a picture of the window's
// size and pixel ratio; every repaint copies from it only what it needs.
class MainBackdrop {
  public:
    // Paints region of the window (size pixels at ratio, filled with colour
    // under the background's drawing) onto target.
    void paint(QPaintDevice& target, const QRegion& region, QSize size, qreal ratio,
               const QColor& colour, const MainBackgroundGeometry& geometry);

  private:
    QPixmap picture_;
    MainBackgroundGeometry geometry_;
};
