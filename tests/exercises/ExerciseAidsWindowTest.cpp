// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

#include "Controls.h"
#include "ExerciseFixture.h"
#include "app/WindowCommands.h"
#include "grapher/ModellingWindow.h"
#include "laboratory/LaboratoryWindow.h"
#include "pendulum/ParameterPanel.h"
#include "pendulum/Planet.h"
#include "table/TablePanel.h"

namespace {

// An exercise that turns off every aid; the table holds T² against L.
class ExerciseAidsTest : public ExerciseTest {
  protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        exercises::ExerciseFile exercise;
        exercise.statement = QStringLiteral("enonce.rtf");
        exercise.difficulty = QStringLiteral("1");
        exercise.aidsOff = QStringLiteral("mesure-periode, series, ligne-g, statistiques");
        ASSERT_TRUE(exercises::writeExerciseFile(path(QStringLiteral("H.E10")), exercise));
        window->show();
        app->laboratory().open();
    }
    QCheckBox* periodCheck() { return window->findChild<QCheckBox*>("periodCheck"); }
    QAction* statisticsItem() { return window->tablePanel().findChild<QAction*>("statcol"); }
    QPushButton* seriesButton(const char* name) {
        return app->laboratory().window()->findChild<QPushButton*>(QLatin1String(name));
    }
    // The modelling window's results for y = a·x on T² against L.
    QString modellingResults() {
        ValueTable& t = app->lesson().table();
        t.setCellText(0, 0, QStringLiteral("L (m)"));
        t.setCellText(0, 1, QStringLiteral("T² (s²)"));
        const char* rows[][2] = {{"0,5", "2,01"}, {"1", "4,03"}, {"1,5", "6,04"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c)
                t.setCellText(r + 1, c, QString::fromUtf8(rows[r][c]));
        QString results;
        const auto chooser = platform.onModal;
        platform.onModal = [&](QDialog& dialog) {
            if (auto* modelling = dynamic_cast<ModellingWindow*>(&dialog)) {
                control<QComboBox>(*modelling, "modelChoice")->setCurrentIndex(0);
                modelling->fitLaw();
                // Without the word joiner that keeps « N/kg » on one line.
                results = control<QLabel>(*modelling, "results")->text().remove(QChar(0x2060));
            }
        };
        app->windowCommands().showModelling();
        platform.onModal = chooser;
        return results;
    }
};

}  // namespace

// While the exercise is open its aids are greyed and say why; closing it
// gives every aid back.
TEST_F(ExerciseAidsTest, AnExerciseTurnsItsAidsOffUntilItCloses) {
    periodCheck()->setChecked(true);
    openThroughChooser(QStringLiteral("H.E10"));
    const QString tip = QStringLiteral("Désactivé pour cet exercice");
    EXPECT_FALSE(periodCheck()->isEnabled());
    EXPECT_FALSE(periodCheck()->isChecked()) << "the meter's panel and « Noter » are gone";
    EXPECT_EQ(periodCheck()->statusTip(), tip);
    EXPECT_FALSE(statisticsItem()->isEnabled());
    EXPECT_EQ(statisticsItem()->statusTip(), tip);
    for (const char* name : {"lengthSeries", "recordTheta", "recordEnergies"}) {
        EXPECT_FALSE(seriesButton(name)->isEnabled()) << name;
        EXPECT_EQ(seriesButton(name)->statusTip(), tip) << name;
    }
    // The laboratory's period lines are a period meter too.
    app->lesson().setup().releaseAt(0.1);
    for (int i = 0; i < 100; ++i)
        app->lesson().tick();
    const auto periodLine = [this] {
        return app->laboratory().window()->findChild<QLabel*>("period1")->text();
    };
    EXPECT_EQ(periodLine(),
              QStringLiteral("Période du pendule 1\u00a0: désactivée pour cet exercice"));
    const QString hidden = modellingResults();
    EXPECT_TRUE(hidden.contains(QStringLiteral("désactivé pour cet exercice")))
        << hidden.toStdString();
    EXPECT_FALSE(hidden.contains(QStringLiteral("N/kg")));

    choose("Closexo");
    EXPECT_TRUE(periodCheck()->isEnabled());
    EXPECT_TRUE(periodCheck()->statusTip().isEmpty());
    EXPECT_TRUE(statisticsItem()->isEnabled());
    for (const char* name : {"lengthSeries", "recordTheta", "recordEnergies"})
        EXPECT_TRUE(seriesButton(name)->isEnabled()) << name;
    EXPECT_TRUE(modellingResults().contains(QStringLiteral("N/kg")));
    for (int i = 0; i < 50; ++i)
        app->lesson().tick();
    EXPECT_TRUE(periodLine().contains(QStringLiteral("\u00a0s"))) << periodLine().toStdString();
}

