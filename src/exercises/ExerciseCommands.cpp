// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ExerciseCommands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include "exercises/ExerciseChooserWindow.h"
#include "exercises/ExerciseFile.h"
#include "lesson/Lesson.h"
#include "lesson/TextFile.h"
#include "printing/ProgramPrinter.h"
#include "report/ReportWindow.h"
#include "rtf/RtfReader.h"
#include "setup/UserFolders.h"

using namespace exercises;
using lesson::TextRead;
using lesson::TextReadStatus;
using lesson::tooLongText;

namespace {

QString withSeparator(const QString& folder) {
    return folder.endsWith(QDir::separator()) || folder.endsWith(u'/') ? folder
                                                                       : folder + QDir::separator();
}

}  // namespace

// Unmodified text may always be replaced; otherwise the question defaults to Cancel, and only OK
// returns true.
bool lossCheck(ui::Platform& platform, QWidget* parent, bool textModified) {
    if (!textModified)
        return true;
    return platform.message(parent, ui::Icon::Question, QString::fromUtf16(kLossTitle),
                            QString::fromUtf16(kLossText), ui::Buttons::OkCancel,
                            ui::Answer::Cancel) == ui::Answer::Ok;
}

ExerciseCommands::ExerciseCommands(Lesson& lesson, QWidget& window, QTextEdit& textArea,
                                   ui::Platform& platform, setup::UserFolders& folders,
                                   printing::SharedPrinter& printer, QString programFolder,
                                   QObject* parent)
    : QObject(parent),
      lesson_(lesson),
      window_(window),
      textArea_(textArea),
      platform_(platform),
      folders_(folders),
      printer_(printer),
      programFolder_(std::move(programFolder)) {
    menu = new QMenu(&window_);
    menu->setObjectName(QStringLiteral("optionexo"));
    // Each item is added to the menu in call order, given its object name, and its triggered
    // signal runs the given member.
    const auto item = [this](const char* name, const QString& caption,
                             void (ExerciseCommands::*run)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, run);
        return action;
    };
    gettingStartedItem =
        item("PRISENMAIN", QStringLiteral("Prise en main"), &ExerciseCommands::openGettingStarted);
    menu->addSeparator();
    openExerciseItem =
        item("openexo", QStringLiteral("Ouvrir un exercice (énoncé + configuration)"),
             &ExerciseCommands::chooseExercise);
    correctionItem =
        item("opencor", QStringLiteral("Voir la correction"), &ExerciseCommands::showCorrection);
    menu->addSeparator();
    saveTextItem =
        item("savetexte", QStringLiteral("Enregistrer le contenu de la fenêtre exercice"),
             &ExerciseCommands::saveText);
    reopenTextItem =
        item("opentexte", QStringLiteral("Retrouver un texte"), &ExerciseCommands::reopenText);
    printTextItem =
        item("imprimetexte", QStringLiteral("Imprimer le contenu de la fenêtre exercice"),
             &ExerciseCommands::printText);
    reportItem =
        item("compterendu", QStringLiteral("Compte rendu…"), &ExerciseCommands::showReport);
    reportItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    reportItem->setShortcutContext(Qt::WindowShortcut);
    // The shortcut works while the menu is closed: the window holds the item too.
    window_.addAction(reportItem);
    menu->addSeparator();
    closeItem =
        item("Closexo", QStringLiteral("Fermer l'exercice"), &ExerciseCommands::closeExercise);
    // Enablings are set once here; popUpUnder sets them again before each popup, since the
    // exercise state changes in between.
    updateEnablings();
}

void ExerciseCommands::updateEnablings() {
    correctionItem->setEnabled(state().exerciseHasCorrection);
    // Close is enabled whenever a path is set, which includes a reopened text whose path starts
    // with kTextLabel.
    closeItem->setEnabled(!state().path.isEmpty());
}

ExerciseState& ExerciseCommands::state() const {
    return lesson_.exercise();
}

void ExerciseCommands::setPath(const QString& path) {
    lesson_.setExercisePath(path);
}

bool ExerciseCommands::mayReplaceText() {
    return lossCheck(platform_, &window_, lesson_.textModified());
}

