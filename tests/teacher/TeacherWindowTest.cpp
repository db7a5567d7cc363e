// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <set>

#include "Controls.h"
#include "ScriptedPlatform.h"
#include "help/HelpWindow.h"
#include "teacher/MaterialPage.h"
#include "teacher/PlanetXPage.h"
#include "teacher/TeacherWindow.h"

namespace {

// The window over a small folder of material: two sheets, one correction.
struct TeacherWindowTest : ::testing::Test {
    // Each test gets a fresh window over the fixture folder and an empty temporary documents
    // folder, which QTemporaryDir deletes when the fixture ends. A failed ASSERT here stops the
    // test before its body runs.
    void SetUp() override {
        ASSERT_TRUE(documents.isValid());
        options.materialFolder = QStringLiteral(TAVORIN_TEACHER_FIXTURES "/material");
        options.documentsFolder = documents.path();
        window = std::make_unique<TeacherWindow>(platform, options);
    }
    // Despite its name, this reads only the first five bytes, enough to compare with the "%PDF-"
    // signature. It returns an empty string when the file cannot be opened.
    QString readAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.read(5)) : QString();
    }

    // The window is built from platform and options, so they are declared before it. Members are
    // destroyed in reverse order, so the window goes first.
    ScriptedPlatform platform;
    QTemporaryDir documents;
    TeacherWindow::Options options;
    std::unique_ptr<TeacherWindow> window;
};

}  // namespace

