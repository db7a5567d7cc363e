// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "exercises/ExerciseFile.h"

// Record 6 names the aids an exercise turns off; older files, which leave it
// blank or hold what the program never read there, keep every aid.
TEST(ExerciseAids, RecordSixTurnsOffTheAidsItNames) {
    struct Case {
        const char* name;
        const char* record;
        ExerciseAids aids;
    };
    const Case cases[] = {
        {"blank: every aid", "   ", {}},
        {"hand timing", "mesure-periode, series", {false, false, true, true}},
        {"blanks and capitals", "Ligne-G  statistiques", {true, true, false, false}},
        {"words it does not know", "aucune aide", {}},
        {"all four", "mesure-periode,series,ligne-g,statistiques", {false, false, false, false}},
    };
    for (const Case& c : cases) {
        const ExerciseAids aids = exercises::aidsFromRecord(QString::fromUtf8(c.record));
        EXPECT_EQ(aids, c.aids) << c.name;
        EXPECT_EQ(exercises::aidsFromRecord(exercises::aidsRecord(aids)), aids) << c.name;
    }
    EXPECT_EQ(exercises::aidsRecord({}), QString())
        << "nothing to add to an exercise with every aid";
}

TEST(ExerciseAids, AFileIsReadWithItsAidsAndAnOlderOneWithThemAll) {
    QTemporaryDir dir;
    exercises::ExerciseFile exercise;
    exercise.statement = QStringLiteral("enonce.rtf");
    exercise.difficulty = QStringLiteral("2");
    exercise.aidsOff = QStringLiteral("mesure-periode, series, ligne-g");
    const QString path = dir.filePath(QStringLiteral("X.E10"));
    ASSERT_TRUE(exercises::writeExerciseFile(path, exercise));
    EXPECT_EQ(exercises::readAids(path), (ExerciseAids{false, false, false, true}));

    // A file that ends before record 6, as a short older one may.
    QFile older(dir.filePath(QStringLiteral("O.E10")));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write(QByteArray("\x0A\x00", 2) + QByteArray("enonce.rtf") + QByteArray(116, '\0'));
    older.close();
    EXPECT_EQ(exercises::readAids(older.fileName()), ExerciseAids{});
    EXPECT_EQ(exercises::readAids(dir.filePath(QStringLiteral("absent.E10"))), ExerciseAids{});
}