void ExerciseCommands::popUpUnder(QWidget& button) {
    updateEnablings();
    // mapToGlobal of (0, height) is the button's bottom-left corner, so the menu hangs under the
    // button at its left edge.
    platform_.popUpMenu(*menu, button.mapToGlobal(QPoint(0, button.height())));
}

void ExerciseCommands::error(QWidget* parent, const char16_t* title, const QString& text) {
    platform_.message(parent, ui::Icon::Critical, QString::fromUtf16(title), text, ui::Buttons::Ok);
}

void ExerciseCommands::showMissing(QWidget* parent, const QString& path) {
    error(parent, kMissingTitle,
          QStringLiteral("Le fichier ") + path + QStringLiteral(" est introuvable"));
}

// Only TooLong is reported here; the caller reports CannotRead, because only it knows which
// message fits.
TextReadStatus ExerciseCommands::loadText(const QString& path, QWidget* parent) {
    const TextRead read = lesson_.openText(path);
    if (read.status == TextReadStatus::TooLong)
        error(parent, kTooLongTitle, tooLongText(read.characters, read.approximate));
    if (read.status == TextReadStatus::Ok) {
        // The pupil's answer, typed after the statement, starts in the text
        // area's own style, not in the statement's last one (a red, large "Conseil").
        QTextCursor end(textArea_.document());
        end.movePosition(QTextCursor::End);
        textArea_.setTextCursor(end);
        textArea_.setCurrentCharFormat(QTextCharFormat());
        // The pupil reads the statement from its title and first question on.
        textArea_.verticalScrollBar()->setValue(textArea_.verticalScrollBar()->minimum());
    }
    return read.status;
}

void ExerciseCommands::openGettingStarted() {
    // Replacing the pupil's unsaved answers asks first, as every other way of
    // loading a text does.
    if (!mayReplaceText())
        return;
    // The exercise folder becomes the program folder, since the getting-started file and its
    // statement lie there.
    ExerciseState& state = lesson_.exercise();
    state.exerciseDirectory = withSeparator(programFolder_);
    const QString path = state.exerciseDirectory + QString::fromUtf16(kGettingStartedFile);
    // A missing getting-started file returns with no message.
    if (!QFileInfo::exists(path))
        return;
    const std::optional<TextAndSetup> names = readStatementNames(path);
    // Unreadable names count as CannotRead, so they get the same installation message as a missing
    // statement; TooLong was already reported by loadText.
    const TextReadStatus loaded = names ? loadText(state.exerciseDirectory + names->text, &window_)
                                        : TextReadStatus::CannotRead;
    if (loaded != TextReadStatus::Ok) {
        if (loaded == TextReadStatus::CannotRead)
            error(&window_, kGettingStartedTitle, QString::fromUtf16(kGettingStartedText));
        return;
    }
    state.aids = readAids(path);
    // The path is stored with native separators; this exercise never has a correction to show.
    setPath(QDir::toNativeSeparators(path));
    state.exerciseHasCorrection = false;
    // The set-up file is optional; the signal leaves applying it to the window.
    if (!isBlank(names->setupFile))
        emit setupFileChosen(state.exerciseDirectory + names->setupFile, &window_,
                             lesson::SetupSource::Exercise);
    // The loaded text is editable and counts as unmodified, so the next replacement does not ask.
    textArea_.setReadOnly(false);
    lesson_.setTextModified(false);
}

void ExerciseCommands::chooseExercise() {
    // The question is asked once here; openExercise, run from the chooser, does not ask again.
    if (!mayReplaceText())
        return;
    lesson_.setTextModified(false);
    // The chooser lives on the stack and is destroyed when showModal returns.
    ExerciseChooserWindow chooser(*this, window_);
    platform_.showModal(chooser);
}

bool ExerciseCommands::openExercise(const QString& path, bool corrected, QWidget* parent) {
    const std::optional<TextAndSetup> names = readStatementNames(path);
    if (!names) {
        error(parent, kUnreadableTitle, QString::fromUtf16(kUnreadableText));
        return false;
    }
    ExerciseState& state = lesson_.exercise();
    // The statement is looked up in exerciseDirectory, which the chooser's previewFile set to the
    // exercise file's folder.
    const TextReadStatus loaded = loadText(state.exerciseDirectory + names->text, parent);
    if (loaded != TextReadStatus::Ok) {
        if (loaded == TextReadStatus::CannotRead)
            showMissing(parent, state.exerciseDirectory + names->text);
        return false;
    }
    state.aids = readAids(path);
    setPath(path);
    // corrected comes from the chooser's caption and decides whether "Voir la correction" is
    // enabled.
    state.exerciseHasCorrection = corrected;
    if (!isBlank(names->setupFile))
        emit setupFileChosen(state.exerciseDirectory + names->setupFile, parent,
                             lesson::SetupSource::Exercise);
    textArea_.setReadOnly(false);
    lesson_.setTextModified(false);
    return true;
}

