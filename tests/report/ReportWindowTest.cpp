// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

#include "Controls.h"
#include "PdfPages.h"
#include "ScriptedPlatform.h"
#include "exercises/ExerciseCommands.h"
#include "lesson/Lesson.h"
#include "printing/ProgramPrinter.h"
#include "report/ReportWindow.h"
#include "setup/UserFolders.h"

namespace {

// The preview's boxes, one a section, each named after it (textSection…).
const QRegularExpression sectionBoxNames(QStringLiteral("Section$"));

struct ReportWindowTest : ::testing::Test {
    void SetUp() override {
        textArea.setDocument(&lesson.text());
        lesson.setExercisePath(QStringLiteral("/cours/inconnu.E10"));
        QTextCursor(&lesson.text()).insertText(QStringLiteral("Réponse 1 : T augmente."));
        for (int row = 1; row <= 3; ++row) {
            lesson.table().setCellText(row, 0, QString::number(row));
            lesson.table().setCellText(row, 1, QString::number(2 * row));
        }
    }
    // Opens the report from the menu; `use` acts on the preview before it closes.
    void openReport(const std::function<void(ReportWindow&)>& use) {
        platform.onModal = [&](QDialog& dialog) {
            auto* window = qobject_cast<ReportWindow*>(&dialog);
            ASSERT_NE(window, nullptr);
            use(*window);
        };
        control<QAction>(window, "optionexo/compterendu")->trigger();
    }

    QTemporaryDir documents, data;
    Lesson lesson;
    QWidget window;
    QTextEdit textArea;
    ScriptedPlatform platform;
    setup::UserFolders folders{documents.path(), data.path()};
    printing::SharedPrinter printer;
    ExerciseCommands commands{lesson, window, textArea, platform, folders, printer, data.path()};
};

}  // namespace

// « Compte rendu… » sits in the exercise menu with Ctrl+R, which the window
// answers while the menu is closed.
TEST_F(ReportWindowTest, TheCommandIsInTheMenuAndOnCtrlR) {
    EXPECT_TRUE(control<QMenu>(window, "optionexo")
                    ->actions()
                    .contains(control<QAction>(window, "optionexo/compterendu")));
    EXPECT_EQ(control<QAction>(window, "optionexo/compterendu")->text(),
              QStringLiteral("Compte rendu…"));
    EXPECT_EQ(control<QAction>(window, "optionexo/compterendu")->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_TRUE(window.actions().contains(control<QAction>(window, "optionexo/compterendu")));
}

// The names and the class are asked the first time only, and kept with the
// lesson; the preview offers a box for each section that holds something.
TEST_F(ReportWindowTest, NamesAreAskedOnceAndTheFilledSectionsOffered) {
    platform.inputs = {QStringLiteral("Léa Martin"), QStringLiteral("1re G3")};
    std::vector<QString> boxes;
    int pages = 0;
    openReport([&](ReportWindow& preview) {
        for (QCheckBox* box : preview.findChildren<QCheckBox*>(sectionBoxNames))
            boxes.push_back(box->text());
        pages = preview.pageCount();
    });
    EXPECT_EQ(lesson.pupils(),
              (PupilNames{QStringLiteral("Léa Martin"), QStringLiteral("1re G3")}));
    EXPECT_EQ(boxes, (std::vector<QString>{QStringLiteral("Réponses"),
                                           QStringLiteral("Tableau de mesures"),
                                           QStringLiteral("Graphique")}));
    EXPECT_GE(pages, 1);

    openReport([](ReportWindow&) {});
    EXPECT_TRUE(platform.inputs.empty());
    EXPECT_EQ(lesson.pupils().names, QStringLiteral("Léa Martin")) << "asked again";
}

// A PDF saved into the program's folder is refused with the program's usual
// message and nothing written; saved among the pupil's files, it is there.
TEST_F(ReportWindowTest, SavingInTheDataFolderIsRefusedAndElsewhereWritten) {
    lesson.setPupils({QStringLiteral("Léa Martin"), {}});
    const QString refused = data.filePath(QStringLiteral("compte-rendu.pdf"));
    const QString kept = documents.filePath(QStringLiteral("compte-rendu"));
    platform.fileNames = {refused, kept};
    bool firstSaved = true, secondSaved = false;
    openReport([&](ReportWindow& preview) {
        firstSaved = preview.savePdf();
        secondSaved = preview.savePdf();
    });
    EXPECT_EQ(QFileInfo(platform.fileDialogFolders.front()).fileName(),
              QStringLiteral("Compte rendu - Léa Martin.pdf"));
    EXPECT_FALSE(firstSaved);
    EXPECT_FALSE(QFile::exists(refused));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Erreur d'écriture."));
    EXPECT_EQ(platform.messages[0].text, setup::dataFolderRefusal());
    EXPECT_TRUE(secondSaved);
    EXPECT_TRUE(QFile::exists(kept + QStringLiteral(".pdf")));
}

// « Imprimer » goes through the platform's print dialog, as every printing
// does: cancelled, it prints nothing; accepted, the printer gets the pages the
// preview shows, each with its number.
TEST_F(ReportWindowTest, PrintingGivesThePrinterThePreviewsPages) {
    lesson.setPupils({QStringLiteral("Léa Martin"), QStringLiteral("1re G3")});
    lesson.table().setRowCount(81);
    for (int row = 1; row <= 80; ++row) {
        lesson.table().setCellText(row, 0, QString::number(row));
        lesson.table().setCellText(row, 1, QStringLiteral("%1,5").arg(2 * row));
    }
    QPrinter& paper = printer.printer();
    paper.setOutputFormat(QPrinter::PdfFormat);
    const QString printed = documents.filePath(QStringLiteral("imprime.pdf"));
    paper.setOutputFileName(printed);
    platform.printerAnswers = {false, true};
    int pages = 0;
    bool printedOnCancel = true;
    openReport([&](ReportWindow& preview) {
        control<QPushButton>(preview, "printButton")->click();
        printedOnCancel = QFile::exists(printed);
        control<QPushButton>(preview, "printButton")->click();
        pages = preview.pageCount();
    });
    EXPECT_FALSE(printedOnCancel);
    ASSERT_GE(pages, 2);
    EXPECT_EQ(pdfPageCount(printed), pages);

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {printed, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(20000))
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read what was printed";
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const QString& expected : {QStringLiteral("Léa Martin"), QStringLiteral("Réponse 1"),
                                    QStringLiteral("Tableau de mesures"), QStringLiteral("160,5"),
                                    QStringLiteral("Page %1 sur %1").arg(pages)})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
}
