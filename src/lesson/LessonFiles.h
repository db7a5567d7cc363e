// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "setup/SetupReader.h"

class Lesson;

// The lesson's files: saving and opening the pupil's set-ups, the set-ups an
// exercise brings, and the file a file manager names at start. Each operation
// reports what happened as a value; the windows say it.
namespace lesson {

// Where a set-up comes from: the pupil's own file, which then names the
// lesson's work (the title, the name a save proposes), or an exercise's
// starting set-up or its correction's, which never does.
enum class SetupSource { PupilFile, Exercise, Correction };
// What becomes of a table holding values not saved when a set-up is opened.
enum class TableChoice { Replace, Keep };

struct SetupSave {
    enum class Status { Saved, UnstorableText, WriteError };
    Status status = Status::WriteError;
    // For UnstorableText: which text the file cannot hold.
    QString problem;
};

// What a set-up file keeps of the lesson: the set-up, the table, the pupils'
// names and class, and the exercise open with its aids.
SavedSetup savedLesson(const Lesson& lesson);

// Writes the lesson (savedLesson()) to path, atomically. Once saved, the table
// counts as saved and path is the lesson's set-up file; on failure nothing
// changes and the old file stays whole.
SetupSave saveSetup(Lesson& lesson, const QString& path);

// Reads a set-up file whole, changing nothing.
setup::ReadSetup readSetup(const Lesson& lesson, const QString& path);
// Whether opening a set-up would replace values not saved: the pupil is asked
// first, and may keep the table.
bool tableHoldsUnsavedValues(const Lesson& lesson);
// Puts a set-up read whole (read.outcome Applied) into the lesson. A replaced
// table counts as saved. A pupil's file becomes the lesson's set-up file and
// gives back the pupils' names it holds; an exercise's set-up leaves no file
// named, unless the pupil kept their table, and starts afresh: the stopwatch
// stopped at zero, the first cell active. A pupil who keeps their table
// against a correction keeps the pendulum it was measured on: nothing
// changes. A correction's set-up that replaces a different one of the
// pupil's stands until the exercise is left, which gives the pupil's back;
// true when it is on another place, Planète X's code or mast.
bool applySetup(Lesson& lesson, const setup::ReadSetup& read, const QString& path,
                TableChoice table, SetupSource source);

// The exercise file a saved lesson names: its path when it is there, else the
// file of that name in the program's folder (the lesson was saved on another
// computer); empty when neither is.
QString exerciseFileOf(const SavedSetup& saved, const QString& programFolder);

// The pupil's text kept beside a set-up under the same name: NAME.rtf beside
// NAME.P07 (or the NAME.RTF already there, which « Enregistrer le texte »
// names so), so that « Enregistrer » saves the work whole and « Ouvrir »
// gives it back whole.
QString textBeside(const QString& setupPath);
// « Enregistrer » offers to save the text too: it holds changes not saved.
bool offersTextWithSetup(const Lesson& lesson);
// The text file « Ouvrir » offers to reopen with the set-up at setupPath:
// the one beside it, when it is there and the text area holds no unsaved
// change it would lose; empty otherwise.
QString textToReopenWith(const Lesson& lesson, const QString& setupPath);

// What the program does with a file named at start.
enum class StartFile { Setup, Exercise, Missing, Unknown };
StartFile startFileKind(const QString& path);

}  // namespace lesson
