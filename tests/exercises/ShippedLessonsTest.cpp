// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTextDocument>

#include "grapher/CurveFit.h"
#include "lesson/AutomaticSeries.h"
#include "lesson/Lesson.h"
#include "pendulum/PendulumState.h"
#include "rtf/RtfReader.h"
#include "setup/SetupReader.h"
#include "table/CellNumber.h"

namespace {

QString shipped(const char* name) {
    return QCoreApplication::applicationDirPath() + QDir::separator() + QLatin1String(name);
}

}  // namespace

// The energy lesson's corrected table is what a pupil records from its
// starting set-up: γ = 0,20 s⁻¹, let go at 20°, the energies every 0,10 s
// until the table is full. Its Em(t) gives b ≈ −γ in the modelling window.
TEST(EnergyLesson, TheCorrectedTableIsThePupilsRecording) {
    Lesson corrected;
    ASSERT_EQ(setup::loadSetupFile(shipped("energie-correction.P07"), corrected.setup(),
                                   corrected.table()),
              setup::LoadOutcome::Applied);
    Lesson pupil;
    ASSERT_EQ(setup::loadSetupFile(shipped("energie-depart.P07"), pupil.setup(), pupil.table()),
              setup::LoadOutcome::Applied);
    pupil.setFriction(0.2);
    pupil.setup().releaseAt(20 / pendulum::kDegreesPerRadian);
    lesson::EnergyRecording recording(pupil);
    ASSERT_TRUE(recording.start({0.1, 0, 1, 2, 3}));
    for (int i = 0; i < 1000 && recording.active(); ++i)
        pupil.tick();
    ASSERT_EQ(recording.rowsWritten(), 100);

    const ValueTable& table = corrected.table();
    for (int row = 0; row <= 100; ++row)
        for (int column = 0; column < 4; ++column)
            ASSERT_EQ(table.cellText(row, column), pupil.table().cellText(row, column))
                << "C" << column + 1 << "." << row;
    EXPECT_EQ(table.cellText(100, 0), QStringLiteral("9,90"));
    std::vector<double> t, em;
    for (int row = 1; row <= 100; ++row) {
        t.push_back(*parseCellNumber(table.cellText(row, 0)));
        em.push_back(*parseCellNumber(table.cellText(row, 3)));
    }
    const grapher::FitOutcome fit = grapher::fitModel(grapher::Model::Exponential, t, em);
    ASSERT_TRUE(fit.fit);
    EXPECT_NEAR(fit.fit->parameters[1], -0.2, 0.01);
}

// The report that ends a statement asks for a hypothesis only where the lesson
// has one to test.
TEST(ShippedStatements, TheReportAsksForAHypothesisOnlyWhereTheLessonHasOne) {
    struct Case {
        const char* statement;
        bool hypothesis;
    };
    const Case cases[] = {{"energie-enonce.rtf", false},
                          {"monte-carlo-enonce.rtf", false},
                          {"reaction-enonce.rtf", false},
                          {"longueur-enonce.rtf", true},
                          {"masse-enonce.rtf", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        QTextDocument document;
        ASSERT_EQ(readRtfFile(shipped(c.statement), document), RtfReadStatus::Ok);
        const QString text = document.toPlainText();
        EXPECT_TRUE(text.contains(QStringLiteral("Protocole")));
        EXPECT_EQ(text.contains(QStringLiteral("Hypothèse")), c.hypothesis);
    }
}
