// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "ClassBenches.h"
#include "Controls.h"
#include "PdfPages.h"
#include "ScriptedPlatform.h"
#include "classroom/ClassResultsWindow.h"

namespace {

// A mass lesson done by three benches, gathered in the window.
struct ClassResultsWindowTest : ::testing::Test {
    void SetUp() override {
        const QDateTime anHourAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);
        // Each bench times ten periods for each of these five masses.
        const std::vector<double> masses = {0.5, 1, 2, 5, 10};
        const std::vector<std::vector<double>> timings = {{20.10, 20.04, 19.98, 19.92, 19.86},
                                                          {19.92, 20.10, 19.98, 20.04, 20.04},
                                                          {20.04, 19.92, 20.10, 20.10, 20.16}};
        for (size_t i = 0; i < timings.size(); ++i) {
            SavedSetup saved = benches::savedTable({"m (kg)", "10 T (s)", "T (s)"},
                                                   benches::massRows(masses, timings[i]));
            benches::writeFile(classFolder.filePath(QStringLiteral("poste%1.P07").arg(i + 1)),
                               benches::setupFileBytes(saved), anHourAgo);
        }
        // The folder button's request is answered with the class folder.
        platform.fileNames = {classFolder.path()};
    }

    QTemporaryDir classFolder;
    QTemporaryDir exports;
    ScriptedPlatform platform;
    // Members are built in order of declaration, so `platform` already exists when `window` takes
    // it.
    ClassResultsWindow window{platform};
};

TEST_F(ClassResultsWindowTest, ShowsOneRowABenchWithTheClasssStatisticsAndPooledPoints) {
    // Export stays off until a folder has been read.
    EXPECT_FALSE(control<QPushButton>(window, "csvButton")->isEnabled());
    QTest::mouseClick(control<QPushButton>(window, "folderButton"), Qt::LeftButton);

    ASSERT_EQ(control<QTableWidget>(window, "benchTable")->rowCount(), 3);
    EXPECT_EQ(control<QTableWidget>(window, "benchTable")->item(0, 0)->text(),
              QStringLiteral("poste1.P07"));
    // Column 5 holds the result. A mass lesson yields a period, hence "T = ".
    EXPECT_TRUE(control<QTableWidget>(window, "benchTable")
                    ->item(0, 5)
                    ->text()
                    .startsWith(QStringLiteral("T = ")));
    EXPECT_TRUE(
        control<QLabel>(window, "statistics")->text().contains(QStringLiteral("3 poste(s)")));
    EXPECT_TRUE(control<QLabel>(window, "statistics")->text().contains(QStringLiteral("u = s/√n")));
    EXPECT_FALSE(control<QChartView>(window, "histogram")->chart()->series().isEmpty());
    EXPECT_FALSE(control<QChartView>(window, "pooledGraph")->chart()->series().isEmpty());
    EXPECT_TRUE(
        control<QLabel>(window, "pooled")->text().contains(QStringLiteral("(3 mesure(s))")));
    EXPECT_TRUE(control<QPushButton>(window, "csvButton")->isEnabled());
}

TEST_F(ClassResultsWindowTest, FollowsTheFolderWhileItIsShown) {
    // Opens the folder directly, without going through the folder button.
    window.showFolder(classFolder.path());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    benches::writeFile(classFolder.filePath(QStringLiteral("poste4.P07")),
                       benches::setupFileBytes(benches::planetXBench(427, 1)), now);
    // The watch is refreshed by hand at a settled time instead of waiting on a timer. The planet X
    // bench's result then reads "g = ".
    window.folderWatch().refresh(now.addMSecs(classroom::kSettleMs));
    ASSERT_EQ(control<QTableWidget>(window, "benchTable")->rowCount(), 4);
    EXPECT_TRUE(control<QTableWidget>(window, "benchTable")
                    ->item(3, 5)
                    ->text()
                    .startsWith(QStringLiteral("g = ")));
}

TEST_F(ClassResultsWindowTest, ExportsTheResultsAsCsvAndPdf) {
    window.showFolder(classFolder.path());
    const QString csv = exports.filePath(QStringLiteral("classe.csv"));
    // Given without an extension; the check below finds the file with ".pdf" appended.
    const QString pdf = exports.filePath(QStringLiteral("classe"));
    // Answers for the two save requests, used in this order: first the CSV, then the PDF.
    platform.fileNames = {csv, pdf};
    ASSERT_TRUE(window.exportCsv());
    ASSERT_TRUE(window.exportPdf());
    // No message means both exports succeeded without reporting a problem.
    EXPECT_TRUE(platform.messages.empty());

    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The CSV starts with the UTF-8 byte order mark.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(bytes);
    EXPECT_TRUE(text.contains(QStringLiteral("Fichier;Élèves;Lieu;")));
    // Rows end with CRLF and fields are split by semicolons. The pupils column and the planet code
    // column are empty for an Earth bench.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nposte2.P07;;Terre;;5;T = (")));
    EXPECT_TRUE(text.contains(QStringLiteral("Points de la classe")));

    EXPECT_GE(pdfPageCount(pdf + QStringLiteral(".pdf")), 1);
    // The page count is already checked; only the text checks need pdftotext.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is needed to read the PDF's text";
    QProcess convert;
    // The "-" argument makes pdftotext write the text to standard output.
    convert.start(QStringLiteral("pdftotext"), {pdf + QStringLiteral(".pdf"), QStringLiteral("-")});
    ASSERT_TRUE(convert.waitForFinished());
    const QString pages = QString::fromUtf8(convert.readAllStandardOutput());
    EXPECT_TRUE(pages.contains(QStringLiteral("Résultats de la classe")));
    EXPECT_TRUE(pages.contains(QStringLiteral("poste3.P07")));
    EXPECT_TRUE(pages.contains(QStringLiteral("Écart-type")));
}

TEST_F(ClassResultsWindowTest, AnExportThatCannotBeWrittenSaysSo) {
    window.showFolder(classFolder.path());
    // The directory "absent" does not exist, so the write fails and a single message reports it.
    platform.fileNames = {exports.filePath(QStringLiteral("absent/classe.csv"))};
    EXPECT_FALSE(window.exportCsv());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Exportation impossible"));
}

}  // namespace
