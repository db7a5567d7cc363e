// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of file the program reads, broken or cut short: each gives its
// message, and the set-up, the table and the text area stay as they were.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <functional>

#include "ScriptedPlatform.h"
#include "app/LessonApplication.h"
#include "app/MainWindow.h"
#include "exercises/ExerciseCommands.h"

namespace {

// Reads a file installed beside the test executable, and an empty array when it cannot be opened,
// which the test asserts against before running.
QByteArray shipped(const char* name) {
    QFile file(QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A program folder with the place photographs, where each case puts its file.
class ProgramFolder {
  public:
    // Every case gets the three place photographs, so only its own broken file differs from a
    // normal folder.
    ProgramFolder() {
        for (const char* name : {"terre.jpg", "lune.jpg", "mars.jpg"})
            put(name, shipped(name));
    }
    QString put(const char* name, const QByteArray& bytes) {
        const QString path = folder_.filePath(QLatin1String(name));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }
    QString path() const { return folder_.path(); }

  private:
    // QTemporaryDir removes the folder and everything in it when the ProgramFolder is destroyed.
    QTemporaryDir folder_;
};

// What a user sees of the program's state.
struct Seen {
    int lengthCm;
    int placeIndex;
    QString cell;
    QString text;
    bool operator==(const Seen&) const = default;
};

// Takes the length, the place, the cell at row 1 of the first column, and the plain text of the
// widget named "supertext".
Seen seen(LessonApplication& program) {
    return {program.lesson().setup().lengthCm(), program.lesson().setup().placeIndex(),
            program.lesson().table().cellText(1, 0),
            program.window().findChild<QTextEdit*>("supertext")->toPlainText()};
}

// A set-up's records up to its number format, which follows the cells and the
// five formulas (the columns' own formats, when it has them, come after it).
QByteArray cutBeforeNumberFormat(const QByteArray& setUp) {
    // The seventh 128-byte record holds the row count, as a two-byte little-endian length followed
    // by that many characters; bytes 3, 0, "11 " give a length of 3 and 11 rows.
    const QByteArray rowCount = setUp.mid(6 * 128, 128);
    const int length = uchar(rowCount[0]) | uchar(rowCount[1]) << 8;
    const int rows = rowCount.mid(2, length).trimmed().toInt();
    // Seven leading records, five per row, then five formulas: 11 rows give 67 records, so the cut
    // falls at 8576 bytes.
    return setUp.left((7 + rows * 5 + 5) * 128);
}

}  // namespace

TEST(BrokenFiles, EachKindGivesItsMessageAndChangesNothing) {
    struct Case {
        const char* name;
        const char* file;
        QByteArray bytes;
        const char* title;  // of the message box
        // Takes the platform so the text case can queue the file name it is asked for; the guide
        // case ignores the path.
        std::function<void(LessonApplication&, ScriptedPlatform&, const QString& path)> open;
    };
    const QByteArray exercise = shipped("01-MASSE.E10");
    const QByteArray setUp = shipped("masse-depart.P07");
    const QByteArray book = shipped("RZV.qch");
    // All three shipped files must be present, or the cut-short cases would be built from empty
    // bytes.
    ASSERT_FALSE(exercise.isEmpty() || setUp.isEmpty() || book.isEmpty());

    const auto openSetUp = [](LessonApplication& program, ScriptedPlatform&, const QString& path) {
        program.setupCommands().open(path, &program.window(), lesson::SetupSource::PupilFile);
    };
    const auto openExercise = [](LessonApplication& program, ScriptedPlatform&,
                                 const QString& path) {
        program.exerciseCommands().openExercise(path, false, &program.window());
    };
    const auto openText = [](LessonApplication& program, ScriptedPlatform& platform,
                             const QString& path) {
        // reopenText asks the platform for a file name, and the queued path is the answer.
        platform.fileNames.push_back(path);
        program.exerciseCommands().reopenText();
    };
    const auto openGuide = [](LessonApplication& program, ScriptedPlatform&, const QString&) {
        // Command7 opens the help, which reads the cut RZV.qch from the program folder given in
        // the options.
        program.window().findChild<QToolButton*>("Command7")->click();
    };
    const Case cases[] = {
        {"set-up of another program", "essai.P07", QByteArray("MSDOS\r\n").repeated(40),
         "Fichier non valide", openSetUp},
        {"set-up cut inside its first record", "coupe.P07", setUp.left(100),
         "Erreur lors du chargement du fichier", openSetUp},
        {"set-up cut on a record boundary in its table", "coupe.P07", setUp.left(40 * 128),
         "Erreur lors du chargement du fichier", openSetUp},
        {"set-up cut before its number format", "coupe.P07", cutBeforeNumberFormat(setUp),
         "Erreur lors du chargement du fichier", openSetUp},
        {"exercise cut inside its first record", "coupe.E10", exercise.left(10),
         "Lecture impossible", openExercise},
        // An empty file reads as records that name no file: the statement is missing.
        {"exercise that is empty", "vide.E10", QByteArray(), "Fichier absent", openExercise},
        {"text that is no rich text", "copie.rtf", QByteArray("\x89PNG\r\n\x1a\n", 8).repeated(9),
         "Erreur de lecture.", openText},
        {"text of 20 MB", "roman.rtf",
         "{\\rtf1\\ansi " + QByteArray("Une phrase de plus. ").repeated(1'000'000) + "}",
         "Texte trop long", openText},
        {"help book cut short", "RZV.qch", book.left(book.size() / 3), "Aide", openGuide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder and program for each case, so nothing one case changes reaches the next.
        ProgramFolder folder;
        const QString path = folder.put(c.file, c.bytes);
        ScriptedPlatform platform;
        LessonApplication program(platform, LessonApplication::Options{folder.path()});
        // A known text and cell before opening, so that any change the broken file makes would
        // show in the comparison.
        program.window()
            .findChild<QTextEdit*>("supertext")
            ->setPlainText(QStringLiteral("La réponse de l'élève"));
        program.lesson().table().setCellText(1, 0, QStringLiteral("1,5"));
        const Seen before = seen(program);

        c.open(program, platform, path);

        // On failure, prints the titles of every message joined by '|'.
        ASSERT_EQ(platform.messages.size(), 1u) << platform.titles().join(u'|').toStdString();
        EXPECT_EQ(platform.messages[0].title, QString::fromUtf8(c.title));
        EXPECT_TRUE(seen(program) == before);
        // A broken file must not end the program.
        EXPECT_TRUE(platform.endRequests.empty());
    }
}
