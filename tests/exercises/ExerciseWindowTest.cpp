// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include "Controls.h"
#include "ExerciseFixture.h"
#include "app/WindowCommands.h"
#include "pendulum/ParameterPanel.h"
#include "pendulum/Planet.h"
#include "setup/FileBrowser.h"
#include "setup/SetupMessages.h"
#include "setup/SetupReader.h"

namespace {

// Returns the whole file, or an empty array when it cannot be opened, so a missing file compares
// equal to an empty one.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Inserts through a cursor on the document instead of key events, so the text area needs no focus;
// the edit still reaches the lesson, which marks the text as modified.
void typeAtEnd(QTextEdit& edit, const QString& text) {
    QTextCursor cursor(edit.document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
}

// Separators are listed as "-" so the expected list shows where the menu is split.
TEST_F(ExerciseTest, MenuListsItsItemsAndPopsUpUnderTheTab) {
    QStringList items;
    for (QAction* action : control<QMenu>(*window, "optionexo")->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(items, (QStringList{
                         "Prise en main", "-", "Ouvrir un exercice (énoncé + configuration)",
                         "Voir la correction", "-", "Enregistrer le contenu de la fenêtre exercice",
                         "Retrouver un texte", "Imprimer le contenu de la fenêtre exercice",
                         "Compte rendu…", "-", "Fermer l'exercice"}));
    // The scripted platform reports the menu it was asked to pop up and where, instead of showing
    // it.
    QMenu* shown = nullptr;
    QPoint at;
    platform.onMenu = [&](QMenu& menu, const QPoint& where) {
        shown = &menu;
        at = where;
    };
    window->show();
    QTest::mouseClick(window->findChild<QToolButton*>("BTEXO"), Qt::LeftButton);
    EXPECT_EQ(shown, control<QMenu>(*window, "optionexo"));
    // The expected point is the tab button's bottom-left corner in screen coordinates: x 0, y its
    // height, mapped to global.
    EXPECT_EQ(at, window->findChild<QToolButton*>("BTEXO")->mapToGlobal(
                      QPoint(0, window->findChild<QToolButton*>("BTEXO")->height())));
    // With no exercise open, the correction and closing items start disabled.
    EXPECT_FALSE(control<QAction>(*window, "optionexo/opencor")->isEnabled());
    EXPECT_FALSE(control<QAction>(*window, "optionexo/Closexo")->isEnabled());
}

TEST_F(ExerciseTest, OpeningAnExerciseShowsItsStatementAndAppliesItsSetup) {
    // Starts at -1, which is neither QDialog::Rejected (0) nor Accepted (1), so a chooser that
    // never ran cannot pass for either.
    int result = -1;
    onChooser = [&](ExerciseChooserWindow& chooser) {
        chooser.previewFile(QStringLiteral("A.E10"));
        chooser.openChosenExercise();
        result = chooser.result();
    };
    choose("openexo");

    // On failure, prints the titles of the unexpected messages.
    EXPECT_TRUE(platform.messages.empty()) << platform.titles().join(" | ").toStdString();
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(text(), QStringLiteral("Énoncé : mesurer la période."));
    EXPECT_FALSE(window->findChild<QTextEdit*>("supertext")->isReadOnly());
    EXPECT_EQ(window->findChild<QLineEdit*>("fich")->text(), path("A.E10"));
    // Loading the statement does not count as a change; only the pupil's later typing marks it.
    EXPECT_EQ(app->lesson().textModified(), 0);
    // The directory keeps its trailing separator, as the fixture's folder does.
    EXPECT_EQ(app->lesson().exercise().exerciseDirectory, folder);
    EXPECT_TRUE(app->lesson().exercise().exerciseHasCorrection);
    // Opening makes the exercise's folder the current directory; the fixture's TearDown restores
    // the previous one.
    EXPECT_EQ(QDir::currentPath(), QDir(dir.path()).absolutePath());
    // Place 1 and 120 cm are what the fixture wrote into depart.P07.
    EXPECT_EQ(app->lesson().setup().placeIndex(), 1);
    EXPECT_EQ(app->lesson().setup().lengthCm(), 120);
    // An exercise's set-up never becomes the pupil's own file.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tavorin"));
    // The enablings are refreshed by hand because choose refreshes them only when an item is
    // triggered.
    commands().updateEnablings();
    EXPECT_TRUE(control<QAction>(*window, "optionexo/opencor")->isEnabled());
    EXPECT_TRUE(control<QAction>(*window, "optionexo/Closexo")->isEnabled());

    // The pupil writes in the statement; the change is marked.
    typeAtEnd(*window->findChild<QTextEdit*>("supertext"), QStringLiteral(" T = 2 s"));
    // The pupil's typing raises the mark from 0 to 1.
    EXPECT_EQ(app->lesson().textModified(), 1);
}

TEST_F(ExerciseTest, CorrectionReplacesTheTextReadOnlyAndAppliesItsSetup) {
    openThroughChooser(QStringLiteral("A.E10"));
    typeAtEnd(*window->findChild<QTextEdit*>("supertext"), QStringLiteral(" réponse"));
    // The one Ok answers the question about losing the typed answer.
    platform.answers = {ui::Answer::Ok};
    choose("opencor");

    // The correction's pendulum stands in place of the statement's, and says so.
    ASSERT_EQ(platform.titles(), (QStringList{"Abandon des données?", "Voir la correction"}));
    EXPECT_EQ(text(), QStringLiteral("Correction : T = 2,01 s."));
    // The correction is shown read-only and unmarked, while the exercise's file name stays in the
    // field.
    EXPECT_TRUE(window->findChild<QTextEdit*>("supertext")->isReadOnly());
    EXPECT_EQ(app->lesson().textModified(), 0);
    EXPECT_EQ(window->findChild<QLineEdit*>("fich")->text(), path("A.E10"));
    // Place 2 and 80 cm come from corrige.P07.
    EXPECT_EQ(app->lesson().setup().placeIndex(), 2);
    EXPECT_EQ(app->lesson().setup().lengthCm(), 80);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tavorin"));
}

// On Planète X with the teacher's code, a pupil who keeps their measurements
// keeps the pendulum they were made on: the correction's set-up, on another
// code and length, changes nothing. Replacing them shows the correction's
// pendulum and says so; closing the exercise gives the pupil's back.
TEST_F(ExerciseTest, TheCorrectionAsksBeforeReplacingUnsavedMeasurements) {
    // The correction's set-up: Planète X with code 2026, 100 cm and an empty table.
    SavedSetup correction;
    ValueTable empty;
    correction.takeTable(empty);
    correction.placeIndex = kPlanetXIndex;
    correction.planetCode = 2026;
    correction.lengthCm = 100;
    ASSERT_TRUE(writeSetupFile(path(QStringLiteral("X-corrige.P07")), correction));
    // X.E10 has no start set-up, so the pupil keeps the pendulum the window already had.
    writeExercise(QStringLiteral("X.E10"), {"enonce.rtf", "", "corrige.rtf", "X-corrige.P07", "1"});
    openThroughChooser(QStringLiteral("X.E10"));
    const PendulumSetup& setup = app->lesson().setup();
    QComboBox* places = control<QComboBox>(*window, "Picparam/Combo1");
    // Choosing Planète X asks for a code; the scripted input "0427" becomes 427, shown with four
    // digits in the place list.
    platform.inputs = {QStringLiteral("0427")};
    places->setCurrentIndex(kPlanetXIndex);
    ASSERT_EQ(setup.planetCode(), 427);
    EXPECT_EQ(places->currentText(), QStringLiteral("Planète X (code 0427)"));
    // Two filled cells in row 1 make the table unsaved measurements.
    app->lesson().table().setCellText(1, 0, QStringLiteral("1,2"));
    app->lesson().table().setCellText(1, 1, QStringLiteral("2,2"));
    // Clears the messages so the titles checked below are only those the correction raises.
    platform.messages.clear();

    // The statement was not typed in, so only the question about the table is asked.
    platform.answers = {ui::Answer::No};  // keep the table
    choose("opencor");
    ASSERT_EQ(platform.titles(), QStringList{QString::fromUtf16(setup::kKeepTableTitle)});
    EXPECT_EQ(platform.messages[0].icon, ui::Icon::Question);
    EXPECT_EQ(platform.messages[0].text, QString::fromUtf16(setup::kKeepTableForCorrectionText));
    EXPECT_EQ(app->lesson().table().cellText(1, 1), QStringLiteral("2,2"));
    EXPECT_EQ(setup.placeIndex(), kPlanetXIndex);
    EXPECT_EQ(setup.planetCode(), 427);
    // 150, not the correction's 100: answering No leaves the pendulum as it was.
    EXPECT_EQ(setup.lengthCm(), 150);
    EXPECT_EQ(places->currentText(), QStringLiteral("Planète X (code 0427)"));
    // The streamed message is shown when the check fails.
    EXPECT_EQ(lesson::savedLesson(app->lesson()).planetCode, 427) << "what a save writes";

    platform.answers = {ui::Answer::Yes};  // still unsaved: asked again, then replaced
    choose("opencor");
    // Three messages in all: the first question, the same question asked again, then the notice
    // titled "Voir la correction".
    ASSERT_EQ(platform.messages.size(), 3u);
    // The correction's empty table replaced the pupil's cells.
    EXPECT_EQ(app->lesson().table().cellText(1, 1), QString());
    EXPECT_EQ(setup.planetCode(), 2026);
    EXPECT_EQ(places->currentText(), QStringLiteral("Planète X (code 2026)"));
    const QString told = platform.messages[2].text;
    EXPECT_EQ(platform.messages[2].title, QStringLiteral("Voir la correction"));
    EXPECT_TRUE(told.contains(QStringLiteral("Planète X (code 2026)"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Planète X (code 0427)"))) << told.toStdString();
    // The notice names each planet by its code and gives no gravity in N/kg.
    EXPECT_FALSE(told.contains(QStringLiteral("N/kg")));

    // The table now holds the correction's own values, so no question and no new message.
    choose("opencor");  // the correction's own table: nothing to lose
    EXPECT_EQ(platform.messages.size(), 3u);

    // Closing brings back code 427 and 150 cm, the pendulum the pupil had before the correction.
    choose("Closexo");
    EXPECT_EQ(setup.planetCode(), 427);
    EXPECT_EQ(setup.lengthCm(), 150);
    EXPECT_EQ(places->currentText(), QStringLiteral("Planète X (code 0427)"));
}

TEST_F(ExerciseTest, AnExerciseStartsAfreshAndTheAnswerInTheNormalStyle) {
    QFile statement(path(QStringLiteral("enonce.rtf")));
    ASSERT_TRUE(statement.open(QIODevice::WriteOnly));
    // The statement ends on "Conseil" in colour 1 (red) at \fs40, i.e. 20 points, since \fs counts
    // half-points; the pupil's typing after it must not take that format.
    statement.write(
        "{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;}"
        "Mesurer la p\\'e9riode.\\par{\\cf1\\fs40 Conseil}}");
    statement.close();
    // Starts the stopwatch and lets ten ticks run, so opening has a running count to reset.
    app->lesson().toggleStopwatch();
    for (int i = 0; i < 10; ++i)
        app->lesson().tick();
    // Moves the active cell away from row 1, column 0 to show that opening puts it back.
    app->lesson().table().setActiveCell(5, 3);
    openThroughChooser(QStringLiteral("A.E10"));

    EXPECT_FALSE(app->lesson().stopwatch().running);
    EXPECT_EQ(app->lesson().stopwatch().elapsedMs, 0);
    EXPECT_EQ(app->lesson().table().activeRow(), 1);
    EXPECT_EQ(app->lesson().table().activeColumn(), 0);
    ASSERT_TRUE(text().endsWith(QStringLiteral("Conseil")));
    // Key clicks go to the focused widget, so the text area is focused first.
    window->findChild<QTextEdit*>("supertext")->setFocus();
    QTest::keyClicks(window->findChild<QTextEdit*>("supertext"), " T");
    QTextCursor typed(window->findChild<QTextEdit*>("supertext")->document());
    typed.movePosition(QTextCursor::End);
    // The last typed character's format is neither red nor 20 points.
    EXPECT_NE(typed.charFormat().foreground().color(), QColor(255, 0, 0));
    EXPECT_NE(typed.charFormat().fontPointSize(), 20);
}

TEST_F(ExerciseTest, FailedOpeningsSayWhyAndLeaveTheChooserOpen) {
    struct Case {
        const char* name;
        QString file;
        QStringList titles;
        QString lastText;
        bool opened;
    };
    // The message shown for the damaged file, whose first record claims more bytes than the file
    // holds.
    const QString unreadable = QString::fromUtf16(exercises::kUnreadableText);
    const Case cases[] = {
        {"unreadable exercise file", "D.E10", {"Lecture impossible"}, unreadable, false},
        {"missing statement",
         "S.E10",
         {"Fichier absent"},
         "Le fichier " + path("absent.rtf") + " est introuvable",
         false},
        {"missing set-up, named: the rest of the opening completes",
         "C.E10",
         {"Fichier absent"},
         "Le fichier " + path("absent.P07") + " est introuvable",
         true},
        {"set-up cut by a copy: it changes nothing, the rest of the opening completes",
         "T.E10",
         {"Erreur lors du chargement du fichier"},
         setup::incompleteFileText(40, 68),
         true},
    };
    // coupe.P07 keeps only the first 40 blocks of 128 bytes of depart.P07, as a copy stopped
    // partway would.
    QFile cut(path("coupe.P07"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(fileBytes(path("depart.P07")).left(40 * 128));
    cut.close();
    writeExercise(QStringLiteral("T.E10"), {"enonce.rtf", "coupe.P07", "", "", "1"});
    // Each case starts from the presentation with an empty file field, so a case that opened
    // leaves nothing behind for the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform.messages.clear();
        window->findChild<QLineEdit*>("fich")->clear();
        window->writePresentation();
        int result = -1;
        onChooser = [&](ExerciseChooserWindow& chooser) {
            chooser.previewFile(c.file);
            chooser.openChosenExercise();
            result = chooser.result();
            // After a failure the waiting notice is hidden again while the chooser stays up.
            EXPECT_TRUE(control<QLabel>(chooser, "waitingNotice")->isHidden());
        };
        choose("openexo");
        EXPECT_EQ(platform.titles(), c.titles);
        ASSERT_FALSE(platform.messages.empty());
        EXPECT_EQ(platform.messages.back().text, c.lastText);
        EXPECT_EQ(platform.messages.back().icon, ui::Icon::Critical);
        // Accepted only for the cases whose opening completes; in the others the chooser is left
        // open.
        EXPECT_EQ(result == QDialog::Accepted, c.opened);
        EXPECT_EQ(window->findChild<QLineEdit*>("fich")->text(),
                  c.opened ? path(c.file) : QString());
        EXPECT_EQ(text().startsWith(QStringLiteral("Énoncé")), c.opened);
        // 150 cm in every case: no set-up was applied, even where the statement opened.
        EXPECT_EQ(app->lesson().setup().lengthCm(), 150);
    }
}

TEST_F(ExerciseTest, ChooserPreviewsTheSelectedFile) {
    // The chooser is built directly, not through the menu, so the fixture's onModal never runs and
    // the directory is set here.
    ExerciseChooserWindow chooser(commands(), *window);
    control<FileBrowser>(chooser, "files")->setDirectory(dir.path());
    // Before a file is previewed, the introduction shows and the open button is hidden.
    EXPECT_FALSE(control<QLabel>(chooser, "intratro")->isHidden());
    EXPECT_TRUE(control<QToolButton>(chooser, "ouvreur")->isHidden());

    chooser.previewFile(QStringLiteral("A.E10"));
    EXPECT_EQ(control<QLineEdit>(chooser, "fichierexo")->text(), path("A.E10"));
    EXPECT_TRUE(control<QLabel>(chooser, "intratro")->isHidden());
    EXPECT_FALSE(control<QToolButton>(chooser, "ouvreur")->isHidden());
    EXPECT_EQ(control<QLabel>(chooser, "titratexo")->text(), QStringLiteral("Exercice A"));
    // The two topic records "Période, " and "longueur" are joined as written.
    EXPECT_EQ(control<QTextEdit>(chooser, "topics")->toPlainText(),
              QStringLiteral("Période, longueur"));
    EXPECT_EQ(control<QLabel>(chooser, "correctedCaption")->text(),
              QStringLiteral("Exercice corrigé"));
    // A.E10's difficulty " 2" lights two of the three marks; all three labels stay visible either
    // way.
    EXPECT_TRUE(chooser.markLit(0) && chooser.markLit(1) && !chooser.markLit(2));
    for (const char* mark : {"mark1", "mark2", "mark3"})
        EXPECT_FALSE(control<QLabel>(chooser, mark)->isHidden()) << mark;

    // N.E10 has difficulty 1, no correction and no topics.
    chooser.previewFile(QStringLiteral("N.E10"));
    EXPECT_EQ(control<QLabel>(chooser, "correctedCaption")->text(), QStringLiteral("Non corrigé"));
    EXPECT_TRUE(chooser.markLit(0) && !chooser.markLit(1));
    EXPECT_TRUE(control<QTextEdit>(chooser, "topics")->toPlainText().isEmpty());
    // Previewing raises no message.
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ExerciseTest, ChooserSelectsTheFirstFileOnShowingAndOpensOnEnter) {
    onChooser = [this](ExerciseChooserWindow& chooser) {
        // Showing the chooser selects the first file and previews it, so its field holds the
        // exercise directory plus that name.
        chooser.show();
        QListWidget* list = control<QListWidget>(chooser, "files/File1");
        ASSERT_GT(list->count(), 0);
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_EQ(control<QLineEdit>(chooser, "fichierexo")->text(),
                  app->lesson().exercise().exerciseDirectory + list->item(0)->text());
        // Return in the list opens the selected file and accepts the chooser.
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_EQ(chooser.result(), QDialog::Accepted);
    };
    choose("openexo");
    // The first file listed is A.E10, so that is the exercise opened.
    EXPECT_EQ(window->findChild<QLineEdit*>("fich")->text(), path("A.E10"));
}

TEST_F(ExerciseTest, ChooserOnAnEmptyFolderPreviewsNothing) {
    // The window is shown so that its position and size are real for the chooser to copy.
    window->show();
    QTemporaryDir empty;
    ExerciseChooserWindow chooser(commands(), *window);
    control<FileBrowser>(chooser, "files")->setDirectory(empty.path());
    chooser.show();
    EXPECT_EQ(control<QListWidget>(chooser, "files/File1")->count(), 0);
    EXPECT_FALSE(control<QLabel>(chooser, "intratro")->isHidden());
    EXPECT_TRUE(control<QToolButton>(chooser, "ouvreur")->isHidden());
    // With nothing selected, opening rejects the chooser.
    chooser.openChosenExercise();
    EXPECT_EQ(chooser.result(), QDialog::Rejected);
    // The chooser covers the main window: same position, same size.
    EXPECT_EQ(chooser.pos(), window->pos());
    EXPECT_EQ(chooser.size(), window->size());
}

TEST_F(ExerciseTest, EveryCommandThatReplacesTheTextAsksFirst) {
    struct Case {
        const char* name;
        const char* item;  // its object name
    };
    const Case cases[] = {
        {"open", "openexo"},  {"correction", "opencor"},         {"reopen", "opentexte"},
        {"close", "Closexo"}, {"getting started", "PRISENMAIN"},
    };
    openThroughChooser(QStringLiteral("A.E10"));
    typeAtEnd(*window->findChild<QTextEdit*>("supertext"), QStringLiteral(" réponse"));
    const QString typed = text();
    // Stays false if any command got past its question to the chooser.
    bool chooserShown = false;
    onChooser = [&](ExerciseChooserWindow&) { chooserShown = true; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform.messages.clear();
        // Cancel to the question leaves the text, file field, mark and correction flag as they
        // were.
        platform.answers = {ui::Answer::Cancel};
        choose(c.item);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].icon, ui::Icon::Question);
        EXPECT_EQ(platform.messages[0].title, QStringLiteral("Abandon des données?"));
        EXPECT_EQ(platform.messages[0].text,
                  QStringLiteral("Attention: perte des modifications du texte."));
        EXPECT_EQ(text(), typed);
        EXPECT_EQ(window->findChild<QLineEdit*>("fich")->text(), path("A.E10"));
        EXPECT_EQ(app->lesson().textModified(), 1);
        EXPECT_TRUE(app->lesson().exercise().exerciseHasCorrection);
    }
    EXPECT_FALSE(chooserShown);

    // Closing the program asks the same question first.
    platform.messages.clear();
    platform.answers = {ui::Answer::Cancel};
    // Cancelling the question keeps the window open, so close() returns false.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(platform.titles(), QStringList{"Abandon des données?"});
}

TEST_F(ExerciseTest, CloseBringsBackThePresentation) {
    openThroughChooser(QStringLiteral("A.E10"));
    choose("Closexo");
    // The text was not typed in, so closing asks nothing.
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(window->findChild<QLineEdit*>("fich")->text().isEmpty());
    EXPECT_TRUE(text().startsWith(QStringLiteral("Tavorin")));
    // The presentation text comes back read-only and the correction flag is cleared.
    EXPECT_TRUE(window->findChild<QTextEdit*>("supertext")->isReadOnly());
    EXPECT_FALSE(app->lesson().exercise().exerciseHasCorrection);
    commands().updateEnablings();
    EXPECT_FALSE(control<QAction>(*window, "optionexo/Closexo")->isEnabled());
    EXPECT_FALSE(control<QAction>(*window, "optionexo/opencor")->isEnabled());

    // A text that no exercise or file was loaded into is never marked.
    window->findChild<QTextEdit*>("supertext")->setReadOnly(false);
    typeAtEnd(*window->findChild<QTextEdit*>("supertext"), QStringLiteral(" note"));
    EXPECT_EQ(app->lesson().textModified(), 0);
}

TEST_F(ExerciseTest, PupilTextSavesAndReopensByteForByte) {
    openThroughChooser(QStringLiteral("A.E10"));
    typeAtEnd(*window->findChild<QTextEdit*>("supertext"),
              QStringLiteral("\nRéponse : T = 2,01 s."));
    // The given name has no extension; the saved file below is copie.RTF.
    platform.fileNames = {path("copie")};  // the default extension is added
    choose("savetexte");
    const QByteArray saved = fileBytes(path("copie.RTF"));
    // The file holds exactly the bytes writeRtf produces for the document, and saving clears the
    // mark.
    EXPECT_EQ(saved, writeRtf(*window->findChild<QTextEdit*>("supertext")->document()));
    EXPECT_EQ(app->lesson().textModified(), 0);
    EXPECT_TRUE(platform.messages.empty());

    choose("Closexo");
    // Set by hand to check that opening a text clears it.
    app->lesson().exercise().exerciseHasCorrection = true;
    platform.fileNames = {path("copie.RTF")};
    // No question here: the text was saved and the exercise closed.
    choose("opentexte");
    EXPECT_TRUE(text().endsWith(QStringLiteral("Réponse : T = 2,01 s.")));
    EXPECT_EQ(window->findChild<QLineEdit*>("fich")->text(),
              QStringLiteral("Texte: ") + path("copie.RTF"));
    EXPECT_FALSE(app->lesson().exercise().exerciseHasCorrection);
    EXPECT_FALSE(window->findChild<QTextEdit*>("supertext")->isReadOnly());
    EXPECT_EQ(app->lesson().textModified(), 0);

    platform.fileNames = {path("copie2.rtf")};
    choose("savetexte");
    // Saving the reopened text again gives the same bytes, so a save and reopen round trip keeps
    // the file unchanged.
    EXPECT_EQ(fileBytes(path("copie2.rtf")), saved);
}

TEST_F(ExerciseTest, SavingOverAnExistingFileAsksItsOwnQuestion) {
    openThroughChooser(QStringLiteral("A.E10"));
    typeAtEnd(*window->findChild<QTextEdit*>("supertext"), QStringLiteral(" réponse"));
    const QByteArray old("ancien");
    QFile existing(path("copie.rtf"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write(old);
    existing.close();

    platform.fileNames = {path("copie.rtf")};
    // Cancel answers the question about overwriting, so the old bytes stay and the text stays
    // marked.
    platform.answers = {ui::Answer::Cancel};
    choose("savetexte");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Ecraser le fichier?"));
    EXPECT_EQ(platform.messages[0].text,
              QStringLiteral("Le fichier copie.rtf existe déjà.\r\nEcraser l'ancien?"));
    EXPECT_EQ(fileBytes(path("copie.rtf")), old);
    EXPECT_EQ(app->lesson().textModified(), 1);

    platform.messages.clear();
    // The folder "absent" does not exist, so no overwrite question is asked and the write itself
    // fails.
    platform.fileNames = {path("absent/copie.rtf")};
    choose("savetexte");
    EXPECT_EQ(platform.titles(), QStringList{"Erreur d'écriture."});
    EXPECT_EQ(app->lesson().textModified(), 1);
}

// A text that cannot be shown changes nothing: the open exercise keeps its
// name, its correction and the pupil's unsaved answer.
TEST_F(ExerciseTest, AFailedTextOpenChangesNothing) {
    QFile empty(path("vide.rtf"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile huge(path("roman.rtf"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // One letter more than kMaxTextCharacters, so only the length makes this file fail.
    huge.write("{\\rtf1\\ansi " + QByteArray(lesson::kMaxTextCharacters + 1, 'a') + "}");
    huge.close();
    struct Case {
        const char* name;
        QString file;
        QString title;
    } cases[] = {
        {"no rich text", path("A.E10"), QStringLiteral("Erreur de lecture.")},
        {"empty file", path("vide.rtf"), QStringLiteral("Erreur de lecture.")},
        {"missing file", path("absent.rtf"), QStringLiteral("Erreur de lecture.")},
        {"too long for the text area", path("roman.rtf"), QStringLiteral("Texte trop long")},
    };
    // Each case starts from A.E10 opened with a typed answer, which stays marked after every
    // failure.
    openThroughChooser(QStringLiteral("A.E10"));
    typeAtEnd(*window->findChild<QTextEdit*>("supertext"), QStringLiteral(" réponse"));
    const QString typed = text();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform.messages.clear();
        // Ok is given each round because the answer is still unsaved, so the question comes back
        // each time.
        platform.answers = {ui::Answer::Ok};  // the pupil lets the answer go
        platform.fileNames = {c.file};
        choose("opentexte");
        EXPECT_EQ(platform.titles(), (QStringList{"Abandon des données?", c.title}));
        EXPECT_EQ(text(), typed);
        EXPECT_EQ(window->findChild<QLineEdit*>("fich")->text(), path("A.E10"));
        EXPECT_TRUE(app->lesson().exercise().exerciseHasCorrection);
        EXPECT_EQ(app->lesson().textModified(), 1);
    }
    // The last case's message is built from the count the file held.
    EXPECT_EQ(platform.messages.back().text, lesson::tooLongText(lesson::kMaxTextCharacters + 1));
}

TEST_F(ExerciseTest, PrintingASelectionPrintsOnlyThatPassage) {
    // The printed PDF is read back through the pdftotext command, so the test is skipped where it
    // is absent.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the printed page";
    openThroughChooser(QStringLiteral("A.E10"));
    const QString pdf = path("page.pdf");
    QPrinter& printer = app->printer();
    // Printing goes to a PDF file instead of a device.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QTextCursor cursor(window->findChild<QTextEdit*>("supertext")->document());
    // Skips three words, then selects the next two as the passage to print.
    cursor.movePosition(QTextCursor::NextWord, QTextCursor::MoveAnchor, 3);
    cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor, 2);
    window->findChild<QTextEdit*>("supertext")->setTextCursor(cursor);
    // true accepts the print dialog.
    platform.printerAnswers = {true};
    choose("imprimetexte");

    QProcess convert;
    convert.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // Waits up to 20 seconds for the conversion.
    ASSERT_TRUE(convert.waitForFinished(20000));
    const QString printed = QString::fromUtf8(convert.readAllStandardOutput()).trimmed();
    // The page holds the passage (and the page number the layout adds), nothing else.
    EXPECT_EQ(printed.section(u'\n', 0, 0), cursor.selectedText());
    EXPECT_FALSE(printed.contains(QStringLiteral("Énoncé")));
    EXPECT_FALSE(printed.contains(QStringLiteral("mesurer")));

    // Refusing the print dialog writes nothing; the old PDF is removed first so the check concerns
    // this attempt alone.
    platform.printerAnswers = {false};
    QFile::remove(pdf);
    choose("imprimetexte");
    EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace

namespace {

// "Prise en main" reads TAVORIN.PEM from the program's folder.
TEST_F(ExerciseTest, GettingStartedComesFromTheProgramFolder) {
    struct Case {
        const char* name;
        // An empty list writes no TAVORIN.PEM, giving the case where the file is missing.
        std::vector<const char*> records;  // none: no TAVORIN.PEM at all
        QStringList titles;
        bool loaded;
    };
    const Case cases[] = {
        {"present", {"enonce.rtf", "depart.P07"}, {}, true},
        {"missing: nothing happens", {}, {}, false},
        {"statement missing", {"absent.rtf", "depart.P07"}, {"Erreur lors du chargement"}, false},
    };
    // Copies the three photos from the program's folder into the test folder, which the
    // application below is given as its folder.
    for (const char* photo : {"terre.jpg", "lune.jpg", "mars.jpg"})
        QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(photo), path(photo));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed before each case so a file written by an earlier case cannot leak into the
        // "missing" case.
        QFile::remove(path("TAVORIN.PEM"));
        if (!c.records.empty())
            writeExercise(QStringLiteral("TAVORIN.PEM"), c.records);
        // Each case gets its own quiet platform and application on the test folder; the fixture's
        // window is not used.
        ScriptedPlatform quiet;
        LessonApplication app(quiet, LessonApplication::Options{dir.path()});
        MainWindow& program = app.window();
        // Set beforehand to see whether loading clears it; it stays set when nothing loads.
        app.lesson().exercise().exerciseHasCorrection = true;
        control<QAction>(program, "optionexo/PRISENMAIN")->trigger();
        EXPECT_EQ(quiet.titles(), c.titles);
        // The exercise directory is the test folder even when nothing is loaded.
        EXPECT_EQ(app.lesson().exercise().exerciseDirectory, folder);
        EXPECT_EQ(program.findChild<QLineEdit*>("fich")->text(),
                  c.loaded ? path("TAVORIN.PEM") : QString());
        EXPECT_EQ(program.findChild<QTextEdit*>("supertext")
                      ->toPlainText()
                      .startsWith(QStringLiteral("Énoncé")),
                  c.loaded);
        EXPECT_EQ(program.findChild<QTextEdit*>("supertext")->isReadOnly(), !c.loaded);
        EXPECT_EQ(app.lesson().exercise().exerciseHasCorrection, !c.loaded);
        // 120 cm from depart.P07 when loaded; otherwise the length stays 150.
        EXPECT_EQ(app.lesson().setup().lengthCm(), c.loaded ? 120 : 150);
    }
}

}  // namespace
