// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/MainWindow.h"
#include "lesson/Lesson.h"

// Holds the lesson of a LessonWindow, so that it is made before the window
// and goes after it.
struct OwnLesson {
    Lesson ownLesson;
};

// A main window over a lesson of its own, as the program's main() makes them.
class LessonWindow : private OwnLesson, public MainWindow {
  public:
    explicit LessonWindow(ui::Platform& platform) : MainWindow(ownLesson, platform) {}
    LessonWindow(ui::Platform& platform, MainWindow::Options options)
        : MainWindow(ownLesson, platform, std::move(options)) {}
};
