// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <functional>

#include "Controls.h"
#include "app/MainWindowFixture.h"
#include "app/WindowCommands.h"
#include "exercises/ExerciseChooserWindow.h"
#include "exercises/ExerciseCommands.h"
#include "exercises/ExerciseFile.h"
#include "rtf/RtfWriter.h"
#include "setup/FileBrowser.h"
#include "setup/SetupWriter.h"

// A main window and a folder of small exercises:
//   A.E10  statement, start set-up (Lune, 1,20 m), correction, correction set-up
//          (Mars, 0,80 m), difficulty 2;
//   N.E10  a statement only;
//   S.E10  names a statement that does not exist;
//   C.E10  names a start set-up that does not exist;
//   D.E10  damaged: its first record claims 200 bytes.
// The chooser opened by the window runs `onChooser` instead of waiting.
class ExerciseTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        previousDirectory = QDir::currentPath();
        folder = QDir::toNativeSeparators(dir.path()) + QDir::separator();
        writeText(QStringLiteral("enonce.rtf"), QStringLiteral("Énoncé : mesurer la période."));
        writeText(QStringLiteral("corrige.rtf"), QStringLiteral("Correction : T = 2,01 s."));
        writeSetup(QStringLiteral("depart.P07"), 1, 120);
        writeSetup(QStringLiteral("corrige.P07"), 2, 80);
        writeExercise(QStringLiteral("A.E10"),
                      {"enonce.rtf", "depart.P07", "corrige.rtf", "corrige.P07", " 2", "Période, ",
                       "longueur", "Exercice A"});
        writeExercise(QStringLiteral("N.E10"),
                      {"enonce.rtf", "", "", "", "1", "", "", "Exercice N"});
        writeExercise(QStringLiteral("S.E10"), {"absent.rtf", "depart.P07", "", "", "1"});
        writeExercise(QStringLiteral("C.E10"), {"enonce.rtf", "absent.P07", "", "", "1"});
        QFile damaged(path(QStringLiteral("D.E10")));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray("\xC8\x00", 2) + QByteArray(126, 'x'));
        damaged.close();
        platform.onModal = [this](QDialog& dialog) {
            if (auto* chooser = dynamic_cast<ExerciseChooserWindow*>(&dialog)) {
                control<FileBrowser>(*chooser, "files")->setDirectory(dir.path());
                if (onChooser)
                    onChooser(*chooser);
            }
        };
    }
    void TearDown() override {
        QDir::setCurrent(previousDirectory);
        MainWindowTest::TearDown();
    }

    QString path(const QString& name) const { return folder + name; }
    ExerciseCommands& commands() { return app->exerciseCommands(); }
    // Chooses a menu item as the pupil does: the menu sets its enablings first.
    // Chooses the exercise menu's item of that object name.
    void choose(const char* item) {
        commands().updateEnablings();
        control<QAction>(*window, QStringLiteral("optionexo/") + QLatin1String(item))->trigger();
    }
    QString text() const { return window->findChild<QTextEdit*>("supertext")->toPlainText(); }

    // Opens an exercise of the folder through the chooser, as a click then "open".
    void openThroughChooser(const QString& name) {
        onChooser = [name](ExerciseChooserWindow& chooser) {
            chooser.previewFile(name);
            chooser.openChosenExercise();
        };
        choose("openexo");
    }

    void writeText(const QString& name, const QString& content) {
        QTextDocument document;
        document.setPlainText(content);
        ASSERT_TRUE(writeRtfFile(path(name), document));
    }
    void writeSetup(const QString& name, int place, int lengthCm) {
        SavedSetup setup;
        setup.placeIndex = place;
        setup.lengthCm = lengthCm;
        ValueTable table;
        setup.takeTable(table);
        ASSERT_TRUE(writeSetupFile(path(name), setup));
    }
    // Records 1 to 5, then the topics (7 and 8) and the title (11) when given.
    void writeExercise(const QString& name, const std::vector<const char*>& fields) {
        exercises::ExerciseFile exercise;
        QString* const fieldsOf[] = {&exercise.statement,  &exercise.setupFile,
                                     &exercise.correction, &exercise.correctionSetupFile,
                                     &exercise.difficulty, &exercise.topics[0],
                                     &exercise.topics[1],  &exercise.title};
        for (size_t i = 0; i < fields.size(); ++i)
            *fieldsOf[i] = QString::fromUtf8(fields[i]);
        ASSERT_TRUE(exercises::writeExerciseFile(path(name), exercise));
    }

    QTemporaryDir dir;
    QString folder;
    QString previousDirectory;
    std::function<void(ExerciseChooserWindow&)> onChooser;
};
