// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>

#include "exercises/ExerciseFile.h"
#include "teacher/PlanetCodes.h"
#include "teacher/TeacherMaterial.h"

// What the build keeps for the teacher: compiled into the program, and absent
// from the program's folder, which pupils open through « Retrouver un texte »,
// « Ouvrir » and the exercise chooser.
namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString plainText(const QString& path) {
    QTextDocument document;
    return teacher::readMaterial(path, document) ? document.toPlainText() : QString();
}

// The codes whose g the teacher's correction of « La planète inconnue » gives.
const int kCorrectionCodes[] = {427, 1302, 2026, 3519, 4870, 5264, 6193, 7081, 8346, 9935};

QByteArray gravityBytes(int code) {
    return teacher::gravityText(planetXGravityMilli(code)).toLatin1();
}

// The files of the program's folder a pupil can open: the data, not the programs.
QStringList dataFiles(const QString& folder) {
    QStringList files;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QFileInfo file(it.next());
        if (!file.isExecutable())
            files << file.filePath();
    }
    return files;
}

}  // namespace

TEST(TeacherMaterial, TheProgramHoldsThePlanetXCorrectionWithTheCodesG) {
    const std::vector<teacher::MaterialDocument> corrections = teacher::listCorrections(
        QDir(QString::fromUtf16(teacher::kMaterialFolder)).filePath(QStringLiteral("corrections")));
    const auto planetX = std::find_if(corrections.begin(), corrections.end(), [](const auto& d) {
        return d.path.endsWith(QStringLiteral("PLANETE-X.rtf"));
    });
    ASSERT_NE(planetX, corrections.end());
    EXPECT_EQ(planetX->title,
              QStringLiteral("Correction du professeur\u00A0: la planète inconnue"));
    const QString text = plainText(planetX->path);
    // The table of codes; 2026, the worked example, is given with five figures.
    for (const int code : kCorrectionCodes) {
        if (code != 2026) {
            EXPECT_TRUE(text.contains(QString::fromLatin1(gravityBytes(code)))) << code;
        }
    }
}

// A file gives away a bench's g when it holds both the code and its g; the
// corrections of earlier versions did, for the codes of their table.
TEST(TeacherMaterial, NoFileOfTheProgramsFolderGivesAPlanetsG) {
    const QStringList files = dataFiles(QStringLiteral(TAVORIN_DATA_FOLDER));
    ASSERT_GT(files.size(), 20);
    for (const QString& path : files) {
        const QByteArray bytes = contents(path);
        EXPECT_FALSE(bytes.contains("Correction du professeur")) << path.toStdString();
        for (const int code : kCorrectionCodes) {
            EXPECT_FALSE(bytes.contains(planetCodeText(code).toLatin1()) &&
                         bytes.contains(gravityBytes(code)))
                << path.toStdString() << " gives the g of " << code;
        }
    }
    // The pupils' correction of « La planète inconnue » is the method alone.
    const QString pupils =
        plainText(QStringLiteral(TAVORIN_DATA_FOLDER "/planete-x-correction.rtf"));
    EXPECT_TRUE(pupils.contains(QStringLiteral("4π²"))) << pupils.toStdString();
    EXPECT_FALSE(QFile::exists(QStringLiteral(TAVORIN_DATA_FOLDER "/planete-x-correction.P07")));
}

// The exercise tool: a reserved correction goes to the teacher's folder alone
// and the exercise file says so; a text for the pupils that would give a g
// stops the build.
TEST(TeacherMaterial, TheToolKeepsAReservedCorrectionOutOfTheProgramsFolder) {
    QTemporaryDir output;
    QTemporaryDir teacherFolder;
    QProcess tool;
    tool.start(QStringLiteral(TAVORIN_EXERCISES_TOOL),
               {QStringLiteral(TAVORIN_TEACHER_FIXTURES "/reserved"), output.path(),
                teacherFolder.path()});
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    EXPECT_EQ(QDir(output.path()).entryList(QDir::Files),
              (QStringList{"42-ESSAI.E10", "essai-enonce.rtf"}));
    const std::optional<exercises::TextAndSetup> names =
        exercises::readCorrectionNames(output.filePath(QStringLiteral("42-ESSAI.E10")));
    ASSERT_TRUE(names);
    EXPECT_TRUE(exercises::isReservedCorrection(names->text));
    EXPECT_TRUE(exercises::isBlank(names->setupFile));
    const QString kept =
        plainText(teacherFolder.filePath(QStringLiteral("corrections/42-ESSAI.rtf")));
    EXPECT_TRUE(kept.contains(QString::fromLatin1(gravityBytes(1302)))) << kept.toStdString();

    QTemporaryDir leakOutput;
    tool.start(QStringLiteral(TAVORIN_EXERCISES_TOOL),
               {QStringLiteral(TAVORIN_TEACHER_FIXTURES "/leak"), leakOutput.path(),
                teacherFolder.path()});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_NE(tool.exitCode(), 0);
    EXPECT_TRUE(
        QString::fromUtf8(tool.readAllStandardError()).contains(QStringLiteral("enonce.html")));
    EXPECT_FALSE(QFile::exists(leakOutput.filePath(QStringLiteral("essai-enonce.rtf"))));
}
