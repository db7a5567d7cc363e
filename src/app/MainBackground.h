// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>

class QPainter;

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
