// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "lesson/LessonFiles.h"

class Lesson;
class OpenWindow;
class SaveWindow;
class QWidget;

namespace setup {
class UserFolders;
}
namespace ui {
class Platform;
}

// « Ouvrir » and « Enregistrer » for the lesson's set-up, and the set-ups that
// exercises bring: the lesson's file operations, with the questions and
// messages around them.
class SetupCommands {
  public:
    SetupCommands(Lesson& lesson, ui::Platform& platform, setup::UserFolders& folders);

    // Reads the set-up file at path whole and puts it into the lesson, asking
    // first when it would replace measurements nobody saved; a file that cannot
    // be read changes nothing and is reported over parent. True once applied.
    // A pupil's file then offers to reopen the text saved beside it.
    bool open(const QString& path, QWidget* parent, lesson::SetupSource source);
    // Saves the lesson's set-up and table to path; a failure is reported over
    // parent and leaves the old file whole. True once saved. A text holding
    // unsaved changes is then offered to be saved beside, under the same name.
    bool save(const QString& path, QWidget* parent);

    // Opens a text file in the text area, saying over parent why it could not;
    // true once it is shown. Given by the text area's side.
    using TextOpener = std::function<bool(const QString& path, QWidget* parent)>;
    void setTextOpener(TextOpener opener) { openText_ = std::move(opener); }
    // Opens again the exercise a pupil's file was saved in, with its aids,
    // over the text given back beside it (textShown) or over its statement.
    // Given by the text area's side.
    using ExerciseResumer =
        std::function<void(const SavedSetup& saved, bool textShown, QWidget* parent)>;
    void setExerciseResumer(ExerciseResumer resumer) { resumeExercise_ = std::move(resumer); }

    // The open and save windows over parent, made and shown; showSaveWindow is
    // true when the lesson was saved.
    std::unique_ptr<OpenWindow> openWindow(QWidget* parent);
    std::unique_ptr<SaveWindow> saveWindow(QWidget* parent);
    void showOpenWindow(QWidget* parent);
    bool showSaveWindow(QWidget* parent);

  private:
    Lesson& lesson_;
    ui::Platform& platform_;
    setup::UserFolders& folders_;
    TextOpener openText_;
    ExerciseResumer resumeExercise_;

    void offerTextSave(const QString& setupPath, QWidget* parent);
    // True when the text beside the set-up is shown again.
    bool offerTextReopen(const QString& setupPath, QWidget* parent);
    // Says that the pendulum shows the correction's set-up, and when the
    // pupil's comes back.
    void tellCorrectionSetup(QWidget* parent);
};
