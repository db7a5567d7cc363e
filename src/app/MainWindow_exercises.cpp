// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's exercises: the exercise menu under the "Exercices" tab.
#include <QToolButton>

#include "app/MainWindow.h"
#include "config/SetupFiles.h"
#include "exercises/ExerciseCommands.h"
#include "table/TableFrame.h"
#include "table/TableGrid.h"

void MainWindow::connectExercises() {
    exerciseCommands_ = new ExerciseCommands(lesson_, *this, *textArea, platform_, userFolders_,
                                             printer_, programFolder(), this);
    connect(exerciseCommands_, &ExerciseCommands::setupFileChosen, this,
            [this](const QString& path, QWidget* parent) {
                lesson_.configurationPath() = path;
                config::applyConfiguration(setupFiles(), parent);
                startAfresh();
            });
    connect(exerciseCommands_, &ExerciseCommands::exerciseClosed, this,
            &MainWindow::writePresentation);
    connect(exercisesTab, &QToolButton::clicked, this, &MainWindow::showExerciseMenu);
}

void MainWindow::startAfresh() {
    // An exercise starts with no time measured and no cell chosen: readings of
    // the previous work would be taken for the new one's.
    lesson_.stopStopwatch();
    showStopwatchButton();
    resetStopwatch();
    tableFrame->grid->clearSelection();
    lesson_.table().setActiveCell(1, 0);
}

void MainWindow::showExerciseMenu() {
    exerciseCommands_->popUpUnder(*exercisesTab);
}
