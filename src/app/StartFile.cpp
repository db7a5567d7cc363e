// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartFile.h"

#include <QDir>
#include <QFileInfo>

#include "app/SetupCommands.h"
#include "exercises/ExerciseCommands.h"
#include "exercises/ExerciseFile.h"
#include "lesson/Lesson.h"
#include "lesson/LessonFiles.h"
#include "setup/SetupMessages.h"
#include "ui/Platform.h"

void openStartFile(const QString& path, Lesson& lesson, SetupCommands& setups,
                   ExerciseCommands& exercises, ui::Platform& platform, QWidget* over) {
    const QFileInfo file(path);
    // The native absolute path is used only in the message that refuses an unknown file.
    const QString shown = QDir::toNativeSeparators(file.absoluteFilePath());
    const auto refuse = [&](const QString& title, const QString& text) {
        platform.message(over, ui::Icon::Critical, title, text, ui::Buttons::Ok);
    };
    // The kind comes from startFileKind on the path as given; each case returns.
    switch (lesson::startFileKind(path)) {
        case lesson::StartFile::Missing:
            setup::reportMissingFile(platform, over, file.absoluteFilePath());
            return;
        case lesson::StartFile::Setup:
            // Opened as a PupilFile, just as from the open window, so the reopen-text and resume
            // offers follow.
            setups.open(file.absoluteFilePath(), over, lesson::SetupSource::PupilFile);
            return;
        case lesson::StartFile::Exercise: {
            // The exercise's folder is recorded before opening it, in native separators with a
            // trailing separator.
            lesson.exercise().exerciseDirectory =
                QDir::toNativeSeparators(file.absolutePath()) + QDir::separator();
            const exercises::ExercisePreview preview = exercises::readPreviewFile(path);
            // A preview without a corrected flag counts as not corrected.
            exercises.openExercise(file.absoluteFilePath(), preview.corrected.value_or(false),
                                   over);
            return;
        }
        case lesson::StartFile::Unknown:
            // The message quotes the absolute path, so the pupil sees which file was refused.
            refuse(QStringLiteral("Fichier non reconnu"),
                   QStringLiteral("Tavorin ouvre les configurations (.P07) et les exercices "
                                  "(.E10)\u00A0: le fichier ") +
                       shown + QStringLiteral(" n'est ni une configuration ni un exercice."));
            return;
    }
}
