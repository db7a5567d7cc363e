// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <optional>

// On screens wider than 850 pixels the main window always returns to 800 x 600
// pixels (its frame), centred; on smaller screens it keeps its size and place.
// Returns the frame rectangle to apply, or nothing to keep the window as it is.
std::optional<QRect> keptFrame(const QRect& screen);
