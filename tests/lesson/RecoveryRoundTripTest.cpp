// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery copy against lessons as pupils leave them: whatever state a
// lesson is in when its copy is written, reading the copy back gives the same
// lesson. The states are drawn at random from a printed seed, each as a pupil
// reaches it (a release from the angle window or a drag, the laboratory's
// speed, pause, friction and second pendulum, every place and Planète X code,
// formats, formulas, long texts with « ℓ », « π », « ² », an exercise with
// aids turned off).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <random>

#include "lesson/Lesson.h"
#include "lesson/RecoveryCopy.h"
#include "pendulum/PicturePlacement.h"
#include "pendulum/Planet.h"
#include "pendulum/SphereDrag.h"
#include "table/CellNumber.h"

using lesson::RecoveryCopy;

namespace {

class LessonMaker {
  public:
    explicit LessonMaker(std::uint32_t seed) : random_(seed) {}

    void make(Lesson& lesson) {
        PendulumSetup& setup = lesson.setup();
        setup.changeMast(chance(2));
        const int place = pick(0, kPlanetXIndex);
        if (place == kPlanetXIndex)
            setup.changePlanetCode(pick(0, kMaxPlanetCode));
        setup.changePlace(place);
        setup.changeMass(pick(PendulumSetup::kMinMass, PendulumSetup::kMaxMass));
        setup.changeLength(pick(PendulumSetup::kMinLengthCm, setup.maxLengthCm()));
        release(lesson);
        typeTable(lesson.table());
        if (chance(2))
            openExercise(lesson);
        if (chance(3))
            lesson.setPupils(
                {QStringLiteral("Léa Martin, Hugo Bernard"), QStringLiteral("1re G3")});
    }

  private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool chance(int oneIn) { return pick(1, oneIn) == 1; }

    // Released as a pupil does it, then left swinging, stopped, paused or slowed.
    void release(Lesson& lesson) {
        PendulumSetup& setup = lesson.setup();
        switch (pick(0, 3)) {
            case 0:  // never released
                break;
            case 1:  // « Définir », on either side, from 1° to 180°
            {
                const int degrees = pick(1, 180);
                setup.releaseAt(windowReleaseAngle(degrees == 180 ? 179.99 : degrees, chance(2)));
                break;
            }
            case 2: {  // the sphere dragged to an angle from 0° to 180° either side
                const double angle =
                    std::uniform_real_distribution<double>(-pendulum::kPi, pendulum::kPi)(random_);
                const int16_t pivotY = pendulum::pivotY(setup.tallMast());
                const int length = setup.lengthCm();
                setup.dragRodTo(
                    draggedAngle({float(pendulum::kPivotX + length * std::sin(angle)),
                                  float(pivotY + length * std::cos(angle)), pivotY, length}));
                setup.release();
                break;
            }
            default:  // the laboratory's own release, either side
                setup.releaseAt(pick(-180, 180) / pendulum::kDegreesPerRadian);
                break;
        }
        if (chance(2))
            lesson.setFriction(pick(1, 50) / 100.0);
        if (chance(2))
            lesson.secondPendulum().setEnabled(true);
        lesson.setSpeedDivisor(std::array{1, 2, 4, 10}[size_t(pick(0, 3))]);
        for (int tick = pick(0, 40); tick > 0; --tick)
            lesson.tick();
        if (chance(3))
            lesson.setPaused(true);
        if (chance(4))
            setup.stop();
    }

    QString cellText() {
        static const std::array<QString, 7> texts = {
            QStringLiteral("0,500"), QStringLiteral("14,22"),   QStringLiteral("-3,5E-02"),
            QStringLiteral("ℓ (m)"), QStringLiteral("T² (s²)"), QStringLiteral("2π√(ℓ/g)"),
            QStringLiteral("1")};
        if (chance(20))
            return QString(pick(126, 300), QChar(u'ℓ'));
        return texts[size_t(pick(0, int(texts.size()) - 1))];
    }

