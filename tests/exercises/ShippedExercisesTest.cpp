// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTextEdit>
#include <cmath>

#include "Controls.h"
#include "ExerciseFixture.h"
#include "laboratory/EnergyLoss.h"
#include "pendulum/Planet.h"
#include "table/CellNumber.h"

namespace {

// The exercises shipped beside the program, in the order they are taught (the
// chooser lists them by file name), under the titles the course links to.
struct Shipped {
    const char* file;
    const char* title;
    const char* level;
};
const Shipped kShipped[] = {
    {"TAVORIN.PEM", "Prise en main du simulateur", "seconde"},
    {"00-PRISE-EN-MAIN.E10", "Prise en main du simulateur", "seconde"},
    {"01-MASSE.E10", "Influence de la masse sur la période", "seconde"},
    {"02-AMPLITUDE.E10", "Influence de l'amplitude sur la période", "seconde"},
    {"03-SECONDE.E10", "Le pendule qui bat la seconde", "seconde"},
    {"04-PERIODE.E10", "Mesure et incertitudes\u00a0: la période", "première"},
    {"05-REACTION.E10", "Mon temps de réaction et l'incertitude sur T", "première"},
    {"06-ENERGIE.E10", "Énergie mécanique et frottements", "première"},
    {"07-LONGUEUR.E10", "Influence de la longueur\u00a0: T et T² en fonction de L", "terminale"},
    {"08-CALCUL-G.E10", "Détermination de g\u00a0: calcul de colonnes et modélisation",
     "terminale"},
    {"09-LUNE-MARS.E10", "Sur la Lune et sur Mars\u00a0: mesurer g", "terminale"},
    {"10-PLANETE-X.E10", "La planète inconnue\u00a0: mesurer g sur la planète X", "terminale"},
    {"11-GRANDS-ANGLES.E10", "Grands angles\u00a0: la formule corrigée de la période", "terminale"},
    {"12-MONTE-CARLO.E10", "Incertitude sur g par la méthode de Monte-Carlo", "terminale"},
};

// The faults of a shipped table's columns: a column mixing « 0,2 » and « 0,200 »,
// or lengths not in « 0,20 ».
QStringList formatFaults(const ValueTable& table) {
    QStringList faults;
    for (int column = 0; column < ValueTable::kColumnCount; ++column) {
        QSet<qsizetype> decimals;
        for (int row = 1; row < table.rowCount(); ++row) {
            const QString text = table.cellText(row, column);
            if (!text.isEmpty())
                decimals << (text.contains(u',') ? text.size() - text.indexOf(u',') - 1 : 0);
        }
        const QString title = table.cellText(0, column);
        if (decimals.size() > 1)
            faults << title + QStringLiteral(": mixed decimals");
        if (title == QStringLiteral("L (m)") && !decimals.isEmpty() &&
            decimals != QSet<qsizetype>{2})
            faults << title + QStringLiteral(": not in hundredths");
    }
    return faults;
}

QString programFolder() {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator();
}

// The chooser's list shows the exercises in teaching order, each naming its
// level first among its topics.
TEST_F(ExerciseTest, ChooserListsTheExercisesInTeachingOrder) {
    QStringList expected;
    for (const Shipped& s : kShipped) {
        if (QString::fromLatin1(s.file).endsWith(QStringLiteral(".E10")))
            expected << QString::fromLatin1(s.file);
    }
    QStringList listed;
    onChooser = [&](ExerciseChooserWindow& chooser) {
        control<FileBrowser>(chooser, "files")->setDirectory(programFolder());
        for (int i = 0; i < control<QListWidget>(chooser, "files/File1")->count(); ++i)
            listed << control<QListWidget>(chooser, "files/File1")->item(i)->text();
    };
    choose("openexo");
    EXPECT_EQ(listed, expected);
    for (const Shipped& s : kShipped) {
        SCOPED_TRACE(s.file);
        const exercises::ExercisePreview preview =
            exercises::readPreviewFile(programFolder() + QString::fromLatin1(s.file));
        EXPECT_TRUE(
            preview.topics.startsWith(QStringLiteral("Niveau ") + QString::fromUtf8(s.level)))
            << preview.topics.toStdString();
    }
}

TEST_F(ExerciseTest, EveryShippedExerciseOpensWithItsCorrection) {
    for (const Shipped& s : kShipped) {
        SCOPED_TRACE(s.file);
        const QString file = QString::fromLatin1(s.file);
        const exercises::ExercisePreview preview =
            exercises::readPreviewFile(programFolder() + file);
        EXPECT_TRUE(preview.complete);
        EXPECT_EQ(preview.title, QString::fromUtf8(s.title));
        EXPECT_FALSE(preview.topics.isEmpty());
        EXPECT_GE(preview.litMarks.value_or(0), 1);
        const auto names = exercises::readStatementNames(programFolder() + file);
        ASSERT_TRUE(names);
        window->writePresentation();
        platform.messages.clear();

        if (file == QStringLiteral("TAVORIN.PEM")) {
            choose("PRISENMAIN");
        } else {
            EXPECT_EQ(preview.corrected, true);
            onChooser = [&](ExerciseChooserWindow& chooser) {
                control<FileBrowser>(chooser, "files")->setDirectory(programFolder());
                chooser.previewFile(file);
                chooser.openChosenExercise();
            };
            choose("openexo");
        }
        EXPECT_TRUE(platform.messages.empty()) << platform.titles().join(" | ").toStdString();
        EXPECT_EQ(window->findChild<QLineEdit*>("fich")->text(), programFolder() + file);
        EXPECT_FALSE(text().startsWith(QStringLiteral("Tavorin")));
        EXPECT_GT(text().size(), 200);
        EXPECT_FALSE(window->findChild<QTextEdit*>("supertext")->isReadOnly());
        EXPECT_EQ(formatFaults(app->lesson().table()).join(u'\n').toStdString(), "")
            << "starting table";
        // The exercise's set-up is applied without becoming the pupil's file.
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Tavorin"));
        if (file == QStringLiteral("TAVORIN.PEM"))
            continue;

        const QString statement = text();
        const SetupValues start = app->lesson().setup().values();
        choose("opencor");
        // A correction on another place or planet than the start's says so.
        const SetupValues corrected = app->lesson().setup().values();
        const bool moved = corrected.placeIndex != start.placeIndex ||
                           corrected.planetCode != start.planetCode ||
                           corrected.tallMast != start.tallMast;
        EXPECT_EQ(platform.titles(), moved ? QStringList{"Voir la correction"} : QStringList{});
        EXPECT_NE(text(), statement);
        EXPECT_FALSE(text().contains(QStringLiteral("{{")));
        // A negative number in prose takes a true minus, not a hyphen.
        static const QRegularExpression hyphenSign(QStringLiteral("(^|[\\s(=±])-\\d"));
        EXPECT_FALSE(text().contains(hyphenSign)) << text().toStdString();
        EXPECT_TRUE(window->findChild<QTextEdit*>("supertext")->isReadOnly());
        EXPECT_EQ(formatFaults(app->lesson().table()).join(u'\n').toStdString(), "")
            << "corrected table";
    }
}

// The energy lesson's correction gives the energies of the program's own swing
// (1,00 m, 1 kg, 20° on the Earth) over a recording of a hundred rows every
// 0,10 s from the release, and the work of its friction, negative numbers with
// a true minus.
TEST_F(ExerciseTest, TheEnergyCorrectionGivesTheSwingsEnergies) {
    onChooser = [&](ExerciseChooserWindow& chooser) {
        control<FileBrowser>(chooser, "files")->setDirectory(programFolder());
        chooser.previewFile(QStringLiteral("06-ENERGIE.E10"));
        chooser.openChosenExercise();
    };
    choose("openexo");
    choose("opencor");
    // The text area gives its no-break spaces as plain ones.
    const QString correction = text().replace(QChar(0x00a0), u' ');
    laboratory::Swing swing;
    swing.gravity = planets()[0].gravity;
    const auto figures = [](double value, int significant) {
        const int decimals = significant - 1 - int(std::floor(std::log10(std::abs(value))));
        return QLocale(QLocale::French).toString(value, 'f', decimals).replace(u'-', QChar(0x2212));
    };
    const double released = laboratory::after(swing, 0).endEnergy;
    swing.friction = 0.2;
    const laboratory::Outcome lastRow = laboratory::after(swing, 9.9);
    const struct {
        const char* name;
        double value;
        int significant;
    } cases[] = {{"Em at the release", released, 3},
                 {"Em at the last row", lastRow.endEnergy, 3},
                 {"the change of Em", lastRow.endEnergy - released, 3},
                 {"the work over the hundred rows", laboratory::after(swing, 10).frictionWork, 2}};
    for (const auto& c : cases) {
        const QString expected = figures(c.value, c.significant) + QStringLiteral(" J");
        EXPECT_TRUE(correction.contains(expected)) << c.name << ": " << expected.toStdString();
    }
}

// A statement opens on its title and first question, not on the report at its
// end; neither it nor its correction (tables included) needs a sideways scroll
// in the main window's text area. The zoom scales the whole window, so what
// fits at 100 % fits at 150 %.
TEST_F(ExerciseTest, StatementsAndCorrectionsOpenAtTheirTopAndFitTheTextArea) {
    window->show();
    auto* area = window->findChild<QTextEdit*>("supertext");
    for (const Shipped& s : kShipped) {
        const QString file = QString::fromLatin1(s.file);
        if (!file.endsWith(QStringLiteral(".E10")))
            continue;
        SCOPED_TRACE(s.file);
        window->writePresentation();
        onChooser = [&](ExerciseChooserWindow& chooser) {
            control<FileBrowser>(chooser, "files")->setDirectory(programFolder());
            chooser.previewFile(file);
            chooser.openChosenExercise();
        };
        choose("openexo");
        QCoreApplication::processEvents();
        EXPECT_GT(area->verticalScrollBar()->maximum(), 0) << "a statement longer than the area";
        EXPECT_EQ(area->verticalScrollBar()->value(), 0);
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << "statement wider than the area";
        choose("opencor");
        QCoreApplication::processEvents();
        EXPECT_EQ(area->verticalScrollBar()->value(), 0);
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << "correction wider than the area";
    }
}

// The correction's table holds what the main window's stopwatch shows when ten
// periods are timed without reaction time, from each row's release angle (the
// large-angle lesson keeps the period meter, so its correction is timed so).
TEST_F(ExerciseTest, CorrectionTableHoldsWhatTheStopwatchShows) {
    onChooser = [](ExerciseChooserWindow& chooser) {
        control<FileBrowser>(chooser, "files")->setDirectory(programFolder());
        chooser.previewFile(QStringLiteral("11-GRANDS-ANGLES.E10"));
        chooser.openChosenExercise();
    };
    choose("openexo");
    choose("opencor");
    ASSERT_TRUE(platform.messages.empty());
    const ValueTable& table = app->lesson().table();
    int rows = 0;
    for (int row = 1; row < table.rowCount(); ++row) {
        const auto angle = parseCellNumber(table.cellText(row, 0));
        const auto tenPeriods = parseCellNumber(table.cellText(row, 1));
        if (!angle || !tenPeriods)
            continue;
        SCOPED_TRACE(table.cellText(row, 0).toStdString());
        ++rows;
        ASSERT_TRUE(app->lesson().setup().changeLength(100));
        app->lesson().setup().releaseAt(*angle / pendulum::kDegreesPerRadian);
        app->lesson().resetStopwatch();
        app->lesson().toggleStopwatch();
        // The pupil stops the watch on the tick where the sphere shows at the
        // top of its tenth swing back.
        double before = app->lesson().setup().pendulum().angle;
        double now = before;
        int returns = 0;
        int32_t reading = 0;
        for (int tick = 0; tick < 2000 && returns < 10; ++tick) {
            app->lesson().tick();
            const double next = app->lesson().setup().pendulum().angle;
            if (now > before && now >= next && ++returns == 10)
                reading = app->lesson().stopwatch().elapsedMs - pendulum::kTimerIntervalMs;
            before = now;
            now = next;
        }
        app->lesson().toggleStopwatch();
        app->lesson().setup().stop();
        EXPECT_NEAR(reading, *tenPeriods * 1000, pendulum::kTimerIntervalMs + 1);
    }
    EXPECT_GE(rows, 5);
}

}  // namespace
