// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the program remembers of the exercise being worked on.
struct ExerciseState {
    // The folder of the exercise (ending with a separator); the names inside
    // exercise files are relative to it.
    QString exerciseDirectory;
    // The loaded exercise has a correction ("Voir la correction" is enabled).
    bool exerciseHasCorrection = false;
};
