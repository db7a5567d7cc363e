// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ExerciseCommands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include "config/UserFolders.h"
#include "exercises/ExerciseFile.h"
#include "exercises/Fichexo.h"
#include "exercises/TextFile.h"
#include "printing/ProgramPrinter.h"
#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"

using namespace exercises;

namespace {

QString withSeparator(const QString& folder) {
    return folder.endsWith(QDir::separator()) || folder.endsWith(u'/') ? folder
                                                                       : folder + QDir::separator();
}

}  // namespace

bool lossCheck(ui::Platform& platform, QWidget* parent, bool textModified) {
    if (!textModified)
        return true;
    return platform.message(parent, ui::Icon::Question, QString::fromUtf16(kLossTitle),
                            QString::fromUtf16(kLossText), ui::Buttons::OkCancel) == ui::Answer::Ok;
}

ExerciseCommands::ExerciseCommands(Pieces pieces, QObject* parent)
    : QObject(parent), pieces_(std::move(pieces)) {
    optionexo = new QMenu(&pieces_.window);
    optionexo->setObjectName(QStringLiteral("optionexo"));
    const auto item = [this](const char* name, const QString& caption,
                             void (ExerciseCommands::*run)()) {
        QAction* action = optionexo->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, run);
        return action;
    };
    PRISENMAIN =
        item("PRISENMAIN", QStringLiteral("Prise en main"), &ExerciseCommands::PRISENMAIN_Click);
    optionexo->addSeparator();
    openexo = item("openexo", QStringLiteral("Ouvrir un exercice (énoncé + configuration)"),
                   &ExerciseCommands::openexo_Click);
    opencor =
        item("opencor", QStringLiteral("Voir la correction"), &ExerciseCommands::opencor_Click);
    optionexo->addSeparator();
    savetexte = item("savetexte", QStringLiteral("Enregistrer le contenu de la fenêtre exercice"),
                     &ExerciseCommands::savetexte_Click);
    opentexte =
        item("opentexte", QStringLiteral("Retrouver un texte"), &ExerciseCommands::opentexte_Click);
    imprimetexte =
        item("imprimetexte", QStringLiteral("Imprimer le contenu de la fenêtre exercice"),
             &ExerciseCommands::imprimetexte_Click);
    optionexo->addSeparator();
    Closexo =
        item("Closexo", QStringLiteral("Fermer l'exercice"), &ExerciseCommands::Closexo_Click);
    updateEnablings();
}

void ExerciseCommands::updateEnablings() {
    opencor->setEnabled(pieces_.state.exerciseHasCorrection);
    Closexo->setEnabled(!pieces_.state.path.isEmpty());
}

void ExerciseCommands::setPath(const QString& path) {
    pieces_.setExercisePath(path);
}

void ExerciseCommands::popUpUnder(QWidget& button) {
    updateEnablings();
    pieces_.platform.popUpMenu(*optionexo, button.mapToGlobal(QPoint(0, button.height())));
}

void ExerciseCommands::error(QWidget* parent, const char16_t* title, const QString& text) {
    pieces_.platform.message(parent, ui::Icon::Critical, QString::fromUtf16(title), text,
                             ui::Buttons::Ok);
}

void ExerciseCommands::showMissing(QWidget* parent, const QString& path) {
    error(parent, kMissingTitle,
          QStringLiteral("Le fichier ") + path + QStringLiteral(" est introuvable"));
}

TextReadStatus ExerciseCommands::loadText(const QString& path, QWidget* parent) {
    const TextRead read = readTextFile(path, *pieces_.supertext.document());
    if (read.status == TextReadStatus::TooLong)
        error(parent, kTooLongTitle, tooLongText(read.characters, read.approximate));
    if (read.status == TextReadStatus::Ok) {
        // The pupil's answer, typed after the statement, starts in the text
        // area's own style, not in the statement's last one (a red, large "Conseil").
        QTextCursor end(pieces_.supertext.document());
        end.movePosition(QTextCursor::End);
        pieces_.supertext.setTextCursor(end);
        pieces_.supertext.setCurrentCharFormat(QTextCharFormat());
    }
    return read.status;
}

void ExerciseCommands::PRISENMAIN_Click() {
    // Replacing the pupil's unsaved answers asks first, as every other way of
    // loading a text does.
    if (!lossCheck(pieces_.platform, &pieces_.window, pieces_.state.textModified))
        return;
    ExerciseState& state = pieces_.state;
    state.exerciseDirectory = withSeparator(pieces_.programFolder());
    const QString path = state.exerciseDirectory + QString::fromUtf16(kGettingStartedFile);
    if (!QFileInfo::exists(path))
        return;
    const std::optional<TextAndSetup> names = readStatementNames(path);
    const TextReadStatus loaded =
        names ? loadText(state.exerciseDirectory + names->text, &pieces_.window)
              : TextReadStatus::CannotRead;
    if (loaded != TextReadStatus::Ok) {
        if (loaded == TextReadStatus::CannotRead)
            error(&pieces_.window, kGettingStartedTitle, QString::fromUtf16(kGettingStartedText));
        return;
    }
    setPath(QDir::toNativeSeparators(path));
    state.exerciseHasCorrection = false;
    if (!isBlank(names->configuration))
        pieces_.applyConfiguration(state.exerciseDirectory + names->configuration, &pieces_.window);
    pieces_.supertext.setReadOnly(false);
    pieces_.state.textModified = false;
}

void ExerciseCommands::openexo_Click() {
    if (!lossCheck(pieces_.platform, &pieces_.window, pieces_.state.textModified))
        return;
    pieces_.state.textModified = false;
    Fichexo chooser(*this, pieces_.window);
    pieces_.platform.showModal(chooser);
}

