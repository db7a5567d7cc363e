// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QScreen;

namespace app {

// Draws the program at `percent` on `screen` at once: every window on it is
// drawn anew at that pixel ratio, sharply, keeping its size in the program's
// own pixels and the screen pixel at its centre, moved and shrunk as needed to
// stay on the screen. Qt 6.4 has no public call for this: the one use of Qt's
// private scaling is here.
void applyNow(QScreen& screen, int percent);

}  // namespace app
