// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "exercises/ExerciseFile.h"
#include "exercises/PeriodTiming.h"
#include "files/RecordFile.h"
#include "pendulum/PendulumState.h"

using namespace exercises;

namespace {

// Builds one record per string with RecordWriter, giving preview input without writing a file.
QByteArray records(const QStringList& texts) {
    files::RecordWriter writer;
    for (const QString& text : texts)
        writer.append(text);
    return writer.bytes();
}

// Taken by value, so the buffer reads a copy that lives for the whole call.
ExercisePreview preview(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return readPreview(buffer);
}

TEST(ExerciseFile, WrittenFileReadsBackWithNamesKeptAsStored) {
    QTemporaryDir dir;
    ExerciseFile exercise;
    // The leading and trailing spaces in these names must survive the round trip unchanged.
    exercise.statement = QStringLiteral(" énoncé.rtf");
    exercise.setupFile = QStringLiteral("départ.P07 ");
    exercise.correction = QStringLiteral("corrigé.rtf");
    exercise.correctionSetupFile = QStringLiteral("corrigé.P07");
    exercise.difficulty = QStringLiteral(" 2");
    exercise.topics = {QStringLiteral("Période, "), QStringLiteral("longueur")};
    exercise.title = QStringLiteral("  Le pendule qui bat la seconde ");
    const QString path = dir.filePath(QStringLiteral("A.E10"));
    ASSERT_TRUE(writeExerciseFile(path, exercise));
    // Eleven records of 128 bytes each.
    EXPECT_EQ(QFileInfo(path).size(), 11 * 128);

    const auto statement = readStatementNames(path);
    ASSERT_TRUE(statement);
    EXPECT_EQ(statement->text, exercise.statement);
    EXPECT_EQ(statement->setupFile, exercise.setupFile);
    const auto correction = readCorrectionNames(path);
    ASSERT_TRUE(correction);
    EXPECT_EQ(correction->text, exercise.correction);
    EXPECT_EQ(correction->setupFile, exercise.correctionSetupFile);

    const ExercisePreview shown = readPreviewFile(path);
    EXPECT_TRUE(shown.complete);
    // Corrected, because the correction names are filled in.
    EXPECT_EQ(shown.corrected, true);
    EXPECT_EQ(shown.litMarks, 2);
    EXPECT_EQ(shown.topics, QStringLiteral("Période, longueur"));
    // The preview trims the title and joins the topic records.
    EXPECT_EQ(shown.title, QStringLiteral("Le pendule qui bat la seconde"));
}

TEST(ExerciseFile, TextThatNoRecordCanHoldIsNotWritten) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("A.E10"));
    ExerciseFile exercise;
    // 127 characters do not fit in a 128-byte record.
    exercise.title = QString(127, u'x');
    EXPECT_FALSE(writeExerciseFile(path, exercise));
    // A character the record's text cannot hold is refused as well.
    exercise.title = QStringLiteral("Ω");
    EXPECT_FALSE(writeExerciseFile(path, exercise));
    // A refused write leaves no file behind.
    EXPECT_FALSE(QFile::exists(path));
}

