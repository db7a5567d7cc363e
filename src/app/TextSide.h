// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class ExerciseCommands;
class Lesson;
class QLineEdit;
class QTextEdit;
class QToolButton;
class QWidget;

// The main window's text side: the rich-text area `supertext` showing the
// lesson's text, the field `fich` naming the open exercise, the exercises tab
// `BTEXO` over its left end, which opens the exercise menu. The controls are
// the window's children, placed by it.
class TextSide : public QObject {
    Q_OBJECT
  public:
    TextSide(Lesson& lesson, QWidget& window);
    ~TextSide() override;

    // The tab pops up the commands' menu; the presentation comes back when
    // they close the exercise.
    void useExerciseCommands(ExerciseCommands& exercises);
    QTextEdit* area() const { return area_; }
    QLineEdit* field() const { return field_; }
    // Once placed: the tab over the field, whose text starts after it.
    void layTabOverField();

    // The presentation text, read-only, shown at start and when an exercise closes.
    void writePresentation();
    // After work put back from a recovery copy: the text is the pupil's to edit
    // again when an exercise is open.
    void showRecoveredWork();

  private:
    Lesson& lesson_;
    QLineEdit* field_ = nullptr;
    QToolButton* tab_ = nullptr;
    QTextEdit* area_ = nullptr;
};
