// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QString>

// Small helpers shared by the table's windows.
namespace table {

// Draws text with its top-left corner at (x, y) with a shadow: first in light grey
// there, then in black one pixel up and one pixel left.
void drawShadowedText(QPainter& painter, int x, int y, const QString& text);

}  // namespace table