bool ExerciseCommands::openExercise(const QString& path, bool corrected, QWidget* parent) {
    const std::optional<TextAndSetup> names = readStatementNames(path);
    if (!names) {
        error(parent, kUnreadableTitle, QString::fromUtf16(kUnreadableText));
        return false;
    }
    ExerciseState& state = pieces_.state;
    const TextReadStatus loaded = loadText(state.exerciseDirectory + names->text, parent);
    if (loaded != TextReadStatus::Ok) {
        if (loaded == TextReadStatus::CannotRead)
            showMissing(parent, state.exerciseDirectory + names->text);
        return false;
    }
    setPath(path);
    state.exerciseHasCorrection = corrected;
    if (!isBlank(names->configuration))
        pieces_.applyConfiguration(state.exerciseDirectory + names->configuration, parent);
    pieces_.supertext.setReadOnly(false);
    pieces_.state.textModified = false;
    return true;
}

void ExerciseCommands::opencor_Click() {
    if (!lossCheck(pieces_.platform, &pieces_.window, pieces_.state.textModified))
        return;
    pieces_.state.textModified = false;
    pieces_.window.setCursor(Qt::BusyCursor);
    const auto done = [this] { pieces_.window.unsetCursor(); };
    const std::optional<TextAndSetup> names = readCorrectionNames(pieces_.state.path);
    if (!names) {
        done();
        error(&pieces_.window, kUnreadableTitle, QString::fromUtf16(kUnreadableText));
        return;
    }
    const QString folder = pieces_.state.exerciseDirectory;
    if (!isBlank(names->text)) {
        const TextReadStatus loaded = loadText(folder + names->text, &pieces_.window);
        if (loaded != TextReadStatus::Ok) {
            done();
            if (loaded == TextReadStatus::CannotRead)
                showMissing(&pieces_.window, folder + names->text);
            return;
        }
    }
    if (!isBlank(names->configuration))
        pieces_.applyConfiguration(folder + names->configuration, &pieces_.window);
    pieces_.supertext.setReadOnly(true);
    done();
    pieces_.state.textModified = false;
}

void ExerciseCommands::savetexte_Click() {
    QWidget* parent = &pieces_.window;
    QString path = pieces_.platform.saveFileNameWithoutOverwriteQuestion(
        parent, QStringLiteral("Enregistrer le texte"), pieces_.folders.saveFolder(),
        QString::fromUtf16(kTextFilter));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".RTF");
    if (pieces_.folders.inDataFolder(path)) {
        error(parent, kWriteErrorTitle, config::dataFolderRefusal());
        return;
    }
    const QFileInfo file(path);
    if (file.exists() &&
        pieces_.platform.message(parent, ui::Icon::Question, QStringLiteral("Ecraser le fichier?"),
                                 QStringLiteral("Le fichier ") + file.fileName() +
                                     QStringLiteral(" existe déjà.\r\nEcraser l'ancien?"),
                                 ui::Buttons::OkCancel) != ui::Answer::Ok)
        return;
    if (!writeRtfFile(path, *pieces_.supertext.document())) {
        // The text stays marked as modified: it is saved nowhere.
        error(parent, kWriteErrorTitle,
              QStringLiteral("Vérifier l'état du lecteur et le nom du fichier."));
        return;
    }
    pieces_.folders.rememberFolderOf(path);
    pieces_.state.textModified = false;
}

void ExerciseCommands::opentexte_Click() {
    QWidget* parent = &pieces_.window;
    if (!lossCheck(pieces_.platform, parent, pieces_.state.textModified))
        return;
    const bool modified = pieces_.state.textModified;
    pieces_.state.textModified = false;
    const QString path = pieces_.platform.openFileName(parent, QStringLiteral("Retrouver un texte"),
                                                       pieces_.folders.openFolder(),
                                                       QString::fromUtf16(kTextFilter));
    if (path.isEmpty())
        return;
    // A text that cannot be shown changes nothing: the open exercise, its
    // correction and the pupil's unsaved changes stay as they were.
    const TextReadStatus loaded = loadText(path, parent);
    if (loaded != TextReadStatus::Ok) {
        if (loaded == TextReadStatus::CannotRead)
            error(parent, u"Erreur de lecture.",
                  QStringLiteral("Vérifier l'état du lecteur et le nom du fichier."));
        pieces_.state.textModified = modified;
        return;
    }
    pieces_.folders.rememberFolderOf(path);
    pieces_.state.exerciseHasCorrection = false;
    pieces_.supertext.setReadOnly(false);
    setPath(QStringLiteral("Texte: ") + QDir::toNativeSeparators(path));
    pieces_.state.textModified = false;
}

void ExerciseCommands::imprimetexte_Click() {
    QWidget* parent = &pieces_.window;
    QPrinter& printer = pieces_.printer();
    if (!pieces_.platform.printerSetup(parent, printer))
        return;
    const QTextCursor cursor = pieces_.supertext.textCursor();
    printing::printWithOutput(printer, pieces_.platform, parent, [&] {
        if (cursor.hasSelection()) {
            QTextDocument selection;
            QTextCursor(&selection).insertFragment(cursor.selection());
            selection.print(&printer);
        } else {
            pieces_.supertext.document()->print(&printer);
        }
    });
}

void ExerciseCommands::Closexo_Click() {
    if (!lossCheck(pieces_.platform, &pieces_.window, pieces_.state.textModified))
        return;
    pieces_.state.textModified = false;
    setPath(QString());
    pieces_.writePresentation();
    pieces_.state.exerciseHasCorrection = false;
}
