// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SetupCommands.h"

#include "lesson/Lesson.h"
#include "setup/OpenWindow.h"
#include "setup/SaveWindow.h"
#include "setup/SetupMessages.h"
#include "ui/Platform.h"

SetupCommands::SetupCommands(Lesson& lesson, ui::Platform& platform, setup::UserFolders& folders)
    : lesson_(lesson), platform_(platform), folders_(folders) {}

bool SetupCommands::open(const QString& path, QWidget* parent, lesson::SetupSource source) {
    const setup::ReadSetup read = lesson::readSetup(lesson_, path);
    if (read.outcome != setup::LoadOutcome::Applied) {
        setup::reportRead(platform_, parent, read, path);
        return false;
    }
    // Only a file read whole asks: one that cannot be read replaces nothing.
    const bool keep =
        lesson::tableHoldsUnsavedValues(lesson_) && setup::keepsTable(platform_, parent);
    lesson::applySetup(lesson_, read, path,
                       keep ? lesson::TableChoice::Keep : lesson::TableChoice::Replace, source);
    return true;
}

bool SetupCommands::save(const QString& path, QWidget* parent) {
    const lesson::SetupSave saved = lesson::saveSetup(lesson_, path);
    switch (saved.status) {
        case lesson::SetupSave::Status::Saved:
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
            return open(path, over, lesson::SetupSource::PupilFile);
        },
        parent);
}

std::unique_ptr<SaveWindow> SetupCommands::saveWindow(QWidget* parent) {
    return std::make_unique<SaveWindow>(
        platform_, folders_, lesson_.setupFile(),
        [this](const QString& path, QWidget* over) { return save(path, over); }, parent);
}

void SetupCommands::showOpenWindow(QWidget* parent) {
    platform_.showModal(*openWindow(parent));
}

bool SetupCommands::showSaveWindow(QWidget* parent) {
    const std::unique_ptr<SaveWindow> window = saveWindow(parent);
    platform_.showModal(*window);
    return window->result() == QDialog::Accepted;
}
