// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The program's fonts. Every window and drawing is laid out in pixels for
// Arial's metrics, so the family is named in this one place.
namespace ui {

// The point size of the windows' own font.
inline constexpr double kWindowFontPoints = 8.25;

// Arial at the given size.
QFont sansFont(double points, bool bold = false);

// The font every window of the program takes: Arial 8.25 points.
QFont windowFont();

}  // namespace ui
