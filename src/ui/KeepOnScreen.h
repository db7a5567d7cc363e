// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ui {

// Shrinks and moves a window so that, frame included, it lies on its screen's
// free area at the screen's present size (the projector zoom included).
// Before the window is first shown its frame is not known yet: its parent
// window's stands in for it. A window that cannot shrink below its minimum
// size keeps that size.
void keepOnScreen(QWidget& window);

}  // namespace ui
