// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class ExerciseCommands;
class Lesson;
class QWidget;
class SetupCommands;

namespace ui {
class Platform;
}

// The file named at start, as a file manager passes a double-clicked file:
// a set-up (".P07") opens as the open window opens it, an exercise (".E10")
// as the chooser does; a missing or other file is refused with a message
// over `over`.
void openStartFile(const QString& path, Lesson& lesson, SetupCommands& setups,
                   ExerciseCommands& exercises, ui::Platform& platform, QWidget* over);
