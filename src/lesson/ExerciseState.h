// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The extension of exercise files.
inline constexpr char16_t kExerciseExtension[] = u".E10";

// What the program remembers of the exercise being worked on.
struct ExerciseState {
    // What the field over the text area names: the open exercise's file, or
    // "Texte: " and the path of a text the pupil reopened; empty when the text
    // area shows no exercise.
    QString path;
    // The folder of the exercise (ending with a separator); the names inside
    // exercise files are relative to it.
    QString exerciseDirectory;
    // The loaded exercise has a correction ("Voir la correction" is enabled).
    bool exerciseHasCorrection = false;
    // The pupil's text holds changes that were not saved.
    bool textModified = false;
};
