// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's start file: a set-up or an exercise named on the command
// line, as a file manager passes a double-clicked file.
#include <QDir>
#include <QFileInfo>

#include "app/MainWindow.h"
#include "config/SaveName.h"
#include "exercises/ExerciseCommands.h"
#include "exercises/ExerciseFile.h"

// The path's suffix alone decides what is opened, compared without case: for example, "a.p07"
// counts as a configuration. A path that is not an existing file is refused before any suffix is
// looked at.
void MainWindow::openFile(const QString& path) {
    const QFileInfo file(path);
    const QString shown = QDir::toNativeSeparators(file.absoluteFilePath());
    const auto refuse = [this](const QString& title, const QString& text) {
        platform_.message(this, ui::Icon::Critical, title, text, ui::Buttons::Ok);
    };
    if (!file.isFile()) {
        refuse(QString::fromUtf16(config::kMissingFileTitle),
               QStringLiteral("Le fichier ") + shown + QStringLiteral(" est introuvable"));
        return;
    }
    // QFileInfo::suffix gives the text after the last dot, for example "P07" for "x.old.P07". The
    // dot is added to compare it with the extension constants. A name with no dot gives "." and so
    // matches neither extension.
    const QString suffix = u'.' + file.suffix();
    if (suffix.compare(QString::fromUtf16(config::kExtension), Qt::CaseInsensitive) == 0) {
        lesson_.configurationPath() = file.absoluteFilePath();
        applyConfiguration();
        return;
    }
    if (suffix.compare(QString::fromUtf16(exercises::kExtension), Qt::CaseInsensitive) == 0) {
        // The exercise's folder is stored with native separators and a trailing separator.
        lesson_.exercise().exerciseDirectory =
            QDir::toNativeSeparators(file.absolutePath()) + QDir::separator();
        // The preview is read only for its corrected flag. When it has no value, the exercise
        // opens as not corrected.
        const exercises::ExercisePreview preview = exercises::readPreviewFile(path);
        exerciseCommands_->openExercise(file.absoluteFilePath(), preview.corrected.value_or(false),
                                        this);
        return;
    }
    refuse(QStringLiteral("Fichier non reconnu"),
           QStringLiteral("Tavorin ouvre les configurations (.P07) et les exercices (.E10)\u00A0: "
                          "le fichier ") +
               shown + QStringLiteral(" n'en est pas un."));
}