void ExerciseCommands::resumeExercise(const SavedSetup& saved, bool textShown, QWidget* parent) {
    // path is empty when exerciseFileOf gives no file for the saved set-up; named then falls back
    // to the saved exercise path.
    const QString path = lesson::exerciseFileOf(saved, programFolder_);
    if (!textShown) {
        const std::optional<TextAndSetup> names =
            path.isEmpty() ? std::nullopt : readStatementNames(path);
        if (!names || !mayReplaceText())
            return;
        // The statement is read beside the exercise file, in its own folder, not in the stored
        // exercise folder.
        const QString statement = withSeparator(QFileInfo(path).path()) + names->text;
        const TextReadStatus loaded = loadText(statement, parent);
        if (loaded != TextReadStatus::Ok) {
            if (loaded == TextReadStatus::CannotRead)
                showMissing(parent, statement);
            return;
        }
    }
    ExerciseState& state = lesson_.exercise();
    const QString named = path.isEmpty() ? saved.exercisePath : path;
    state.exerciseDirectory = withSeparator(QDir::toNativeSeparators(QFileInfo(named).path()));
    state.aids = aidsFromRecord(saved.aidsOff);
    setPath(path.isEmpty() ? saved.exercisePath : QDir::toNativeSeparators(path));
    // A correction is there to be shown only where the exercise is.
    state.exerciseHasCorrection = !path.isEmpty() && saved.exerciseHasCorrection;
    textArea_.setReadOnly(false);
    lesson_.setTextModified(false);
}

void ExerciseCommands::showCorrection() {
    // The correction's names are read from the exercise file at the current path.
    const std::optional<TextAndSetup> names = readCorrectionNames(state().path);
    // The pupil's text stays as it is: nothing replaces it.
    if (names && isReservedCorrection(names->text)) {
        platform_.message(&window_, ui::Icon::Information, QString::fromUtf16(kReservedTitle),
                          QString::fromUtf16(kReservedText), ui::Buttons::Ok);
        return;
    }
    if (!mayReplaceText())
        return;
    lesson_.setTextModified(false);
    window_.setCursor(Qt::BusyCursor);
    // done restores the normal cursor; each exit after setting the busy cursor calls it before any
    // message.
    const auto done = [this] { window_.unsetCursor(); };
    if (!names) {
        done();
        error(&window_, kUnreadableTitle, QString::fromUtf16(kUnreadableText));
        return;
    }
    const QString folder = state().exerciseDirectory;
    // A blank text name loads no new text and applies only the set-up file, if one is named.
    if (!isBlank(names->text)) {
        const TextReadStatus loaded = loadText(folder + names->text, &window_);
        if (loaded != TextReadStatus::Ok) {
            done();
            if (loaded == TextReadStatus::CannotRead)
                showMissing(&window_, folder + names->text);
            return;
        }
    }
    if (!isBlank(names->setupFile))
        emit setupFileChosen(folder + names->setupFile, &window_, lesson::SetupSource::Correction);
    // The correction is shown read-only.
    textArea_.setReadOnly(true);
    done();
    lesson_.setTextModified(false);
}

