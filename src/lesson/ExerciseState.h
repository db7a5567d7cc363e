// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

#include "pendulum/PendulumSetup.h"

// The extension of exercise files.
inline constexpr char16_t kExerciseExtension[] = u".E10";

// The measuring aids an exercise leaves to the pupil while it is open. An
// exercise file that turns none off, as every older one, leaves them all.
struct ExerciseAids {
    bool periodMeter = true;  // « Mesurer la période » and its « Noter »
    bool series = true;       // the laboratory's series and θ(t) recording
    bool gravityLine = true;  // the modelling window's line « g = 4π²/a »
    bool statistics = true;   // the statistics window of a column
    bool operator==(const ExerciseAids&) const = default;
};
// The aids an exercise turns off, named by these words separated by commas or
// blanks: « mesure-periode », « series », « ligne-g », « statistiques ». Words
// it does not know turn nothing off, so that older texts keep every aid.
QString aidsOffWords(const ExerciseAids& aids);
ExerciseAids aidsFromWords(const QString& words);

// The status tip of an aid the exercise turned off.
inline constexpr char16_t kAidTurnedOffTip[] = u"Désactivé pour cet exercice";

// What the field over the text area puts before the path of a pupil's text.
inline constexpr char16_t kTextLabel[] = u"Texte: ";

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
    // The aids the open exercise leaves to the pupil; all of them when none is open.
    ExerciseAids aids;
    // The pupil's own set-up while a correction shows its own, given back
    // when the exercise is left; nothing otherwise.
    std::optional<SetupValues> setupBeforeCorrection;

    // Whether an exercise file is open (not a pupil's text, nor nothing).
    bool exerciseOpen() const {
        return !path.isEmpty() && !path.startsWith(QStringView(kTextLabel));
    }
};
