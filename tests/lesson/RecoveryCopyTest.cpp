// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCursor>

#include "lesson/Lesson.h"
#include "lesson/LessonFiles.h"
#include "lesson/RecoveryCopy.h"

using lesson::RecoveryCopy;

namespace {

// Each test gets its own temporary directory; folder() names the recovery folder inside it, handed
// to every RecoveryCopy, and file() names a file beside that folder.
struct RecoveryCopyTest : ::testing::Test {
    QTemporaryDir dir;
    QString folder() const { return dir.filePath(QStringLiteral("recuperation")); }
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

}  // namespace

// The pupil's program is killed after typing: the next program finds its copy
// and puts the table, the text, the set-up and the exercise back exactly.
TEST_F(RecoveryCopyTest, WorkTypedBeforeAKillComesBackWhole) {
    QProcess pupil;
    // The pupil's program gets the recovery folder as its only argument; without one it exits with
    // code 2.
    pupil.start(QStringLiteral(TAVORIN_RECOVERY_CHILD), {folder()});
    ASSERT_TRUE(pupil.waitForStarted());
    // The child prints only once its copy is on disk, so output within 20 s means a copy exists to
    // be found.
    ASSERT_TRUE(pupil.waitForReadyRead(20000)) << "no copy written";
    EXPECT_EQ(pupil.readAllStandardOutput().trimmed(), QByteArray("ready"));
    pupil.kill();  // SIGKILL: nothing of the program's own ending runs
    ASSERT_TRUE(pupil.waitForFinished());

    Lesson lesson;
    // This program's RecoveryCopy shares the child's folder, so the killed child's copy is the
    // only one it may offer.
    RecoveryCopy recovery(lesson, folder());
    const std::vector<QString> copies = recovery.abandonedCopies();
    ASSERT_EQ(copies.size(), 1u);
    ASSERT_TRUE(RecoveryCopy::writtenAt(copies[0]).has_value());
    ASSERT_EQ(recovery.restore(copies[0]), RecoveryCopy::Restore::Restored);

    EXPECT_TRUE(lesson.setup().tallMast());
    EXPECT_EQ(lesson.setup().placeIndex(), 2);
    EXPECT_EQ(lesson.setup().lengthCm(), 250);
    const ValueTable& table = lesson.table();
    EXPECT_EQ(table.cellText(0, 1), QStringLiteral("10 T (s)"));
    EXPECT_EQ(table.cellText(1, 0), QStringLiteral("0,500"));
    EXPECT_EQ(table.cellText(1, 1), QStringLiteral("14,22"));
    EXPECT_EQ(table.formula(2), QStringLiteral("C2/10"));
    EXPECT_TRUE(table.formulaOptions(2).radians);
    // Restoring puts the work back as unsaved, so it is still offered for saving.
    EXPECT_TRUE(table.hasUnsavedValues()) << "the work is still saved nowhere";
    EXPECT_EQ(lesson.exercisePath(), QStringLiteral("/cours/05-LONGUEUR.E10"));
    EXPECT_EQ(lesson.exercise().exerciseDirectory, QStringLiteral("/cours/"));
    EXPECT_TRUE(lesson.exercise().exerciseHasCorrection);
    // The child turned only the period meter aid off; the series aid it never touched must come
    // back as true.
    EXPECT_FALSE(lesson.exercise().aids.periodMeter) << "the teacher's choice of aids stays";
    EXPECT_TRUE(lesson.exercise().aids.series);
    EXPECT_TRUE(lesson.textModified());
    EXPECT_TRUE(lesson.text().toPlainText().contains(QStringLiteral("Réponse 1 : T augmente")));
    // Taken up: the old copy is gone, this program keeps the work in its own.
    EXPECT_FALSE(QFile::exists(copies[0]));
    // Once the work is taken up, this program writes it into its own copy at its own path.
    EXPECT_TRUE(QFile::exists(recovery.path()));
    EXPECT_TRUE(recovery.abandonedCopies().empty());
}

// A copy that was cut, altered or is no copy at all changes nothing and is
// set aside for good, never half applied.
TEST_F(RecoveryCopyTest, ADamagedCopyIsSetAsideAndAppliesNothing) {
    // The bytes of a real copy: the lesson and its RecoveryCopy end with the block, and only these
    // bytes are kept for the damaged cases.
    QByteArray whole;
    {
        Lesson lesson;
        RecoveryCopy recovery(lesson, folder());
        lesson.table().setCellText(1, 0, QStringLiteral("1,25"));
        lesson.setup().changeLength(90);
        ASSERT_TRUE(recovery.writeNow());
        QFile written(recovery.path());
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        whole = written.readAll();
    }
    // More than 100 bytes, so that half of the copy and its middle byte fall well inside the data.
    ASSERT_GT(whole.size(), 100);
    QByteArray altered = whole;
    // Flips one bit of the middle byte: for 400 bytes, byte 200 is XORed with 0x20. That single
    // change must be enough to reject the copy.
    altered[altered.size() / 2] = char(altered[altered.size() / 2] ^ 0x20);
    const struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"cut in the middle", whole.left(whole.size() / 2)},
        {"one byte altered", altered},
        {"another file", QByteArray("Bonjour, ceci n'est pas une copie.")},
        {"empty", QByteArray()},
    };
    // Every case writes its bytes under the same name, then tries them on a fresh lesson.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString copy = QDir(folder()).filePath(QStringLiteral("ancienne.recup"));
        QFile out(copy);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.bytes);
        out.close();

        Lesson lesson;
        RecoveryCopy recovery(lesson, folder());
        ASSERT_EQ(recovery.abandonedCopies(), std::vector<QString>{copy});
        EXPECT_FALSE(RecoveryCopy::writtenAt(copy).has_value());
        EXPECT_EQ(recovery.restore(copy), RecoveryCopy::Restore::Damaged);
        EXPECT_EQ(lesson.table().cellText(1, 0), QString());
        // The length is still the start length and not the 90 cm in the copy, so nothing was half
        // applied.
        EXPECT_EQ(lesson.setup().lengthCm(), PendulumSetup::kStartLengthCm);
        EXPECT_FALSE(QFile::exists(copy));
        // The damaged file is moved to its set-aside path rather than deleted, and it is never
        // offered again.
        EXPECT_TRUE(QFile::exists(RecoveryCopy::setAsidePath(copy)));
        EXPECT_TRUE(recovery.abandonedCopies().empty());
    }
}

