// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QString>

#include "lesson/AutomaticSeries.h"
#include "lesson/Lesson.h"
#include "pendulum/PendulumState.h"
#include "table/AidColumns.h"
#include "table/CellNumber.h"

namespace {

// The length exercise's table: L given in C1, ten periods timed into C2,
// T and T² computed by the pupil in C3 and C4; three decimals.
void lengthExercise(ValueTable& t) {
    t.setNumberFormat(table::kThreeDecimals);
    t.setCellText(0, 0, QStringLiteral("L (m)"));
    t.setCellText(0, 1, QStringLiteral("10 T (s)"));
    t.setCellText(0, 2, QStringLiteral("T (s)"));
    t.setCellText(0, 3, QStringLiteral("T² (s²)"));
    const QString lengths[] = {QStringLiteral("0,2"), QStringLiteral("0,4"), QStringLiteral("0,6")};
    for (int row = 1; row <= 3; ++row)
        t.setCellText(row, 0, lengths[row - 1]);
}

void runToTheEnd(Lesson& lesson, const lesson::LengthSeries& run) {
    for (int i = 0; i < 20000 && run.active(); ++i)
        lesson.tick();
}

}  // namespace

// In the length exercise the series finds T's column by its title, puts each
// period on the row of its length in the table's format, adds the lengths the
// table lacked after its rows, and the pupil's T² follows.
TEST(AidSeries, ALengthSeriesCompletesTheExercisesRowsInItsColumns) {
    Lesson lesson;
    lengthExercise(lesson.table());
    lesson.table().setFormula(3, QStringLiteral("C3 ^ 2"));
    const auto places = lesson.aidColumns().place(
        lesson.table(), {table::AidQuantity::Length, table::AidQuantity::Period});
    ASSERT_EQ(places[0].column, 0);
    ASSERT_EQ(places[1].column, 2) << "never the 10 T column";
    lesson::LengthSeries run(lesson);
    ASSERT_TRUE(run.start({40, 80, 20, 5, places[0].column, places[1].column}));
    runToTheEnd(lesson, run);
    ASSERT_EQ(run.done(), 3);
    const ValueTable& t = lesson.table();
    EXPECT_TRUE(t.cellText(1, 2).isEmpty()) << "0,2 m was not measured";
    for (int row : {2, 3, 4}) {
        const QString period = t.cellText(row, 2);
        EXPECT_EQ(period.size(), 5) << "three decimals: " << period.toStdString();
        EXPECT_TRUE(t.cellText(row, 1).isEmpty()) << "row " << row;
        const double T = double(*parseCellNumber(period));
        EXPECT_NEAR(double(*parseCellNumber(t.cellText(row, 3))), T* T, 0.0005) << "row " << row;
    }
    EXPECT_EQ(t.cellText(4, 0), QStringLiteral("0,800"));
    EXPECT_EQ(t.cellText(0, 2), QStringLiteral("T (s)"));
}

// Free format: the period has four significant figures, not fifteen.
TEST(AidSeries, ALengthSeriesWritesTheFiguresTheMeterHas) {
    Lesson lesson;
    lesson::LengthSeries run(lesson);
    ASSERT_TRUE(run.start({20, 120, 100, 5, 0, 1}));
    runToTheEnd(lesson, run);
    ASSERT_EQ(run.done(), 2);
    EXPECT_EQ(lesson.table().cellText(1, 0), QStringLiteral("0,2"));
    for (int row : {1, 2}) {
        QString digits = lesson.table().cellText(row, 1);
        digits.remove(u',');
        while (digits.startsWith(u'0'))
            digits.remove(0, 1);
        EXPECT_LE(digits.size(), 4) << lesson.table().cellText(row, 1).toStdString();
    }
}

// A recording goes after the rows the table holds, down to its last row.
TEST(AidSeries, ARecordingWritesAfterTheLastFilledRow) {
    Lesson lesson;
    lesson.table().setRowCount(41);
    lesson.table().setCellText(40, 4, QStringLiteral("7"));
    lesson.setup().releaseAt(10 / pendulum::kDegreesPerRadian);
    lesson::AngleRecording recording(lesson);
    ASSERT_TRUE(recording.start({0.1, 0, 1, 2}));
    EXPECT_EQ(recording.capacity(), 60);
    for (int i = 0; i < 2000 && recording.active(); ++i)
        lesson.tick();
    EXPECT_EQ(recording.rowsWritten(), 60);
    EXPECT_TRUE(lesson.table().cellText(40, 0).isEmpty());
    EXPECT_EQ(lesson.table().cellText(41, 0), QStringLiteral("0"));
    EXPECT_EQ(lesson.table().cellText(100, 0), QStringLiteral("5,9"));
    EXPECT_EQ(lesson.table().cellText(41, 1), QStringLiteral("10"));

    lesson::AngleRecording another(lesson);
    EXPECT_FALSE(another.start({0.1, 0, 1, 2})) << "no row left";
}
