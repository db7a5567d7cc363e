// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>
#include <functional>
#include <utility>

#include "lesson/Lesson.h"
#include "pendulum/PendulumState.h"
#include "pendulum/Planet.h"

namespace {

// A pendulum of 1.50 m swinging on Terre from 10 degrees, the stopwatch running.
struct SwingingLesson : ::testing::Test {
    void SetUp() override {
        lesson.setup().changePlace(0);
        lesson.setup().changeLength(150);
        ASSERT_TRUE(lesson.setup().releaseAt(10 / pendulum::kDegreesPerRadian));
        lesson.toggleStopwatch();
    }
    Lesson lesson;
};

TEST_F(SwingingLesson, TheClockIsPreciseAndWaitsToBeStarted) {
    EXPECT_EQ(lesson.clock().timerType(), Qt::PreciseTimer);
    EXPECT_EQ(lesson.clock().interval(), 60);
    EXPECT_FALSE(lesson.clock().isActive()) << "time passes only once the window starts it";
    lesson.startClock();
    EXPECT_TRUE(lesson.clock().isActive());
}

// The stopwatch is read before the pendulum moves, and the period meter after:
// the meter measures the swing the same tick has made.
TEST_F(SwingingLesson, ATickRunsTheStopwatchThenThePendulumThenTheMeter) {
    QStringList order;
    double angleSeenByStopwatch = 0;
    QObject::connect(&lesson, &Lesson::stopwatchTicked, [&] {
        order << QStringLiteral("stopwatch");
        angleSeenByStopwatch = lesson.setup().pendulum().angle;
    });
    QObject::connect(&lesson.setup(), &PendulumSetup::moved,
                     [&] { order << QStringLiteral("pendulum"); });
    QObject::connect(&lesson, &Lesson::ticked, [&] { order << QStringLiteral("ticked"); });
    const double before = lesson.setup().pendulum().angle;
    lesson.tick();
    EXPECT_EQ(order, QStringList({"stopwatch", "pendulum", "ticked"}));
    EXPECT_EQ(angleSeenByStopwatch, before);
    EXPECT_NE(lesson.setup().pendulum().angle, before);
}

// Simulated time: each tick is 60 ms of the stopwatch and of the pendulum, so
// the meter finds the pendulum's own period, 4 sqrt(L / g) K(sin(theta0 / 2)).
TEST_F(SwingingLesson, TicksAreSimulatedTimeForTheStopwatchAndTheMeter) {
    const double theta0 = std::abs(lesson.setup().pendulum().releaseAngle);
    const double exact = 4 * std::sqrt(1.5 / 9.8) * std::comp_ellint_1(std::sin(theta0 / 2));
    for (int i = 0; i < 250; ++i)
        lesson.tick();
    EXPECT_EQ(lesson.stopwatch().elapsedMs, 250 * 60);
    ASSERT_TRUE(lesson.periodMeter().lastPeriod().has_value());
    EXPECT_NEAR(*lesson.periodMeter().lastPeriod(), exact, 0.0005);
    EXPECT_GE(lesson.periodMeter().periodCount(), 5);

    // A new release is a new measurement, and a stopped stopwatch keeps its time.
    lesson.stopStopwatch();
    ASSERT_TRUE(lesson.setup().releaseAt(20 / pendulum::kDegreesPerRadian));
    EXPECT_EQ(lesson.periodMeter().periodCount(), 0);
    EXPECT_FALSE(lesson.periodMeter().lastPeriod().has_value());
    lesson.tick();
    EXPECT_EQ(lesson.stopwatch().elapsedMs, 250 * 60);
    lesson.resetStopwatch();
    EXPECT_EQ(lesson.stopwatch().elapsedMs, 0);
}

// Observers of the lesson (the laboratory window, the panels) hear of every
// change of the set-up and of the table, whoever made it.
TEST(Lesson, SaysWhenTheSetupOrTheTableChanged) {
    Lesson lesson;
    QSignalSpy setup(&lesson, &Lesson::setupChanged);
    QSignalSpy table(&lesson, &Lesson::tableChanged);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"place", [&] { lesson.setup().changePlace(1); }},
        {"mass", [&] { lesson.setup().changeMass(4); }},
        {"length", [&] { lesson.setup().changeLength(120); }},
        {"mast", [&] { lesson.setup().changeMast(true); }},
        {"release", [&] { lesson.setup().releaseAt(0.3); }},
        {"stop", [&] { lesson.setup().stop(); }},
    };
    for (const auto& [name, change] : changes) {
        setup.clear();
        change();
        EXPECT_GE(setup.count(), 1) << name;
    }
    EXPECT_EQ(table.count(), 0);
    lesson.table().setCellText(1, 0, QStringLiteral("1,5"));
    EXPECT_GE(table.count(), 1);
}

