// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's work saved whole (set-up, table and text) and given back whole,
// and the laboratory's curves in the report.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>

#include "Controls.h"
#include "app/MainWindowFixture.h"
#include "app/WindowCommands.h"
#include "exercises/ExerciseCommands.h"
#include "laboratory/LaboratoryWindow.h"
#include "pendulum/PendulumState.h"
#include "report/ReportPages.h"
#include "report/ReportWindow.h"

namespace {

// The preview's boxes, one a section, each named after it (textSection…).
const QRegularExpression sectionBoxNames(QStringLiteral("Section$"));

const QString kAnswer = QStringLiteral("Ma réponse : T ne dépend pas de la masse.");

// A pupil's lesson: an exercise open, an answer typed, a timing measured.
void work(LessonApplication& program) {
    program.lesson().setExercisePath(QStringLiteral("/cours/A.E10"));
    auto* area = program.window().findChild<QTextEdit*>(QStringLiteral("supertext"));
    area->setReadOnly(false);
    area->insertPlainText(kAnswer);
    program.lesson().table().setCellText(1, 1, QStringLiteral("20,14"));
}

struct WorkSavedWholeTest : MainWindowTest {
    QString file(const char* name) const { return dir.filePath(QLatin1String(name)); }
    QTemporaryDir dir;
};

}  // namespace

// « Enregistrer » offers to save the unsaved text beside the set-up, and
// « Ouvrir » on the set-up offers it back: the work comes back whole, with
// the pupils' names and the exercise it was done in (here found nowhere on
// this computer: it comes back by name, over the pupil's text).
TEST_F(WorkSavedWholeTest, SavedAndReopenedWhole) {
    work(*app);
    const PupilNames pupils{QStringLiteral("Léa Martin, Hugo Bernard"), QStringLiteral("1re G3")};
    app->lesson().setPupils(pupils);
    ASSERT_TRUE(app->lesson().textModified());
    platform.answers = {ui::Answer::Yes};
    ASSERT_TRUE(app->setupCommands().save(file("travail.P07"), window));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              QStringLiteral("Enregistrer aussi votre texte sous travail.rtf\u00a0?"));
    EXPECT_TRUE(QFile::exists(file("travail.P07")));
    EXPECT_TRUE(QFile::exists(file("travail.rtf")));
    EXPECT_FALSE(app->lesson().textModified());

    ScriptedPlatform later;
    LessonApplication nextProgram(later);
    MainWindow& next = nextProgram.window();
    later.answers = {ui::Answer::Yes};
    ASSERT_TRUE(nextProgram.setupCommands().open(file("travail.P07"), &next,
                                                 lesson::SetupSource::PupilFile));
    ASSERT_EQ(later.messages.size(), 1u);
    EXPECT_EQ(later.messages[0].text,
              QStringLiteral("Rouvrir aussi votre texte travail.rtf\u00a0?"));
    EXPECT_EQ(nextProgram.lesson().table().cellText(1, 1), QStringLiteral("20,14"));
    EXPECT_TRUE(nextProgram.lesson().text().toPlainText().contains(kAnswer));
    EXPECT_FALSE(next.findChild<QTextEdit*>(QStringLiteral("supertext"))->isReadOnly());
    EXPECT_EQ(next.findChild<QLineEdit*>(QStringLiteral("fich"))->text(),
              QStringLiteral("/cours/A.E10"));
    EXPECT_FALSE(nextProgram.lesson().textModified());
    EXPECT_EQ(nextProgram.lesson().pupils(), pupils);
}

// The answers decide, and nothing is lost: a refused text stays unsaved, a
// text with unsaved changes is not offered to be replaced, a saved one asks
// nothing.
TEST_F(WorkSavedWholeTest, OnlyAskedWhenNothingIsLost) {
    work(*app);
    platform.answers = {ui::Answer::No};
    ASSERT_TRUE(app->setupCommands().save(file("seul.P07"), window));
    EXPECT_FALSE(QFile::exists(file("seul.rtf")));
    EXPECT_TRUE(app->lesson().textModified()) << "the text is saved nowhere";

    {
        QFile text(file("seul.rtf"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("{\\rtf1 Autre texte}");
    }
    platform.messages.clear();
    ASSERT_TRUE(
        app->setupCommands().open(file("seul.P07"), window, lesson::SetupSource::PupilFile));
    EXPECT_TRUE(platform.messages.empty()) << platform.titles().join(u'|').toStdString();
    EXPECT_TRUE(app->lesson().text().toPlainText().contains(kAnswer));

    app->lesson().setTextModified(false);
    platform.messages.clear();
    platform.answers = {};
    ASSERT_TRUE(app->setupCommands().save(file("seul.P07"), window));
    EXPECT_TRUE(platform.messages.empty()) << platform.titles().join(u'|').toStdString();
}

// A folder that refuses the set-up asks nothing more and leaves no file.
TEST_F(WorkSavedWholeTest, ARefusedFolderLeavesNoFile) {
    work(*app);
    {
        QFile notAFolder(file("classe"));
        ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    }
    platform.answers = {ui::Answer::Yes};
    EXPECT_FALSE(
        app->setupCommands().save(file("classe") + QStringLiteral("/travail.P07"), window));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, ui::Icon::Critical);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("classe")});
    EXPECT_TRUE(app->lesson().textModified());
}

// The curves the laboratory recorded go into the report, drawn by their own
// routine: the preview offers them, and a PDF holds them as vectors and text.
TEST_F(MainWindowTest, TheReportTakesTheLaboratorysRecordedCurves) {
    window->show();
    app->laboratory().open();
    app->lesson().setup().releaseAt(20 / pendulum::kDegreesPerRadian);
    EXPECT_FALSE(app->laboratory().curves()) << "nothing recorded yet";
    for (int i = 0; i < 60; ++i)
        app->lesson().tick();
    const std::optional<report::Figure> curves = app->laboratory().curves();
    ASSERT_TRUE(curves);

    std::vector<QString> boxes;
    platform.onModal = [&](QDialog& dialog) {
        auto* preview = qobject_cast<ReportWindow*>(&dialog);
        ASSERT_NE(preview, nullptr);
        for (QCheckBox* box : preview->findChildren<QCheckBox*>(sectionBoxNames))
            boxes.push_back(box->text());
    };
    control<QAction>(*window, "optionexo/compterendu")->trigger();
    EXPECT_EQ(boxes, std::vector<QString>{QStringLiteral("Courbes du laboratoire")});

    if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils is needed to read the report";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("laboratoire.pdf"));
    report::ReportInput input = report::reportInput(app->lesson(), {}, {});
    input.laboratoryCurves = curves;
    ASSERT_TRUE(report::writeReportPdf(pdf, input, {}));
    const auto run = [](const QStringList& arguments) {
        QProcess process;
        process.start(arguments[0], arguments.mid(1));
        process.waitForFinished(20000);
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    const QString text = run({QStringLiteral("pdftotext"), pdf, QStringLiteral("-")});
    // The charts' titles, as text (elided in a window as small as this one's).
    for (const QString& title : {QStringLiteral("θ (°)"), QStringLiteral("ω (rad/s)")})
        EXPECT_TRUE(text.contains(title)) << text.toStdString();
    const QStringList pictures =
        run({QStringLiteral("pdfimages"), QStringLiteral("-list"), pdf}).trimmed().split(u'\n');
    EXPECT_EQ(pictures.size(), 2) << pictures.join(u'\n').toStdString();
}