// Two programs at once keep a copy each and never take the other's for an
// abandoned one; a save of everything leaves no copy.
TEST_F(RecoveryCopyTest, TwoProgramsKeepTheirOwnCopiesAndASaveEndsThem) {
    // Two lessons share one folder, as two programs running at once would.
    Lesson first, second;
    RecoveryCopy firstCopy(first, folder());
    RecoveryCopy secondCopy(second, folder());
    EXPECT_FALSE(firstCopy.holdsUnsavedWork()) << "a lesson just started holds nobody's work";
    first.table().setCellText(1, 0, QStringLiteral("1"));
    second.table().setCellText(1, 0, QStringLiteral("2"));
    ASSERT_TRUE(firstCopy.writeNow());
    ASSERT_TRUE(secondCopy.writeNow());
    EXPECT_NE(firstCopy.path(), secondCopy.path());
    EXPECT_TRUE(firstCopy.abandonedCopies().empty());
    EXPECT_TRUE(secondCopy.abandonedCopies().empty());

    // The set-up file holds all of the first lesson's work, so nothing of it is unsaved.
    ASSERT_EQ(lesson::saveSetup(first, file("mesures.P07")).status,
              lesson::SetupSave::Status::Saved);
    // With nothing unsaved, writeNow still succeeds but removes the first copy; the second
    // program's copy stays.
    ASSERT_TRUE(firstCopy.writeNow());
    EXPECT_FALSE(QFile::exists(firstCopy.path()));
    EXPECT_TRUE(QFile::exists(secondCopy.path()));
}
