// The main window's exercises: the exercise menu under the "Exercices" tab.
#include <QToolButton>

#include "app/feuilleP.h"
#include "config/SetupFiles.h"
#include "exercises/ExerciseCommands.h"

void feuilleP::connectExercises() {
    exerciseCommands_ =
        new ExerciseCommands({*this, *supertext, *fich, textModified, exercise, platform_,
                              [this] { return programFolder(); },
                              [this](const QString& path, QWidget* parent) {
                                  configurationPath = path;
                                  config::applyConfiguration(setupFiles(), parent);
                              },
                              [this] { writePresentation(); },
                              [this]() -> QPrinter& { return printer(); }, userFolders_},
                             this);
    connect(BTEXO, &QToolButton::clicked, this, &feuilleP::BTEXO_Click);
}

void feuilleP::BTEXO_Click() {
    exerciseCommands_->popUpUnder(*BTEXO);
}
