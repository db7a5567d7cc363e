// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "MainWindowFixture.h"
#include "app/RecoveryQuestion.h"
#include "lesson/RecoveryCopy.h"
#include "pendulum/PendulumState.h"
#include "setup/SetupReader.h"

namespace {

// A copy as a killed program leaves it: written, and its lock nobody's.
QString abandonedCopy(const QString& folder, const QString& cell) {
    Lesson lost;
    lesson::RecoveryCopy recovery(lost, folder);
    lost.table().setCellText(1, 0, cell);
    EXPECT_TRUE(recovery.writeNow());
    const QString copy = QDir(folder).filePath(QStringLiteral("abandonnee.recup"));
    EXPECT_TRUE(QFile::copy(recovery.path(), copy));
    return copy;
}

}  // namespace

TEST(RecoveryQuestion, NamesTheMomentAsAPupilSaysIt) {
    const QDateTime now(QDate(2026, 12, 15), QTime(16, 5));  // a Tuesday
    const struct Case {
        const char* name;
        QDateTime written;
        QString said;
    } cases[] = {
        {"today", QDateTime(QDate(2026, 12, 15), QTime(10, 42)), u"mardi 10\u00a0h\u00a042"_qs},
        {"last week", QDateTime(QDate(2026, 12, 9), QTime(8, 5)), u"mercredi 8\u00a0h\u00a005"_qs},
        {"earlier", QDateTime(QDate(2026, 11, 2), QTime(14, 0)),
         u"2 novembre 2026, 14\u00a0h\u00a000"_qs},
    };
    for (const Case& c : cases)
        EXPECT_EQ(recoveryMoment(c.written, now), c.said) << c.name;
}

// At start the newest abandoned work is offered; « Récupérer » (Enter) puts it
// back and the text is the pupil's to edit again; « Ignorer » drops it.
TEST_F(MainWindowTest, StartOffersTheWorkAKilledProgramLeft) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recuperation"));
    for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
        SCOPED_TRACE(answer == ui::Answer::Yes ? "Récupérer" : "Ignorer");
        const QString copy = abandonedCopy(folder, QStringLiteral("0,75"));
        lesson::RecoveryCopy recovery(app->lesson(), folder);
        platform.messages.clear();
        platform.answers = {answer};
        const bool restored = offerRecovery(recovery, platform, window);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_TRUE(platform.messages[0].text.startsWith(
            QStringLiteral("Récupérer le travail non enregistré (")));
        EXPECT_EQ(platform.messages[0].defaultAnswer, ui::Answer::Yes);
        EXPECT_EQ(restored, answer == ui::Answer::Yes);
        EXPECT_EQ(app->lesson().table().cellText(1, 0),
                  restored ? QStringLiteral("0,75") : QString());
        EXPECT_FALSE(QFile::exists(copy));
        EXPECT_TRUE(recovery.abandonedCopies().empty());
    }
}

// The program's start: the window stands first; then the work a killed program
// left is offered and put back; then the file named at start is opened.
TEST(LessonApplication, StartShowsTheWindowThenOffersTheWorkThenOpensTheFile) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recuperation"));
    abandonedCopy(folder, QStringLiteral("0,75"));
    ScriptedPlatform platform;
    LessonApplication::Options options;
    options.recoveryFolder = folder;
    LessonApplication program(platform, options);
    ASSERT_NE(program.recoveryCopy(), nullptr);
    EXPECT_TRUE(program.lesson().clock().isActive()) << "the lesson's clock runs from the start";

    platform.answers = {ui::Answer::Yes, ui::Answer::Ok};  // « Récupérer », then OK
    program.start(dir.filePath(QStringLiteral("absente.P07")));
    EXPECT_TRUE(program.window().isVisible());
    EXPECT_TRUE(platform.messages.empty()) << "the questions wait for the window to stand";
    ASSERT_TRUE(QTest::qWaitFor([&] { return platform.messages.size() == 2; }));
    EXPECT_EQ(platform.titles(), (QStringList{QStringLiteral("Travail non enregistré"),
                                              QString::fromUtf16(setup::kMissingFileTitle)}));
    EXPECT_EQ(program.lesson().table().cellText(1, 0), QStringLiteral("0,75"));
}

TEST_F(MainWindowTest, ADamagedRecoveryCopyIsSaidAndSetAside) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recuperation"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString copy = QDir(folder).filePath(QStringLiteral("perdue.recup"));
    QFile out(copy);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("TAVORIN-RECUPERATION, coupée");
    out.close();
    lesson::RecoveryCopy recovery(app->lesson(), folder);
    EXPECT_FALSE(offerRecovery(recovery, platform, window));
    ASSERT_EQ(platform.titles(), QStringList{QStringLiteral("Travail non récupéré")});
    EXPECT_TRUE(platform.messages[0].text.contains(
        QDir::toNativeSeparators(lesson::RecoveryCopy::setAsidePath(copy))));
    EXPECT_TRUE(QFile::exists(lesson::RecoveryCopy::setAsidePath(copy)));
}

// A lesson through the real windows: the length exercise open, the pendulum
// released with « Définir » at 5° to the left, a duration and an answer typed,
// then the program killed. « Récupérer » at the next start gives all of it back.
TEST_F(MainWindowTest, WorkReleasedFromTheAngleWindowSurvivesAKill) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recuperation"));
    QProcess pupil;
    pupil.start(QStringLiteral(TAVORIN_RECOVERY_WINDOW_CHILD), {folder});
    ASSERT_TRUE(pupil.waitForStarted());
    ASSERT_TRUE(pupil.waitForReadyRead(30000))
        << "no copy written: " << pupil.readAllStandardError().toStdString();
    EXPECT_EQ(pupil.readAllStandardOutput().trimmed(), QByteArray("ready"));
    pupil.kill();  // SIGKILL: nothing of the program's own ending runs
    ASSERT_TRUE(pupil.waitForFinished());

    lesson::RecoveryCopy recovery(app->lesson(), folder);
    platform.answers = {ui::Answer::Yes};  // « Récupérer »
    ASSERT_TRUE(offerRecovery(recovery, platform, window));
    window->showRecoveredWork();
    EXPECT_EQ(platform.titles(), QStringList{QStringLiteral("Travail non enregistré")});

    const Lesson& lesson = app->lesson();
    EXPECT_TRUE(lesson.exercisePath().endsWith(QStringLiteral("-LONGUEUR.E10")));
    EXPECT_FALSE(lesson.exercise().aids.periodMeter) << "the exercise's aids stay off";
    EXPECT_FALSE(lesson.exercise().aids.gravityLine);
    EXPECT_NEAR(lesson.setup().pendulum().releaseAngle, windowReleaseAngle(5, false), 1e-12);
    EXPECT_TRUE(lesson.setup().pendulum().running);
    EXPECT_EQ(lesson.table().cellText(1, 1), QStringLiteral("20,13"));
    EXPECT_TRUE(lesson.table().hasUnsavedValues());
    EXPECT_TRUE(lesson.textModified());
    EXPECT_TRUE(window->findChild<QTextEdit*>(QStringLiteral("supertext"))
                    ->toPlainText()
                    .contains(QStringLiteral("Reponse 1 : T augmente avec L.")));
}
