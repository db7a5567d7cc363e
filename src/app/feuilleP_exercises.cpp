// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's exercises: the exercise menu under the "Exercices" tab.
#include <QToolButton>

#include "app/feuilleP.h"
#include "config/SetupFiles.h"
#include "exercises/ExerciseCommands.h"
#include "table/TableFrame.h"
#include "table/TableGrid.h"

void feuilleP::connectExercises() {
    exerciseCommands_ = new ExerciseCommands(lesson_, *this, *supertext, platform_, userFolders_,
                                             printer_, programFolder(), this);
    connect(exerciseCommands_, &ExerciseCommands::setupFileChosen, this,
            [this](const QString& path, QWidget* parent) {
                lesson_.configurationPath() = path;
                config::applyConfiguration(setupFiles(), parent);
                startAfresh();
            });
    connect(exerciseCommands_, &ExerciseCommands::exerciseClosed, this,
            &feuilleP::writePresentation);
    connect(BTEXO, &QToolButton::clicked, this, &feuilleP::BTEXO_Click);
}

void feuilleP::startAfresh() {
    // An exercise starts with no time measured and no cell chosen: readings of
    // the previous work would be taken for the new one's.
    lesson_.stopStopwatch();
    showMarret();
    RAZ_Click();
    Frame4->grid->clearSelection();
    lesson_.table().setActiveCell(1, 0);
}

void feuilleP::BTEXO_Click() {
    exerciseCommands_->popUpUnder(*BTEXO);
}
