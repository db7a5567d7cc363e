// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Lesson;
class QToolButton;
class QWidget;
namespace ui {
class Platform;
}

// The small button on the stopwatch that opens « Mon chronométrage » (object
// name MonChrono), a child of window for its placement table to place. The
// window it opens is a child of window too, beside it rather than modal.
QToolButton* addHandTimingButton(Lesson& lesson, ui::Platform& platform, QWidget& window);
