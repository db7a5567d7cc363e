// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SetupCommands.h"

#include <QFileInfo>

#include "lesson/Lesson.h"
#include "setup/OpenWindow.h"
#include "setup/SaveWindow.h"
#include "setup/SetupMessages.h"
#include "setup/SetupWriter.h"
#include "ui/Platform.h"

SetupCommands::SetupCommands(Lesson& lesson, ui::Platform& platform, setup::UserFolders& folders)
    : lesson_(lesson), platform_(platform), folders_(folders) {}

bool SetupCommands::open(const QString& path, QWidget* parent, lesson::SetupSource source) {
    // The file is read in full before anything is applied. Any outcome but Applied is reported and
    // returns before applySetup is called.
    const setup::ReadSetup read = lesson::readSetup(lesson_, path);
    if (read.outcome != setup::LoadOutcome::Applied) {
        setup::reportRead(platform_, parent, read, path);
        return false;
    }
    // Only a file read whole asks: one that cannot be read replaces nothing.
    const bool correction = source == lesson::SetupSource::Correction;
    // The question is asked only when the table holds unsaved values. Otherwise the &&
    // short-circuits and the table is replaced without asking. A correction asks with its own
    // text.
    const bool keep =
        lesson::tableHoldsUnsavedValues(lesson_) &&
        setup::keepsTable(platform_, parent,
                          correction ? setup::kKeepTableForCorrectionText : setup::kKeepTableText);
    // The information box follows only when applySetup returns true. tellCorrectionSetup still
    // says nothing when no pupil's set-up was kept.
    if (lesson::applySetup(lesson_, read, path,
                           keep ? lesson::TableChoice::Keep : lesson::TableChoice::Replace, source))
        tellCorrectionSetup(parent);
    // Only a pupil's own file offers the text beside it and a return to its exercise.
    if (source == lesson::SetupSource::PupilFile) {
        const bool textShown = offerTextReopen(path, parent);
        // The resumer runs whether or not the text was reopened; textShown tells it which of the
        // two happened.
        if (!read.saved.exercisePath.isEmpty() && resumeExercise_)
            resumeExercise_(read.saved, textShown, parent);
    }
    return true;
}

void SetupCommands::tellCorrectionSetup(QWidget* parent) {
    // The pupil's values kept while the correction's set-up is shown; they are absent when nothing
    // was set aside.
    const std::optional<SetupValues>& pupils = lesson_.exercise().setupBeforeCorrection;
    if (!pupils)
        return;
    platform_.message(parent, ui::Icon::Information, QStringLiteral("Voir la correction"),
                      QStringLiteral("Le pendule prend le réglage de la correction\u00a0: %1.\n"
                                     "Le vôtre (%2) reviendra quand vous fermerez l'exercice.")
                          .arg(PendulumSetup::describe(lesson_.setup().values()),
                               PendulumSetup::describe(*pupils)),
                      ui::Buttons::Ok);
}

bool SetupCommands::offerTextReopen(const QString& setupPath, QWidget* parent) {
    const QString text = lesson::textToReopenWith(lesson_, setupPath);
    // Without a text beside the set-up, or without an opener, nothing is asked and false is
    // returned.
    if (text.isEmpty() || !openText_)
        return false;
    const QString question =
        QStringLiteral("Rouvrir aussi votre texte %1\u00a0?").arg(QFileInfo(text).fileName());
    // The opener is called only after a Yes. The result is true only when the pupil said Yes and
    // the text was actually shown.
    return platform_.message(parent, ui::Icon::Question, QStringLiteral("Ouvrir"), question,
                             ui::Buttons::YesNo, ui::Answer::Yes) == ui::Answer::Yes &&
           openText_(text, parent);
}

void SetupCommands::offerTextSave(const QString& setupPath, QWidget* parent) {
    // The lesson decides whether its text is worth offering alongside the set-up.
    if (!lesson::offersTextWithSetup(lesson_))
        return;
    const QString text = lesson::textBeside(setupPath);
    const QString name = QFileInfo(text).fileName();
    QString question = QStringLiteral("Enregistrer aussi votre texte sous %1\u00a0?").arg(name);
    // The question warns of an overwrite only when a file with that name already exists.
    if (QFileInfo::exists(text))
        question += QStringLiteral("\nLe fichier %1 qui s'y trouve déjà sera remplacé.").arg(name);
    if (platform_.message(parent, ui::Icon::Question, QStringLiteral("Enregistrer"), question,
                          ui::Buttons::YesNo, ui::Answer::Yes) != ui::Answer::Yes)
        return;
    // The set-up is saved; a text that cannot be written stays modified, saved nowhere.
    if (!lesson_.saveText(text))
        setup::showError(platform_, parent, setup::kWriteErrorTitle, setup::kWriteErrorText);
}

bool SetupCommands::save(const QString& path, QWidget* parent) {
    // Each status returns from its own case; the return after the switch is reached only by a
    // value outside the enumeration.
    const lesson::SetupSave saved = lesson::saveSetup(lesson_, path);
    switch (saved.status) {
        case lesson::SetupSave::Status::Saved:
            // The text is offered only once the set-up itself has been written.
            offerTextSave(path, parent);
            return true;
        case lesson::SetupSave::Status::UnstorableText:
            setup::reportUnstorableText(platform_, parent, saved.problem);
            return false;
        case lesson::SetupSave::Status::WriteError:
            setup::showError(platform_, parent, setup::kWriteErrorTitle, setup::kWriteErrorText);
            return false;
    }
    return false;
}

std::unique_ptr<OpenWindow> SetupCommands::openWindow(QWidget* parent) {
    return std::make_unique<OpenWindow>(
        platform_, folders_,
        [this](const QString& path, QWidget* over) {
            // Files chosen in the open window count as the pupil's, so they get the text and
            // exercise offers.
            return open(path, over, lesson::SetupSource::PupilFile);
        },
        parent);
}

std::unique_ptr<SaveWindow> SetupCommands::saveWindow(QWidget* parent) {
    // The save window starts from the lesson's current set-up file.
    return std::make_unique<SaveWindow>(
        platform_, folders_, lesson_.setupFile(),
        [this](const QString& path, QWidget* over) { return save(path, over); }, parent);
}

void SetupCommands::showOpenWindow(QWidget* parent) {
    // The window is a temporary and is destroyed as soon as showModal returns.
    platform_.showModal(*openWindow(parent));
}

bool SetupCommands::showSaveWindow(QWidget* parent) {
    const std::unique_ptr<SaveWindow> window = saveWindow(parent);
    // The window is kept alive past showModal so that its result can be read; Accepted means the
    // save succeeded.
    platform_.showModal(*window);
    return window->result() == QDialog::Accepted;
}