TEST(ExerciseFile, PreviewOfRecords) {
    struct Case {
        const char* name;
        QStringList records;
        bool corrected;
        int marks;
        QString topics;
    };
    // A record of one blank counts as empty. Either correction record makes the exercise
    // corrected. The difficulty "1.5" gives 2 marks, "7" is held to 3, and "facile" gives 0. Topic
    // records are trimmed, blanks are skipped, and the rest are joined with ", ". The sixth
    // record, "ignoré", is not a topic.
    const Case cases[] = {
        {"nothing corrected", {"e.rtf", "", " ", "", "1"}, false, 1, ""},
        {"only a correction set-up counts", {"e.rtf", "", "", "c.P07", "3"}, true, 3, ""},
        {"difficulty that is no number", {"e", "", "c.rtf", "", "facile"}, true, 0, ""},
        {"difficulty above three", {"e", "", "", "", "7"}, false, 3, ""},
        {"difficulty between marks", {"e", "", "", "", "1.5"}, false, 2, ""},
        {"blank topics add nothing",
         {"e", "", "", "", "0", "ignoré", "Période,", "  ", " longueur", ""},
         false,
         0,
         "Période, longueur"},
        {"short file: records beyond its end are blank", {"e"}, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ExercisePreview p = preview(records(c.records));
        EXPECT_TRUE(p.complete);
        EXPECT_EQ(p.corrected, c.corrected);
        EXPECT_EQ(p.litMarks, c.marks);
        EXPECT_EQ(p.topics, c.topics);
    }
}

TEST(ExerciseFile, DamagedRecordStopsThePreviewKeepingWhatWasRead) {
    QByteArray bytes = records({"e", "", "c.rtf", "", "2", "", "Période, ", "x", "", "", "Titre"});
    // The first byte of record 9 holds its length. 200 cannot fit in 128 bytes, so reading stops
    // there: records 7 and 8 give the topics, and the title in record 11 is never reached.
    bytes[8 * 128] = char(200);  // record 9 claims 200 bytes
    const ExercisePreview p = preview(bytes);
    EXPECT_FALSE(p.complete);
    EXPECT_EQ(p.corrected, true);
    EXPECT_EQ(p.litMarks, 2);
    EXPECT_EQ(p.topics, QStringLiteral("Période, x"));
    EXPECT_TRUE(p.title.isEmpty());

    // For a missing file, `corrected` has no value, which tells "no file" apart from "not
    // corrected".
    const ExercisePreview missing = readPreviewFile(QStringLiteral("/nonexistent/A.E10"));
    EXPECT_FALSE(missing.complete);
    EXPECT_FALSE(missing.corrected.has_value());
    EXPECT_FALSE(readStatementNames(QStringLiteral("/nonexistent/A.E10")));
}

TEST(PeriodTiming, SmallSwingsGiveTheTextbookPeriodOnTheStopwatchSteps) {
    struct Case {
        const char* name;
        int16_t lengthCm;
        float gravity;
    };
    const Case cases[] = {
        {"one metre on Earth", 100, 9.8f},
        {"short on Earth", 20, 9.8f},
        {"long on the Moon", 380, 1.62f},
        {"half a metre on Mars", 50, 3.71f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The angle is given in radians: 2 degrees.
        const auto ms = timeTenPeriodsMs(c.lengthCm, c.gravity, 2 / pendulum::kDegreesPerRadian);
        ASSERT_TRUE(ms);
        // The time is counted in whole timer ticks.
        EXPECT_EQ(*ms % pendulum::kTimerIntervalMs, 0);
        // Ten periods of 2π√(L/g), with L converted from cm to m. For 100 cm at 9.8, T ≈ 2.007 s
        // and ten periods ≈ 20.07 s.
        const double expected = 10 * 2 * M_PI * std::sqrt(c.lengthCm / 100.0 / c.gravity);
        EXPECT_NEAR(*ms / 1000.0, expected, 0.061);
    }
}

TEST(PeriodTiming, WideSwingsTakeLongerOnEitherSide) {
    const double wide = 90 / pendulum::kDegreesPerRadian;
    const auto right = timeTenPeriodsMs(100, 9.8f, wide);
    const auto left = timeTenPeriodsMs(100, 9.8f, -wide);
    const auto small = timeTenPeriodsMs(100, 9.8f, 5 / pendulum::kDegreesPerRadian);
    ASSERT_TRUE(right && left && small);
    // Mirror swings take the same time.
    EXPECT_EQ(*right, *left);
    // The exact period at 90 degrees is 1.18 times the small-swing one.
    EXPECT_NEAR(double(*right) / *small, 1.18, 0.01);
    // A pendulum released at zero angle does not swing, so there is no time to give.
    EXPECT_FALSE(timeTenPeriodsMs(100, 9.8f, 0));
}

}  // namespace