void ExerciseCommands::saveText() {
    QWidget* parent = &window_;
    // The platform dialog does not ask about overwriting; the question comes later, after any
    // suffix is added.
    QString path = platform_.saveFileNameWithoutOverwriteQuestion(
        parent, QStringLiteral("Enregistrer le texte"), folders_.saveFolder(),
        QString::fromUtf16(kTextFilter));
    if (path.isEmpty())
        return;
    // A name without a suffix gets .RTF, e.g. notes becomes notes.RTF, and that completed name is
    // the one checked for an existing file.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".RTF");
    // Writing into the data folder is refused before any file is touched.
    if (folders_.inDataFolder(path)) {
        error(parent, kWriteErrorTitle, setup::dataFolderRefusal());
        return;
    }
    const QFileInfo file(path);
    if (file.exists() &&
        platform_.message(parent, ui::Icon::Question, QStringLiteral("Ecraser le fichier?"),
                          QStringLiteral("Le fichier ") + file.fileName() +
                              QStringLiteral(" existe déjà.\r\nEcraser l'ancien?"),
                          ui::Buttons::OkCancel, ui::Answer::Cancel) != ui::Answer::Ok)
        return;
    if (!lesson_.saveText(path)) {
        // The text stays marked as modified: it is saved nowhere.
        error(parent, kWriteErrorTitle,
              QStringLiteral("Vérifier l'état du lecteur et le nom du fichier."));
        return;
    }
    // The folder is remembered only after a successful write.
    folders_.rememberFolderOf(path);
}

void ExerciseCommands::reopenText() {
    QWidget* parent = &window_;
    if (!mayReplaceText())
        return;
    const QString path =
        platform_.openFileName(parent, QStringLiteral("Retrouver un texte"), folders_.openFolder(),
                               QString::fromUtf16(kTextFilter));
    // A cancelled choice leaves the text as it was, its unsaved changes with it.
    if (path.isEmpty())
        return;
    if (openTextFile(path, parent))
        folders_.rememberFolderOf(path);
}

bool ExerciseCommands::openTextFile(const QString& path, QWidget* parent) {
    // The modified flag is kept and cleared for the load, then restored if the text cannot be
    // shown, so unsaved changes stay protected.
    const bool modified = lesson_.textModified();
    lesson_.setTextModified(false);
    // A text that cannot be shown changes nothing: the open exercise, its
    // correction and the pupil's unsaved changes stay as they were.
    const TextReadStatus loaded = loadText(path, parent);
    if (loaded != TextReadStatus::Ok) {
        if (loaded == TextReadStatus::CannotRead)
            error(parent, u"Erreur de lecture.",
                  QStringLiteral("Vérifier l'état du lecteur et le nom du fichier."));
        lesson_.setTextModified(modified);
        return false;
    }
    state().exerciseHasCorrection = false;
    // The path is set to kTextLabel followed by the native path, which marks a pupil's own text
    // rather than an exercise.
    state().aids = {};  // the pupil's own text, no exercise's
    textArea_.setReadOnly(false);
    setPath(QString::fromUtf16(kTextLabel) + QDir::toNativeSeparators(path));
    lesson_.setTextModified(false);
    return true;
}

void ExerciseCommands::printText() {
    QWidget* parent = &window_;
    QPrinter& printer = printer_.printer();
    if (!platform_.printerSetup(parent, printer))
        return;
    // The cursor is captured before printing; with a selection, only that fragment is copied into
    // a separate document and printed.
    const QTextCursor cursor = textArea_.textCursor();
    printing::printWithOutput(printer, platform_, parent, [&] {
        if (cursor.hasSelection()) {
            QTextDocument selection;
            QTextCursor(&selection).insertFragment(cursor.selection());
            selection.print(&printer);
        } else {
            textArea_.document()->print(&printer);
        }
    });
}

void ExerciseCommands::showReport() {
    // The pupils' names are asked only while the lesson has none.
    if (lesson_.pupils().isEmpty())
        askPupilNames(platform_, &window_, lesson_);
    // A text the pupil reopened ("Texte: ...") has no exercise title.
    const QString path = state().path;
    // The title is read from the exercise file only when an exercise is open; otherwise it stays
    // empty.
    const QString title = state().exerciseOpen() ? readPreviewFile(path).title : QString();
    ReportWindow window(lesson_, title, printer_.printer(), platform_, folders_, laboratoryCurves_,
                        &window_);
    platform_.showModal(window);
}

void ExerciseCommands::closeExercise() {
    if (!mayReplaceText())
        return;
    // The text is marked unmodified, the path cleared and exerciseClosed emitted, in that order;
    // the correction flag is cleared last.
    lesson_.setTextModified(false);
    setPath(QString());
    emit exerciseClosed();
    state().exerciseHasCorrection = false;
}
