// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class Lesson;
class QPushButton;
class QWidget;
class ReadingLocale;
class ReadoutLabel;
class SmoothMotion;

// The stopwatch on the main window: its reading (`labelchro`), « Remise à
// zéro » (`RAZ`) and « Marche » / « Arrêt » (`marret`). It shows the lesson's
// stopwatch and runs the lesson's operations on it.
class StopwatchControls : public QObject {
    Q_OBJECT
  public:
    // Builds the controls on window; their places are the window's.
    StopwatchControls(Lesson& lesson, SmoothMotion& smooth, const ReadingLocale& locale,
                      QWidget& window);

    // The caption and colour of « Marche » / « Arrêt », and the reading at zero.
    void showState();

  private:
    Lesson& lesson_;
    SmoothMotion& smooth_;
    const ReadingLocale& locale_;
    ReadoutLabel* reading_ = nullptr;
    QPushButton* startStop_ = nullptr;
};