void typeInto(Lesson& lesson, const QString& text) {
    QTextCursor cursor(&lesson.text());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    lesson.noteTextEdited();
}

// Only the work done on an open exercise is worth a question before it is lost.
TEST(Lesson, AnExerciseOpenedAndClosed) {
    Lesson lesson;
    QSignalSpy changed(&lesson, &Lesson::exerciseChanged);
    typeInto(lesson, QStringLiteral("Présentation"));
    EXPECT_FALSE(lesson.textModified()) << "no exercise is open";

    const QString path = QStringLiteral("/cours/pendule.E10");
    lesson.exercise().exerciseHasCorrection = true;
    lesson.setExercisePath(path);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(lesson.exercisePath(), path);
    typeInto(lesson, QStringLiteral("T = 2,46 s"));
    EXPECT_TRUE(lesson.textModified());
    EXPECT_TRUE(lesson.exercise().exerciseHasCorrection);

    lesson.setExercisePath(QString());
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(lesson.exercisePath().isEmpty());
    EXPECT_FALSE(lesson.textModified());
    EXPECT_FALSE(lesson.exercise().exerciseHasCorrection);
    typeInto(lesson, QStringLiteral("…"));
    EXPECT_FALSE(lesson.textModified());
}

TEST(Lesson, ThePupilsTextSavedAndReopened) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("réponse.rtf"));
    Lesson lesson;
    lesson.setExercisePath(QStringLiteral("/cours/pendule.E10"));
    typeInto(lesson, QStringLiteral("Période mesurée\u00A0: "));
    QTextCursor cursor(&lesson.text());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("2,46\u00A0s"), bold);
    lesson.noteTextEdited();

    // A save that fails keeps the change: it is saved nowhere.
    EXPECT_FALSE(lesson.saveText(dir.filePath(QStringLiteral("absent/réponse.rtf"))));
    EXPECT_TRUE(lesson.textModified());
    ASSERT_TRUE(lesson.saveText(file));
    EXPECT_FALSE(lesson.textModified());

    Lesson next;
    next.setExercisePath(QStringLiteral("Texte: ") + file);
    typeInto(next, QStringLiteral("brouillon"));
    ASSERT_TRUE(next.textModified());
    // A file that cannot be read changes neither the text nor its flag.
    EXPECT_EQ(next.openText(dir.filePath(QStringLiteral("absent.rtf"))).status,
              lesson::TextReadStatus::CannotRead);
    EXPECT_EQ(next.text().toPlainText(), QStringLiteral("brouillon"));
    EXPECT_TRUE(next.textModified());

    EXPECT_EQ(next.openText(file).status, lesson::TextReadStatus::Ok);
    EXPECT_FALSE(next.textModified());
    EXPECT_EQ(next.text().toPlainText(), lesson.text().toPlainText());
    const QTextCursor found = next.text().find(QStringLiteral("2,46"));
    ASSERT_FALSE(found.isNull());
    EXPECT_EQ(found.charFormat().fontWeight(), QFont::Bold);
}

}  // namespace

// The modelling window and the report work g out from the slope only where the
// pupil is not the one to find it: not when the exercise turns the line off,
// nor on Planète X; the window says which.
TEST(Lesson, TheGravityLineIsLeftToThePupilOnPlanetX) {
    using grapher::GravityLine;
    struct Case {
        const char* name;
        bool aid;
        int place;
        GravityLine line;
    } cases[] = {
        {"Terre", true, 0, GravityLine::Shown},
        {"Mars", true, 2, GravityLine::Shown},
        {"turned off by the exercise", false, 0, GravityLine::TurnedOffForExercise},
        {"Planète X", true, kPlanetXIndex, GravityLine::UnknownPlanet},
        {"both", false, kPlanetXIndex, GravityLine::TurnedOffForExercise},
    };
    for (const Case& c : cases) {
        Lesson lesson;
        lesson.exercise().aids.gravityLine = c.aid;
        lesson.setup().changePlace(c.place);
        EXPECT_EQ(lesson.gravityLine(), c.line) << c.name;
        EXPECT_EQ(lesson.gravityLineShown(), c.line == GravityLine::Shown) << c.name;
    }
}
