// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cmath>
#include <functional>
#include <vector>

#include "lesson/Lesson.h"
#include "pendulum/PendulumState.h"
#include "table/ColumnStatistics.h"

namespace {

// A lesson whose pendulum of 1,50 m swings on Terre from 10 degrees. The test
// finds the passages of the vertical itself, from the angles before and after
// each tick (near the vertical the swing is straight to a small fraction of a
// millisecond), and presses the stopwatch as a pupil would, lateMs after them.
struct TimedLesson {
    TimedLesson() {
        lesson.setup().changePlace(0);
        lesson.setup().changeLength(150);
        lesson.setup().releaseAt(10 / pendulum::kDegreesPerRadian);
    }
    // Ticks until the next passage; its moment in simulated milliseconds.
    double nextPassage() {
        for (;;) {
            const double before = lesson.setup().pendulum().angle;
            lesson.tick();
            const double after = lesson.setup().pendulum().angle;
            if ((before < 0) != (after < 0)) {
                const double end = double(lesson.simulatedMs());
                return end - 60 + 60 * before / (before - after);
            }
        }
    }
    // The pupil's press at atMs, between the ticks around it.
    void pressAt(double atMs) {
        while (double(lesson.simulatedMs()) + 60 <= atMs)
            lesson.tick();
        lesson.pressStopwatch(atMs - double(lesson.simulatedMs()));
    }
    Lesson lesson;
};

TEST(LessonHandTiming, APupil80MsLateEveryTimeHasABiasOf80AndNoSpread) {
    TimedLesson t;
    QSignalSpy changed(&t.lesson, &Lesson::handTimingChanged);
    // Marche on a passage, Arrêt one period later (two passages on), four times.
    for (int timing = 0; timing < 4; ++timing) {
        t.pressAt(t.nextPassage() + 80);
        EXPECT_TRUE(t.lesson.stopwatch().running);
        t.nextPassage();
        t.pressAt(t.nextPassage() + 80);
        EXPECT_FALSE(t.lesson.stopwatch().running);
    }
    t.nextPassage();
    const auto s = table::describe(t.lesson.handTiming().delaysMs());
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->count, 8);
    EXPECT_NEAR(s->mean, 80, 0.5);
    EXPECT_LT(s->standardDeviation, 0.5);
    EXPECT_EQ(changed.count(), 8);

    // « Effacer » empties the list, and says so.
    t.lesson.clearHandTiming();
    EXPECT_TRUE(t.lesson.handTiming().delaysMs().empty());
    EXPECT_EQ(changed.count(), 9);
}

// The delays are the lesson's: the pupil resets the stopwatch before every
// timing and changes the length between series, and every timing adds to them.
TEST(LessonHandTiming, KeepsTheDelaysAcrossTheLessonsOtherActions) {
    struct Case {
        const char* name;
        std::function<void(Lesson&)> act;
    };
    const Case cases[] = {
        {"« Remise à zéro »", [](Lesson& l) { l.resetStopwatch(); }},
        {"a new release", [](Lesson& l) { l.setup().releaseAt(15 / pendulum::kDegreesPerRadian); }},
        {"a new length", [](Lesson& l) { l.setup().changeLength(80); }},
        {"another place", [](Lesson& l) { l.setup().changePlace(1); }},
        {"the pendulum stopped", [](Lesson& l) { l.setup().stop(); }},
    };
    for (const Case& c : cases) {
        TimedLesson t;
        t.pressAt(t.nextPassage() + 80);
        t.nextPassage();
        t.pressAt(t.nextPassage() + 80);
        c.act(t.lesson);
        for (int i = 0; i < 3; ++i)  // the stop's passage is known by then
            t.lesson.tick();
        ASSERT_EQ(t.lesson.handTiming().delaysMs().size(), 2u) << c.name;

        if (!t.lesson.setup().running())
            t.lesson.setup().releaseAt(10 / pendulum::kDegreesPerRadian);
        t.pressAt(t.nextPassage() + 60);
        t.nextPassage();
        t.pressAt(t.nextPassage() + 60);
        t.nextPassage();
        const std::vector<double> delays = t.lesson.handTiming().delaysMs();
        ASSERT_EQ(delays.size(), 4u) << c.name;
        EXPECT_NEAR(delays[0], 80, 0.5) << c.name;
        EXPECT_NEAR(delays[3], 60, 0.5) << c.name;
    }
}

// A press in the tick of a release is at the extreme of the swing: it is
// counted as left out at once, and the window hears of it.
TEST(LessonHandTiming, CountsAPressFarFromAnyPassage) {
    TimedLesson t;
    QSignalSpy changed(&t.lesson, &Lesson::handTimingChanged);
    t.lesson.pressStopwatch(0);
    EXPECT_EQ(t.lesson.handTiming().farPresses(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(t.lesson.stopwatch().running);
}

// The stopwatch still starts and stops; only the timing of the hand is left
// out where it would not be the pupil's reaction to the swing.
TEST(LessonHandTiming, RecordsNothingAtRestInSlowMotionOrInAPause) {
    struct Case {
        const char* name;
        bool atRest;
        int divisor;
        bool paused;
    };
    const Case cases[] = {
        {"pendulum at rest", true, 1, false},
        {"slow motion", false, 2, false},
        {"pause", false, 1, true},
    };
    for (const Case& c : cases) {
        TimedLesson t;
        if (c.atRest)
            t.lesson.setup().stop();
        t.lesson.setSpeedDivisor(c.divisor);
        t.lesson.setPaused(c.paused);
        for (int i = 0; i < 6; ++i) {
            t.lesson.pressStopwatch(0);
            t.lesson.stepOnce();
            for (int k = 0; k < 20; ++k)
                t.lesson.tick();
        }
        t.lesson.setPaused(false);
        t.lesson.setSpeedDivisor(1);
        for (int k = 0; k < 100; ++k)
            t.lesson.tick();
        EXPECT_FALSE(t.lesson.stopwatch().running) << c.name;
        EXPECT_TRUE(t.lesson.handTiming().delaysMs().empty()) << c.name;
    }
}

}  // namespace
