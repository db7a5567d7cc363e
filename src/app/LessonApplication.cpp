// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LessonApplication.h"

#include <QCoreApplication>
#include <QTimer>

#include "app/ColumnCommands.h"
#include "app/LaboratoryHolder.h"
#include "app/MainWindow.h"
#include "app/PendulumStage.h"
#include "app/RecoveryQuestion.h"
#include "app/StartFile.h"
#include "app/WindowCommands.h"
#include "exercises/ExerciseCommands.h"
#include "lesson/RecoveryCopy.h"
#include "setup/SetupMessages.h"
#include "ui/Platform.h"

LessonApplication::LessonApplication(ui::Platform& platform)
    : LessonApplication(platform, Options{}) {}

LessonApplication::LessonApplication(ui::Platform& platform, Options options)
    : platform_(platform),
      options_(std::move(options)),
      userFolders_(options_.documentsFolder, programFolder(), options_.settings),
      setupCommands_(lesson_, platform_, userFolders_),
      window_(std::make_unique<MainWindow>(
          lesson_, platform_, MainWindow::Options{options_.dataDirectory, options_.settings})) {
    MainWindow& window = *window_;
    windowCommands_ = std::make_unique<WindowCommands>(
        lesson_, platform_, printer_, window,
        [&window] { return window.pendulumStage().scene().standardPicture(); }, programFolder());
    laboratory_ = std::make_unique<LaboratoryHolder>(lesson_, platform_, printer_, window);
    columnCommands_ =
        std::make_unique<ColumnCommands>(lesson_.table(), lesson_.calculator(), platform_, &window);
    // The report gives the statistics the pupil computed.
    connect(columnCommands_.get(), &ColumnCommands::statisticsShown, &lesson_,
            &Lesson::setLastStatistics);
    exerciseCommands_ = std::make_unique<ExerciseCommands>(
        lesson_, window, window.textArea(), platform_, userFolders_, printer_, programFolder());
    exerciseCommands_->setLaboratoryCurves([this] { return laboratory_->curves(); });
    connect(exerciseCommands_.get(), &ExerciseCommands::setupFileChosen, this,
            [this](const QString& path, QWidget* over, lesson::SetupSource source) {
                setupCommands_.open(path, over, source);
            });
    // « Ouvrir » gives back the text saved beside the set-up, and the
    // exercise it was saved in.
    setupCommands_.setTextOpener([this](const QString& path, QWidget* over) {
        return exerciseCommands_->openTextFile(path, over);
    });
    setupCommands_.setExerciseResumer(
        [this](const SavedSetup& saved, bool textShown, QWidget* over) {
            exerciseCommands_->resumeExercise(saved, textShown, over);
        });
    window.useCommands({setupCommands_, *exerciseCommands_, *columnCommands_, *windowCommands_,
                        *laboratory_, [this] { return mayClose(); }});
    // The pupil's unsaved work survives a killed program.
    if (!options_.recoveryFolder.isEmpty())
        recovery_ = std::make_unique<lesson::RecoveryCopy>(lesson_, options_.recoveryFolder);
    // The clock runs for the whole lesson, also while a modal window is open.
    lesson_.startClock();
}

LessonApplication::~LessonApplication() {
    // A normal end: the recovery copy goes first, while the work it watched is whole.
    recovery_.reset();
}

QString LessonApplication::programFolder() const {
    return options_.dataDirectory.isEmpty() ? QCoreApplication::applicationDirPath()
                                            : options_.dataDirectory;
}

void LessonApplication::start(const QString& startFile) {
    window_->show();
    QTimer::singleShot(0, window_.get(), [this] {
        if (recovery_ != nullptr && offerRecovery(*recovery_, platform_, window_.get()))
            window_->showRecoveredWork();
    });
    // Once the window stands, so that a message about the file shows over it.
    if (!startFile.isEmpty())
        QTimer::singleShot(0, window_.get(), [this, startFile] { openFile(startFile); });
}

void LessonApplication::openFile(const QString& path) {
    openStartFile(path, lesson_, setupCommands_, *exerciseCommands_, platform_, window_.get());
}

// Measurements nobody saved are offered a save before the close, as before an
// exercise replaces them; without any, the usual question.
bool LessonApplication::mayClose() {
    QWidget* over = window_.get();
    if (!lossCheck(platform_, over, lesson_.textModified()))
        return false;
    if (!lesson_.table().hasUnsavedValues())
        return platform_.message(over, ui::Icon::Question, QStringLiteral("Fermer"),
                                 QStringLiteral("Fermer ce simulateur ?"),
                                 ui::Buttons::OkCancel) == ui::Answer::Ok;
    switch (
        platform_.message(over, ui::Icon::Question, QString::fromUtf16(setup::kKeepTableTitle),
                          QStringLiteral("Le tableau contient des valeurs qui n'ont pas été "
                                         "enregistrées. Les enregistrer avant de fermer\u202f?"),
                          ui::Buttons::SaveDiscardCancel, ui::Answer::Save)) {
        case ui::Answer::Save:
            return setupCommands_.showSaveWindow(over);
        case ui::Answer::Discard:
            return true;
        default:
            return false;
    }
}
