// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "lesson/Lesson.h"
#include "lesson/LessonFiles.h"
#include "pendulum/Planet.h"

using lesson::SetupSource;
using lesson::TableChoice;

namespace {

struct LessonFilesTest : ::testing::Test {
    QTemporaryDir dir;
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Another lesson's set-up, saved as an exercise's starting set-up would be.
    QString exerciseSetup() {
        Lesson other;
        other.setup().changeLength(80);
        other.table().setCellText(0, 1, QStringLiteral("10 T (s)"));
        EXPECT_EQ(lesson::saveSetup(other, file("depart.P07")).status,
                  lesson::SetupSave::Status::Saved);
        return file("depart.P07");
    }
};

}  // namespace

// The lesson's file is the pupil's own: saved or opened by the pupil, never an
// exercise's starting set-up or correction, so that a save never offers to
// write the pupil's measurements over another file.
TEST_F(LessonFilesTest, OnlyThePupilsOwnFileNamesTheLesson) {
    const QString exercise = exerciseSetup();
    struct Case {
        const char* name;
        TableChoice table;
        SetupSource source;
        bool ownFileKept;  // else the lesson names the file opened, or none
    } cases[] = {
        {"the pupil opens a file of theirs", TableChoice::Replace, SetupSource::PupilFile, false},
        {"an exercise, the pupil keeps the table", TableChoice::Keep, SetupSource::Exercise, true},
        {"an exercise replaces the table", TableChoice::Replace, SetupSource::Exercise, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lesson lesson;
        lesson.table().setCellText(1, 1, QStringLiteral("20,14"));
        ASSERT_EQ(lesson::saveSetup(lesson, file("mesures.P07")).status,
                  lesson::SetupSave::Status::Saved);
        EXPECT_EQ(lesson.setupFile(), file("mesures.P07"));
        QSignalSpy titles(&lesson, &Lesson::setupFileChanged);
        lesson.table().setCellText(2, 1, QStringLiteral("20,20"));

        const setup::ReadSetup read = lesson::readSetup(lesson, exercise);
        ASSERT_EQ(read.outcome, setup::LoadOutcome::Applied);
        lesson::applySetup(lesson, read, exercise, c.table, c.source);
        EXPECT_EQ(lesson.setup().lengthCm(), 80) << "the pendulum is always set";
        const QString expected = c.ownFileKept                        ? file("mesures.P07")
                                 : c.source == SetupSource::PupilFile ? exercise
                                                                      : QString();
        EXPECT_EQ(lesson.setupFile(), expected);
        EXPECT_EQ(titles.count(), c.ownFileKept ? 0 : 1);
        EXPECT_EQ(lesson.table().cellText(2, 1),
                  c.table == TableChoice::Keep ? QStringLiteral("20,20") : QString());
        EXPECT_EQ(lesson.table().hasUnsavedValues(), c.table == TableChoice::Keep);
    }
}

TEST_F(LessonFilesTest, AFailedSaveChangesNothing) {
    Lesson lesson;
    lesson.table().setCellText(1, 0, QStringLiteral("1"));
    lesson.table().setCellText(0, 0, QStringLiteral("ℓ (m)"));
    EXPECT_EQ(lesson::saveSetup(lesson, file("a.P07")).status,
              lesson::SetupSave::Status::UnstorableText);
    lesson.table().setCellText(0, 0, QStringLiteral("L (m)"));
    EXPECT_EQ(lesson::saveSetup(lesson, file("absent/a.P07")).status,
              lesson::SetupSave::Status::WriteError);
    EXPECT_EQ(lesson.setupFile(), QString());
    EXPECT_TRUE(lesson.table().hasUnsavedValues());
    EXPECT_FALSE(QFile::exists(file("a.P07")));
}

TEST_F(LessonFilesTest, AFileNamedAtStartIsTakenByItsExtension) {
    for (const char* name : {"a.P07", "b.p07", "c.E10", "d.txt"}) {
        QFile out(file(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    }
    const struct Case {
        const char* name;
        lesson::StartFile kind;
    } cases[] = {
        {"a.P07", lesson::StartFile::Setup},    {"b.p07", lesson::StartFile::Setup},
        {"c.E10", lesson::StartFile::Exercise}, {"d.txt", lesson::StartFile::Unknown},
        {"e.P07", lesson::StartFile::Missing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lesson::startFileKind(file(c.name)), c.kind) << c.name;
}

// The text goes beside the set-up under the same name, into the NAME.RTF the
// pupil already saved there when there is one, so that no second file differs
// only by the case of its extension; « Ouvrir » offers it back only when the
// text area would lose nothing.
TEST_F(LessonFilesTest, TheTextIsKeptBesideTheSetupUnderItsName) {
    const auto touch = [&](const char* name) {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    touch("ancien.RTF");
    const struct Case {
        const char* name;
        const char* setup;
        const char* text;
    } cases[] = {
        {"a new text", "mesures.P07", "mesures.rtf"},
        {"an upper-case extension", "MESURES.p07", "MESURES.rtf"},
        {"a dotted name", "tp.pendule.P07", "tp.pendule.rtf"},
        {"the text already there", "ancien.P07", "ancien.RTF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lesson::textBeside(file(c.setup)), file(c.text)) << c.name;

    Lesson lesson;
    EXPECT_EQ(lesson::textToReopenWith(lesson, file("mesures.P07")), QString()) << "none there";
    EXPECT_EQ(lesson::textToReopenWith(lesson, file("ancien.P07")), file("ancien.RTF"));
    lesson.setExercisePath(QStringLiteral("/cours/A.E10"));
    lesson.setTextModified(true);
    EXPECT_TRUE(lesson::offersTextWithSetup(lesson));
    EXPECT_EQ(lesson::textToReopenWith(lesson, file("ancien.P07")), QString())
        << "the unsaved text would be lost";
}

// On Planète X with the teacher's code, a correction on another planet never
// moves the pendulum of a table the pupil keeps: every later measurement
// would be one of another planet, and so would the saved file. A table the
// correction replaces shows the correction's own pendulum until the exercise
// closes, which gives the pupil's back.
TEST_F(LessonFilesTest, ACorrectionNeverMovesThePendulumOfAKeptTable) {
    Lesson teacher;
    teacher.setup().changePlanetCode(2026);
    teacher.setup().changePlace(kPlanetXIndex);
    teacher.setup().changeLength(100);
    ASSERT_EQ(lesson::saveSetup(teacher, file("corrige.P07")).status,
              lesson::SetupSave::Status::Saved);

    for (const TableChoice choice : {TableChoice::Keep, TableChoice::Replace}) {
        const bool keep = choice == TableChoice::Keep;
        SCOPED_TRACE(keep ? "the pupil keeps the table" : "the correction replaces it");
        Lesson lesson;
        lesson.setExercisePath(file("X.E10"));
        lesson.setup().changePlanetCode(427);
        lesson.setup().changePlace(kPlanetXIndex);
        lesson.table().setCellText(1, 1, QStringLiteral("20,14"));
        const setup::ReadSetup read = lesson::readSetup(lesson, file("corrige.P07"));

        EXPECT_EQ(lesson::applySetup(lesson, read, {}, choice, SetupSource::Correction), !keep)
            << "a pendulum changed is said";
        EXPECT_EQ(lesson.setup().planetCode(), keep ? 427 : 2026);
        EXPECT_EQ(lesson.setup().lengthCm(), keep ? 150 : 100);
        EXPECT_EQ(lesson::savedLesson(lesson).planetCode, keep ? 427 : 2026);
        EXPECT_EQ(lesson.table().cellText(1, 1), keep ? QStringLiteral("20,14") : QString());

        // Shown again, the correction still gives back the pupil's first set-up.
        EXPECT_FALSE(lesson::applySetup(lesson, read, {}, choice, SetupSource::Correction));
        lesson.setExercisePath({});
        EXPECT_EQ(lesson.setup().placeIndex(), kPlanetXIndex);
        EXPECT_EQ(lesson.setup().planetCode(), 427);
        EXPECT_EQ(lesson.setup().lengthCm(), 150);
    }

    // A correction on the same place, only longer, says nothing and gives the
    // length back all the same.
    Lesson series;
    series.setup().changeLength(100);
    ASSERT_EQ(lesson::saveSetup(series, file("serie.P07")).status,
              lesson::SetupSave::Status::Saved);
    Lesson pupil;
    pupil.setExercisePath(file("L.E10"));
    EXPECT_FALSE(lesson::applySetup(pupil, lesson::readSetup(pupil, file("serie.P07")), {},
                                    TableChoice::Replace, SetupSource::Correction));
    EXPECT_EQ(pupil.setup().lengthCm(), 100);
    pupil.setExercisePath({});
    EXPECT_EQ(pupil.setup().lengthCm(), 150);

    // A file of the pupil's opened over the correction stands from then on.
    Lesson lesson;
    lesson.setExercisePath(file("X.E10"));
    Lesson other;
    other.setup().changeLength(60);
    ASSERT_EQ(lesson::saveSetup(other, file("mien.P07")).status, lesson::SetupSave::Status::Saved);
    ASSERT_TRUE(lesson::applySetup(lesson, lesson::readSetup(lesson, file("corrige.P07")), {},
                                   TableChoice::Replace, SetupSource::Correction));
    lesson::applySetup(lesson, lesson::readSetup(lesson, file("mien.P07")), file("mien.P07"),
                       TableChoice::Replace, SetupSource::PupilFile);
    lesson.setExercisePath({});
    EXPECT_EQ(lesson.setup().placeIndex(), 0);
    EXPECT_EQ(lesson.setup().lengthCm(), 60);
}

// « Enregistrer » keeps who did the work and in which exercise, with the aids
// the teacher turned off; a pupil's text or no exercise leaves no exercise in
// the file. A file without names leaves those typed at the bench.
TEST_F(LessonFilesTest, ASavedLessonKeepsItsPupilsAndItsExercise) {
    const PupilNames pupils{QStringLiteral("Léa Martin, Hugo Bernard"), QStringLiteral("1re G3")};
    struct Case {
        const char* name;
        QString path;
        bool exercise;
    } cases[] = {
        {"an exercise open", file("H.E10"), true},
        {"a pupil's text open", QStringLiteral("Texte: ") + file("a.rtf"), false},
        {"nothing open", QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lesson lesson;
        lesson.setPupils(pupils);
        lesson.exercise().aids.periodMeter = false;
        lesson.exercise().aids.gravityLine = false;
        lesson.setExercisePath(c.path);
        lesson.exercise().exerciseHasCorrection = c.exercise;
        ASSERT_EQ(lesson::saveSetup(lesson, file("lecon.P07")).status,
                  lesson::SetupSave::Status::Saved);

        Lesson later;
        const setup::ReadSetup read = lesson::readSetup(later, file("lecon.P07"));
        lesson::applySetup(later, read, file("lecon.P07"), TableChoice::Replace,
                           SetupSource::PupilFile);
        EXPECT_EQ(later.pupils(), pupils);
        EXPECT_EQ(read.saved.exercisePath, c.exercise ? c.path : QString());
        EXPECT_EQ(aidsFromWords(read.saved.aidsOff),
                  c.exercise ? lesson.exercise().aids : ExerciseAids{});
        EXPECT_EQ(read.saved.exerciseHasCorrection, c.exercise);
    }

    Lesson bench;
    bench.setPupils(pupils);
    Lesson nobody;
    ASSERT_EQ(lesson::saveSetup(nobody, file("anonyme.P07")).status,
              lesson::SetupSave::Status::Saved);
    lesson::applySetup(bench, lesson::readSetup(bench, file("anonyme.P07")), file("anonyme.P07"),
                       TableChoice::Replace, SetupSource::PupilFile);
    EXPECT_EQ(bench.pupils(), pupils);
}

// A lesson saved on one computer names its exercise by a path another may not
// have: there the exercise of that name in the program's folder is taken.
TEST_F(LessonFilesTest, ASavedExerciseIsFoundWhereverTheProgramLies) {
    ASSERT_TRUE(QDir().mkpath(file("programme")));
    ASSERT_TRUE(QDir().mkpath(file("classe")));
    for (const char* name : {"programme/07-LONGUEUR.E10", "classe/PROF.E10"}) {
        QFile exercise(file(name));
        ASSERT_TRUE(exercise.open(QIODevice::WriteOnly));
    }
    struct Case {
        const char* name;
        QString saved;
        QString found;
    } cases[] = {
        {"where it was saved", file("classe/PROF.E10"), file("classe/PROF.E10")},
        {"installed elsewhere", QStringLiteral("/usr/share/tavorin/07-LONGUEUR.E10"),
         file("programme/07-LONGUEUR.E10")},
        {"saved by a Windows path", QStringLiteral("C:\\Tavorin\\07-LONGUEUR.E10"),
         file("programme/07-LONGUEUR.E10")},
        {"found nowhere", QStringLiteral("/ailleurs/PROF.E10"), QString()},
        {"no exercise", QString(), QString()},
    };
    for (const Case& c : cases) {
        SavedSetup saved;
        saved.exercisePath = c.saved;
        EXPECT_EQ(lesson::exerciseFileOf(saved, file("programme")), c.found) << c.name;
    }
}