// A lesson saved during the exercise opens again in it, with the aids the
// teacher turned off, whether the pupil takes their text back or starts from
// the statement again; the windows follow what is open, and on Planète X
// without an exercise the modelling window gives the place as the reason.
TEST_F(ExerciseAidsTest, AReopenedLessonKeepsItsExerciseAndItsAids) {
    openThroughChooser(QStringLiteral("H.E10"));
    auto* area = window->findChild<QTextEdit*>("supertext");
    area->moveCursor(QTextCursor::End);
    area->insertPlainText(QStringLiteral(" Ma réponse"));
    app->lesson().table().setCellText(1, 1, QStringLiteral("20,14"));
    platform.answers = {ui::Answer::Yes};  // the text beside the set-up too
    ASSERT_TRUE(app->setupCommands().save(path(QStringLiteral("lecon.P07")), window));

    for (const ui::Answer textBack : {ui::Answer::Yes, ui::Answer::No}) {
        SCOPED_TRACE(textBack == ui::Answer::Yes ? "with the pupil's text" : "on the statement");
        choose("Closexo");
        ASSERT_TRUE(periodCheck()->isEnabled());
        platform.messages.clear();
        platform.answers = {textBack};
        ASSERT_TRUE(app->setupCommands().open(path(QStringLiteral("lecon.P07")), window,
                                              lesson::SetupSource::PupilFile));
        EXPECT_EQ(platform.messages.size(), 1u) << platform.titles().join(u'|').toStdString();
        EXPECT_EQ(window->findChild<QLineEdit*>("fich")->text(), path(QStringLiteral("H.E10")));
        EXPECT_TRUE(text().contains(QStringLiteral("Énoncé")));
        EXPECT_EQ(text().contains(QStringLiteral("Ma réponse")), textBack == ui::Answer::Yes);
        EXPECT_FALSE(area->isReadOnly());
        EXPECT_FALSE(periodCheck()->isEnabled());
        EXPECT_FALSE(statisticsItem()->isEnabled());
        EXPECT_TRUE(modellingResults().contains(QStringLiteral("désactivé pour cet exercice")));
        app->lesson().table().markSaved();
    }

    choose("Closexo");
    EXPECT_TRUE(periodCheck()->isEnabled());
    EXPECT_TRUE(modellingResults().contains(QStringLiteral("N/kg")));
    platform.inputs = {QStringLiteral("0427")};
    control<QComboBox>(*window, "Picparam/Combo1")->setCurrentIndex(kPlanetXIndex);
    const QString planetX = modellingResults();
    EXPECT_TRUE(planetX.contains(QStringLiteral("planète X"))) << planetX.toStdString();
    EXPECT_FALSE(planetX.contains(QStringLiteral("pour cet exercice")));
    EXPECT_FALSE(planetX.contains(QStringLiteral("N/kg")));
}

// Exercise files that name no aid keep them all.
TEST_F(ExerciseAidsTest, AnExerciseThatNamesNoAidKeepsThemAll) {
    openThroughChooser(QStringLiteral("A.E10"));
    EXPECT_TRUE(periodCheck()->isEnabled());
    EXPECT_TRUE(statisticsItem()->isEnabled());
    EXPECT_TRUE(seriesButton("lengthSeries")->isEnabled());
}

// The hand-timing exercises leave the timing to the pupil, and those whose
// question is g leave g to find; the others keep every aid.
TEST(ShippedExerciseAids, HandTimingExercisesTurnOffTheMeterAndTheSeries) {
    const ExerciseAids handTiming{false, false, true, true};
    const ExerciseAids findG{false, false, false, true};
    struct Case {
        const char* file;
        ExerciseAids aids;
    };
    const Case cases[] = {
        {"00-PRISE-EN-MAIN.E10", {}},     {"01-MASSE.E10", handTiming},
        {"02-AMPLITUDE.E10", handTiming}, {"03-SECONDE.E10", handTiming},
        {"04-PERIODE.E10", handTiming},   {"05-REACTION.E10", handTiming},
        {"07-LONGUEUR.E10", findG},       {"08-CALCUL-G.E10", findG},
        {"09-LUNE-MARS.E10", handTiming}, {"12-MONTE-CARLO.E10", handTiming},
    };
    const QString folder = QCoreApplication::applicationDirPath() + QDir::separator();
    for (const Case& c : cases)
        EXPECT_EQ(exercises::readAids(folder + QString::fromLatin1(c.file)), c.aids) << c.file;
}