// Three fixed pages in this order; addPage appends after them.
TEST_F(TeacherWindowTest, PagesComeInOrderAndTakeAnExtraOne) {
    QTabWidget& pages = *control<QTabWidget>(*window, "teacherPages");
    ASSERT_EQ(pages.count(), 3);
    EXPECT_EQ(pages.tabText(0), QStringLiteral("Planète X"));
    EXPECT_EQ(pages.tabText(1), QStringLiteral("Corrections réservées"));
    EXPECT_EQ(pages.tabText(2), QStringLiteral("Fiches professeur"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tavorin — espace professeur"));

    auto* results = new QWidget;
    window->addPage(results, QStringLiteral("Résultats de la classe"));
    ASSERT_EQ(pages.count(), 4);
    // addPage must place the very widget passed in at the new index.
    EXPECT_EQ(pages.widget(3), results);
    EXPECT_EQ(pages.tabText(3), QStringLiteral("Résultats de la classe"));
}

// The sheets in the lessons' order, titled by their <title>; the one chosen
// shown, and saved under its title as a PDF file.
TEST_F(TeacherWindowTest, SheetsAreListedShownAndSavedAsPdf) {
    MaterialPage& sheets = *control<MaterialPage>(*window, "sheetsPage");
    // The fixture holds two sheets, listed in the lessons' order rather than by title.
    ASSERT_EQ(control<QListWidget>(sheets, "materialList")->count(), 2);
    EXPECT_EQ(control<QListWidget>(sheets, "materialList")->item(0)->text(),
              QStringLiteral("Fiche professeur — Influence de la masse"));
    EXPECT_EQ(control<QListWidget>(sheets, "materialList")->item(1)->text(),
              QStringLiteral("Fiche professeur — La planète inconnue"));
    // The first sheet is shown before any row is chosen.
    EXPECT_TRUE(control<QTextBrowser>(sheets, "materialView")
                    ->toPlainText()
                    .contains(QStringLiteral("Durée")));

    // Changing the selected row alone updates the view.
    control<QListWidget>(sheets, "materialList")->setCurrentRow(1);
    EXPECT_TRUE(control<QTextBrowser>(sheets, "materialView")
                    ->toPlainText()
                    .contains(QStringLiteral("Donner un code par poste")));

    // The scripted dialog answer has no extension, and the file is then read at pdf + ".pdf", so
    // savePdf adds it. The dialog is offered the documents folder with the sheet's title as the
    // file name.
    const QString pdf = documents.filePath(QStringLiteral("fiche"));
    platform.fileNames = {pdf};
    ASSERT_TRUE(sheets.savePdf());
    EXPECT_EQ(platform.fileDialogFolders.back(),
              documents.path() + QStringLiteral("/Fiche professeur — La planète inconnue.pdf"));
    EXPECT_EQ(readAll(pdf + QStringLiteral(".pdf")), QStringLiteral("%PDF-"));
    // No message means savePdf reported no error to the user.
    EXPECT_TRUE(platform.messages.empty());
}

// The single fixture correction is rich text whose plain text must still hold its g line.
TEST_F(TeacherWindowTest, ReservedCorrectionsAreReadFromTheirRichText) {
    MaterialPage& corrections = *control<MaterialPage>(*window, "correctionsPage");
    ASSERT_EQ(control<QListWidget>(corrections, "materialList")->count(), 1);
    EXPECT_EQ(control<QListWidget>(corrections, "materialList")->item(0)->text(),
              QStringLiteral("Correction du professeur"));
    EXPECT_TRUE(control<QTextBrowser>(corrections, "materialView")
                    ->toPlainText()
                    .contains(QStringLiteral("g = 12,345 N/kg")));
}

TEST_F(TeacherWindowTest, AFolderWithoutMaterialSaysSoAndOffersNothingToPrint) {
    // Pointing the material at the empty documents folder leaves both pages with nothing to list.
    options.materialFolder = documents.path();
    TeacherWindow empty(platform, options);
    for (MaterialPage* page : {control<MaterialPage>(empty, "correctionsPage"),
                               control<MaterialPage>(empty, "sheetsPage")}) {
        EXPECT_TRUE(control<QListWidget>(*page, "materialList")->isHidden());
        EXPECT_FALSE(control<QLabel>(*page, "emptyLabel")->isHidden());
        EXPECT_FALSE(control<QPushButton>(*page, "printButton")->isEnabled());
        EXPECT_FALSE(control<QPushButton>(*page, "pdfButton")->isEnabled());
        // With nothing listed, savePdf fails without asking for a file name.
        EXPECT_FALSE(page->savePdf());
    }
    EXPECT_TRUE(platform.fileNames.empty());
}

// The table shows what was drawn: a row per bench, the codes all different,
// the g of each the program's own; the teacher's range is taken whichever way
// round it was typed.
TEST_F(TeacherWindowTest, TheCodeTableShowsOneDistinctPlanetPerBench) {
    PlanetXPage& page = *control<PlanetXPage>(*window, "planetPage");
    // Printing is disabled until a drawing has been made.
    EXPECT_FALSE(control<QPushButton>(page, "printButton")->isEnabled());
    control<QSpinBox>(page, "benchCount")->setValue(24);
    // Index 2 is the teacher's own range, read from the two spin boxes. The minimum is set above
    // the maximum, so the page must take the range as 8 to 12.
    control<QComboBox>(page, "rangeChoice")->setCurrentIndex(2);
    control<QDoubleSpinBox>(page, "minimumGravity")->setValue(12);
    control<QDoubleSpinBox>(page, "maximumGravity")->setValue(8);
    ASSERT_TRUE(page.drawCodes());

    ASSERT_EQ(control<QTableWidget>(page, "codeTable")->rowCount(), 24);
    std::set<QString> codes;
    // Column 0 numbers the benches from 1, column 1 holds the code as typed text, and column 2
    // holds its g as gravityText prints it.
    for (int row = 0; row < 24; ++row) {
        EXPECT_EQ(control<QTableWidget>(page, "codeTable")->item(row, 0)->text(),
                  QString::number(row + 1));
        const QString code = control<QTableWidget>(page, "codeTable")->item(row, 1)->text();
        codes.insert(code);
        const int milli = planetXGravityMilli(readPlanetCode(code).value());
        EXPECT_EQ(control<QTableWidget>(page, "codeTable")->item(row, 2)->text(),
                  teacher::gravityText(milli));
        // 8000 to 12000 thousandths is the 8 to 12 N/kg typed in reverse.
        EXPECT_GE(milli, 8000);
        EXPECT_LE(milli, 12000);
    }
    EXPECT_EQ(codes.size(), 24u);
    EXPECT_TRUE(control<QPushButton>(page, "printButton")->isEnabled());

    // This name already ends in ".pdf" and is read at that same path, so no second extension is
    // added.
    const QString pdf = documents.filePath(QStringLiteral("codes.pdf"));
    platform.fileNames = {pdf};
    ASSERT_TRUE(page.saveTablePdf());
    EXPECT_EQ(readAll(pdf), QStringLiteral("%PDF-"));
}

TEST_F(TeacherWindowTest, TooManyBenchesForTheRangeAreRefusedAndTheTableKept) {
    PlanetXPage& page = *control<PlanetXPage>(*window, "planetPage");
    // A first drawing with the page's initial settings, kept to compare after the failed one.
    ASSERT_TRUE(page.drawCodes());
    const auto drawn = page.rows();
    control<QComboBox>(page, "rangeChoice")->setCurrentIndex(2);
    // 9.8 to 9.8 is a single g, 9800 thousandths, with too few codes for 30 benches.
    control<QDoubleSpinBox>(page, "minimumGravity")->setValue(9.8);
    control<QDoubleSpinBox>(page, "maximumGravity")->setValue(9.8);
    control<QSpinBox>(page, "benchCount")->setValue(30);
    EXPECT_FALSE(page.drawCodes());
    // Exactly one message, titled "Planète X", with a warning icon.
    ASSERT_EQ(platform.titles(), QStringList{"Planète X"});
    EXPECT_EQ(platform.messages[0].icon, ui::Icon::Warning);
    // The refused drawing leaves both the rows and the table as they were.
    EXPECT_EQ(page.rows(), drawn);
    EXPECT_EQ(control<QTableWidget>(page, "codeTable")->rowCount(), int(drawn.size()));
}

TEST_F(TeacherWindowTest, LookingUpACodeGivesItsG) {
    PlanetXPage& page = *control<PlanetXPage>(*window, "planetPage");
    struct Case {
        const char* typed;
        QString shown;
    };
    // Blanks around a code are accepted. Three digits or letters give the same hint. The result
    // puts no-break spaces before the colon and before the unit.
    const Case cases[] = {
        {"0427", QStringLiteral("Code 0427\u00A0: g = ") +
                     teacher::gravityText(planetXGravityMilli(427)) + QStringLiteral("\u00A0N/kg")},
        {" 9999 ", QStringLiteral("Code 9999\u00A0: g = ") +
                       teacher::gravityText(planetXGravityMilli(9999)) +
                       QStringLiteral("\u00A0N/kg")},
        {"427", QStringLiteral("Un code à quatre chiffres, de 0000 à 9999.")},
        {"12ab", QStringLiteral("Un code à quatre chiffres, de 0000 à 9999.")},
    };
    for (const Case& c : cases) {
        control<QLineEdit>(page, "codeField")->setText(QString::fromUtf8(c.typed));
        control<QPushButton>(page, "lookUpButton")->click();
        EXPECT_EQ(control<QLabel>(page, "lookUpResult")->text(), c.shown) << c.typed;
    }
}

// F1 opens the user guide at the page about this window, which the guide's
// index also finds under « Professeur » and « Enseignant ».
TEST_F(TeacherWindowTest, HelpOpensAtTheTeachersPageAlsoFoundInTheIndex) {
    // Help finds the guide's pages under the program folder, which the fixture leaves unset.
    options.programFolder = QStringLiteral(TAVORIN_DATA_FOLDER);
    TeacherWindow teacher(platform, options);
    QStringList pagesShown;
    // onModal runs while showHelp holds the dialog open. It records the page shown first, then,
    // for each keyword, returns to the index page and activates the keyword's entry.
    platform.onModal = [&](QDialog& dialog) {
        auto& help = dynamic_cast<HelpWindow&>(dialog);
        pagesShown << help.currentPage().fileName();
        QAbstractItemModel& keywords = *control<QListView>(help, "indexList")->model();
        // The index model fills in after the dialog opens, so the test waits up to ten seconds for
        // its first row.
        ASSERT_TRUE(QTest::qWaitFor([&] { return keywords.rowCount() > 0; }, 10000));
        for (const QString& word : {QStringLiteral("Professeur"), QStringLiteral("Enseignant")}) {
            const QModelIndexList found =
                keywords.match(keywords.index(0, 0), Qt::DisplayRole, word, 1, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << word.toStdString();
            // Going back to the index first proves that activating the entry navigates from
            // elsewhere, not just stays on the current page.
            help.showPage(help.pageUrl(QStringLiteral("index.html")));
            emit control<QListView>(help, "indexList")->activated(found.front());
            pagesShown << help.currentPage().fileName();
        }
    };
    teacher.showHelp();
    EXPECT_TRUE(platform.messages.empty());
    // The opening page plus one page per keyword, all the teacher's page.
    EXPECT_EQ(pagesShown, (QStringList{"professeur.html", "professeur.html", "professeur.html"}));
}
