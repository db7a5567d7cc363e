// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Draws the program's real windows, offscreen, into PNG pictures in `folder`
// (images/...): the main window in several states, every secondary window, the
// menus, the scene and the graph. `dataFolder` holds the place photographs.
// Returns the names of the pictures written, or an empty list on failure.
QStringList drawWindowShots(const QString& dataFolder, const QString& folder);