    // The formulas first, then the values typed in the other columns, which
    // the computed columns follow, and titles over any column.
    void typeTable(ValueTable& table) {
        static const std::array<QString, 4> formulas = {
            QStringLiteral("C2/10"), QStringLiteral("C3^2"), QStringLiteral("4*π^2*C1/C4"),
            QStringLiteral("sin(C1)")};
        static const std::array<QString, 6> formats = {table::kFreeFormat,
                                                       table::kTwoDecimals,
                                                       table::kThreeDecimals,
                                                       table::kFullPrecision,
                                                       table::kScientificThreeFigures,
                                                       table::kScientificFourFigures};
        table.setRowCount(pick(ValueTable::kMinRowCount, ValueTable::kMaxRowCount));
        for (int column = 2; column < ValueTable::kColumnCount; ++column) {
            if (chance(2))
                table.setFormula(column, formulas[size_t(pick(0, 3))], {chance(2), chance(2)});
        }
        for (int row = 0; row < table.rowCount(); ++row) {
            for (int column = 0; column < ValueTable::kColumnCount; ++column) {
                if (chance(3) && (row == 0 || table.formula(column).isEmpty()))
                    table.setCellText(row, column, cellText());
            }
        }
        table.setNumberFormat(formats[size_t(pick(0, 5))]);
        for (int column = 0; column < ValueTable::kColumnCount; ++column) {
            if (chance(3))
                table.setColumnFormat(column, formats[size_t(pick(1, 5))]);
        }
    }

    void openExercise(Lesson& lesson) {
        ExerciseState& exercise = lesson.exercise();
        exercise.exerciseDirectory = QStringLiteral("/cours/");
        exercise.aids = {chance(2), chance(2), chance(2), chance(2)};
        lesson.setExercisePath(QStringLiteral("/cours/07-LONGUEUR.E10"));
        exercise.exerciseHasCorrection = chance(2);
        QTextCursor(&lesson.text())
            .insertText(QStringLiteral("Réponse : T = 2π√(ℓ/g), T² ∝ ℓ ; ") +
                        QString(pick(0, 200), QChar(u'π')));
        lesson.setTextModified(true);
        // The correction shows its own pendulum; the pupil's waits to come back.
        if (chance(3))
            exercise.setupBeforeCorrection =
                SetupValues{chance(2),
                            pick(0, kPlanetXIndex),
                            pick(0, kMaxPlanetCode),
                            pick(PendulumSetup::kMinMass, PendulumSetup::kMaxMass),
                            pick(PendulumSetup::kMinLengthCm, PendulumSetup::kShortMastMaxCm),
                            windowReleaseAngle(pick(1, 179), chance(2))};
    }

    std::mt19937 random_;
};

// Every difference between two lessons that a pupil would see, by name.
void expectSameLesson(const Lesson& read, const Lesson& written) {
    const PendulumSetup& r = read.setup();
    const PendulumSetup& w = written.setup();
    EXPECT_EQ(r.tallMast(), w.tallMast());
    EXPECT_EQ(r.placeIndex(), w.placeIndex());
    if (w.placeIndex() == kPlanetXIndex) {
        EXPECT_EQ(r.planetCode(), w.planetCode());
    }
    EXPECT_EQ(r.pendulum().gravity, w.pendulum().gravity);
    EXPECT_EQ(r.massPosition(), w.massPosition());
    EXPECT_EQ(r.lengthCm(), w.lengthCm());
    EXPECT_EQ(r.pendulum().releaseAngle, w.pendulum().releaseAngle);
    EXPECT_EQ(r.pendulum().running, w.pendulum().running) << "swinging or at rest";

    const ValueTable& rt = read.table();
    const ValueTable& wt = written.table();
    ASSERT_EQ(rt.rowCount(), wt.rowCount());
    for (int row = 0; row < wt.rowCount(); ++row) {
        for (int column = 0; column < ValueTable::kColumnCount; ++column)
            EXPECT_EQ(rt.cellText(row, column), wt.cellText(row, column))
                << "cell " << row << ", " << column;
    }
    for (int column = 0; column < ValueTable::kColumnCount; ++column) {
        EXPECT_EQ(rt.formula(column), wt.formula(column)) << "column " << column;
        EXPECT_EQ(rt.formulaOptions(column), wt.formulaOptions(column)) << "column " << column;
        EXPECT_EQ(rt.columnFormat(column), wt.columnFormat(column)) << "column " << column;
    }
    EXPECT_EQ(rt.numberFormat(), wt.numberFormat());

    EXPECT_EQ(read.exercisePath(), written.exercisePath());
    EXPECT_EQ(read.exercise().exerciseDirectory, written.exercise().exerciseDirectory);
    EXPECT_EQ(read.exercise().exerciseHasCorrection, written.exercise().exerciseHasCorrection);
    EXPECT_EQ(read.exercise().aids, written.exercise().aids);
    const std::optional<SetupValues>& aside = written.exercise().setupBeforeCorrection;
    ASSERT_EQ(read.exercise().setupBeforeCorrection.has_value(), aside.has_value());
    if (aside) {
        const SetupValues& r = *read.exercise().setupBeforeCorrection;
        EXPECT_EQ(std::tie(r.tallMast, r.placeIndex, r.planetCode, r.massPosition, r.lengthCm,
                           r.releaseAngle),
                  std::tie(aside->tallMast, aside->placeIndex, aside->planetCode,
                           aside->massPosition, aside->lengthCm, aside->releaseAngle));
    }
    EXPECT_EQ(read.textModified(), written.textModified());
    if (!written.exercisePath().isEmpty()) {
        EXPECT_EQ(read.text().toPlainText(), written.text().toPlainText());
    }
    EXPECT_EQ(read.pupils(), written.pupils());
}

}  // namespace

TEST(RecoveryRoundTrip, EveryLessonAPupilCanLeaveComesBackTheSame) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recuperation"));
    const std::uint32_t first = std::random_device{}();
    for (std::uint32_t seed = first; seed < first + 100; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Lesson written;
        RecoveryCopy writer(written, folder);
        LessonMaker(seed).make(written);
        ASSERT_TRUE(writer.writeNow());
        ASSERT_TRUE(RecoveryCopy::writtenAt(writer.path()).has_value())
            << "a copy the program wrote is always read back";

        // As a killed program leaves it: the copy under a lock nobody holds.
        const QString left = QDir(folder).filePath(QStringLiteral("laissee.recup"));
        ASSERT_TRUE(QFile::copy(writer.path(), left));
        Lesson read;
        RecoveryCopy reader(read, folder);
        ASSERT_EQ(reader.restore(left), RecoveryCopy::Restore::Restored);
        expectSameLesson(read, written);
        if (HasFailure())
            return;  // one seed's faults are enough to read
    }
}

// Thirty programs killed with nothing unsaved leave thirty locks; the next
// start takes away those that nobody holds, and keeps a running program's
// lock and the lock of a copy still to be offered.
TEST(RecoveryRoundTrip, LocksOfKilledProgramsGoAtTheNextStart) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recuperation"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // A killed program's lock: as this machine writes one, with a process
    // that no longer runs.
    QByteArray contents;
    {
        QLockFile own(dir.filePath(QStringLiteral("modele.lock")));
        ASSERT_TRUE(own.tryLock(0));
        QFile written(dir.filePath(QStringLiteral("modele.lock")));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        contents = written.readAll();
        contents = "999999999" + contents.mid(contents.indexOf('\n'));
    }
    const auto abandonedLock = [&](const QString& name) {
        QFile lock(QDir(folder).filePath(name + QStringLiteral(".lock")));
        EXPECT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(contents);
    };
    for (int i = 0; i < 30; ++i)
        abandonedLock(QStringLiteral("tue-%1").arg(i));
    {
        Lesson lost;
        RecoveryCopy left(lost, folder);
        lost.table().setCellText(1, 0, QStringLiteral("0,75"));
        ASSERT_TRUE(left.writeNow());
        ASSERT_TRUE(
            QFile::copy(left.path(), QDir(folder).filePath(QStringLiteral("avec-copie.recup"))));
    }
    abandonedLock(QStringLiteral("avec-copie"));
    Lesson running;
    RecoveryCopy other(running, folder);

    Lesson lesson;
    RecoveryCopy recovery(lesson, folder);
    const QStringList locks = QDir(folder).entryList({QStringLiteral("*.lock")}, QDir::Files);
    EXPECT_EQ(locks.size(), 3) << locks.join(u' ').toStdString();
    EXPECT_TRUE(locks.contains(QStringLiteral("avec-copie.lock")));
    EXPECT_EQ(recovery.abandonedCopies().size(), 1u);
}
