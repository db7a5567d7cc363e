// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "Controls.h"
#include "PdfPages.h"
#include "ScriptedPlatform.h"
#include "printing/PicturePrinting.h"
#include "printing/PrintWindow.h"
#include "printing/ProgramPrinter.h"
#include "ui/UpDown.h"

namespace {

// colourSpan looks for this colour: red near 200 and green low.
const QColor kPictureColour(200, 30, 30);

// The default 400×300 size matches the placement cases in PagePlacementTest.
QImage picture(int width = 400, int height = 300) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kPictureColour);
    return image;
}

// A PDF printer of 600 dots per inch writing into the test's own folder.
class PrintingTest : public ::testing::Test {
  protected:
    // Each test starts with an A4 PDF printer at 600 dpi writing sortie.pdf in its own temporary
    // folder. The tests that need no chosen file clear the name themselves.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(600);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(path("sortie.pdf"));
    }
    QString path(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    // HighResolution mode is chosen here, and SetUp then fixes the resolution at exactly 600.
    QPrinter printer{QPrinter::HighResolution};
    ScriptedPlatform platform;
};

// The page of a PDF as an image at `dpi`, through poppler's pdftoppm.
QImage renderPage(const QString& pdf, int page, int dpi) {
    // When pdftoppm is missing, an empty QImage is returned, and callers skip on a null image.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty())
        return {};
    // With -singlefile, pdftoppm writes prefix + ".png" with no page number added, which is the
    // path read back below.
    const QString prefix = QFileInfo(pdf).absolutePath() + QStringLiteral("/page");
    QProcess::execute(tool, {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                             QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                             QString::number(page), QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

// The first and last columns of the picture's colour along row y.
std::pair<int, int> colourSpan(const QImage& image, int y) {
    // Both values stay -1 when the row holds no pixel of the picture's colour, and the tests use a
    // first value of -1 to mean "no picture here".
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        // Red within 20 of 200 and green under 80 accept the picture's red while rejecting the
        // white paper and grey antialiased edges. Blue is not looked at.
        if (std::abs(c.red() - kPictureColour.red()) < 20 && c.green() < 80) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return {first, last};
}

}  // namespace

// In the options, the copies come first, then centring across, then centring down. Each copy must
// come out as one page of the PDF.
TEST_F(PrintingTest, EachCopyIsOnePage) {
    for (int copies : {1, 2, 5}) {
        printer.setOutputFileName(path(QStringLiteral("copies%1.pdf").arg(copies)));
        // 96 is the screen resolution, so each screen pixel covers 600/96 = 6.25 printer pixels.
        printing::printPicture(printer, picture(), {copies, true, false}, 96);
        EXPECT_EQ(pdfPageCount(printer.outputFileName()), copies);
    }
}

TEST_F(PrintingTest, PictureKeepsItsPhysicalSizeAndPlace) {
    // Printing on the full page puts the origin at the paper's corner, so positions match the
    // rendered page's pixels.
    printer.setFullPage(true);
    printing::printPicture(printer, picture(), {1, true, false}, 96);
    // At 96 dots per inch, as on the screen, the picture is 400 pixels wide,
    // centred across, its top at one twentieth of the page height.
    const QImage page = renderPage(printer.outputFileName(), 1, 96);
    if (page.isNull())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    // The picture's top sits at height/20, so adding 150 measures halfway down its 300 rows.
    const auto [left, right] = colourSpan(page, page.height() / 20 + 150);
    EXPECT_NEAR(right - left + 1, 400, 2);
    EXPECT_NEAR((left + right) / 2.0, page.width() / 2.0, 2);
    // Three pixels above the expected top hold nothing, and three below hold the picture, which
    // pins the top within 3 pixels.
    EXPECT_EQ(colourSpan(page, page.height() / 20 - 3).first, -1);
    EXPECT_NE(colourSpan(page, page.height() / 20 + 3).first, -1);
}

TEST_F(PrintingTest, GraphIsEnlargedByAWholeFactorAndCentred) {
    printer.setFullPage(true);
    printing::printGraph(printer, picture(501, 501), 96);
    EXPECT_EQ(pdfPageCount(printer.outputFileName()), 1);
    const QImage page = renderPage(printer.outputFileName(), 1, 100);
    if (page.isNull())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    // 600 over 96 is 6,25: the graph is printed 6 times 501 printer pixels wide,
    // 5,01 inches, so 501 pixels at 100 dots per inch.
    const auto [left, right] = colourSpan(page, page.height() / 2);
    EXPECT_NEAR(right - left + 1, 501, 2);
    EXPECT_NEAR((left + right) / 2.0, page.width() / 2.0, 2);
}

TEST_F(PrintingTest, AFileThatCannotBeWrittenIsIgnored) {
    // The folder does not exist, so the PDF cannot be opened. Printing must return without leaving
    // a file.
    printer.setOutputFileName(path(QStringLiteral("absent/folder/sortie.pdf")));
    printing::printPicture(printer, picture(), {2, true, true}, 96);
    EXPECT_FALSE(QFileInfo::exists(printer.outputFileName()));
}

// With no file name, printWithOutput asks the platform for one each time. When the platform has no
// names left, this counts as a cancel: it returns false and never runs the print routine.
TEST_F(PrintingTest, WithoutAChosenFileThePdfNameIsAskedEachTime) {
    printer.setOutputFileName(QString());
    printer.setOutputFormat(QPrinter::PdfFormat);
    EXPECT_EQ(printing::printerName(printer), QStringLiteral("Fichier PDF"));
    int printed = 0;
    const auto print = [&] {
        ++printed;
        printing::printPicture(printer, picture(), {1, true, false}, 96);
    };
    // Cancelled: nothing printed.
    EXPECT_FALSE(printing::printWithOutput(printer, platform, nullptr, print));
    EXPECT_EQ(printed, 0);
    // A name without suffix gets ".pdf"; the next printing asks again.
    platform.fileNames = {path("premier"), path("second.pdf")};
    EXPECT_TRUE(printing::printWithOutput(printer, platform, nullptr, print));
    EXPECT_TRUE(printing::printWithOutput(printer, platform, nullptr, print));
    EXPECT_EQ(printed, 2);
    EXPECT_EQ(pdfPageCount(path("premier.pdf")), 1);
    EXPECT_EQ(pdfPageCount(path("second.pdf")), 1);
    // After printing, the format stays PDF but the file name is cleared, so the next print asks
    // again.
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_TRUE(printer.outputFileName().isEmpty());
}

// A file name set on the printer beforehand shows in printerName after a no-break space and a
// colon. It is used for one printing and then cleared.
TEST_F(PrintingTest, AFileChosenInTheSetUpIsWrittenOnceThenAskedAgain) {
    EXPECT_EQ(printing::printerName(printer),
              QStringLiteral("Fichier PDF\u00a0: ") + path("sortie.pdf"));
    int printed = 0;
    EXPECT_TRUE(printing::printWithOutput(printer, platform, nullptr, [&] { ++printed; }));
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(printing::printerName(printer), QStringLiteral("Fichier PDF"));
    // The platform has no names queued, so asking again is cancelled and nothing prints.
    EXPECT_FALSE(printing::printWithOutput(printer, platform, nullptr, [&] { ++printed; }));
    EXPECT_EQ(printed, 1);
}

TEST_F(PrintingTest, ConfimpOpensWithItsInitialChoices) {
    QWidget main;
    main.setGeometry(100, 80, 792, 571);
    PrintWindow window(printer, platform, picture(), &main);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Imprimer"));
    // The main window's top is at 80, and the print window opens 20 pixels lower, at 100.
    EXPECT_EQ(window.y(), 100);
    EXPECT_EQ(control<QLabel>(window, "Label1")->text(), QStringLiteral("Imprimante:"));
    EXPECT_EQ(control<QLineEdit>(window, "defaut")->text(), printing::printerName(printer));
    EXPECT_EQ(control<QGroupBox>(window, "Frame1")->title(), QStringLiteral("Options"));
    EXPECT_EQ(control<QLabel>(window, "Label2")->text(), QStringLiteral("Nombre d'exemplaires:"));
    EXPECT_EQ(control<QLabel>(window, "Text1")->text(), QStringLiteral("1"));
    EXPECT_EQ(control<QCheckBox>(window, "Check1_0")->text(),
              QStringLiteral("Centrer l'image horizontalement"));
    EXPECT_TRUE(control<QCheckBox>(window, "Check1_0")->isChecked());
    EXPECT_EQ(control<QCheckBox>(window, "Check1_1")->text(),
              QStringLiteral("Centrer l'image verticalement"));
    EXPECT_FALSE(control<QCheckBox>(window, "Check1_1")->isChecked());
    EXPECT_EQ(control<QPushButton>(window, "Command1")->text(), QStringLiteral("&OK"));
    EXPECT_EQ(control<QPushButton>(window, "Command2")->text(), QStringLiteral("&Imprimantes"));
    EXPECT_EQ(control<QPushButton>(window, "Command3")->text(), QStringLiteral("&Annuler"));
    // The waiting message starts hidden and is shown once OK starts printing.
    EXPECT_TRUE(control<QLabel>(window, "Label3")->isHidden());
    EXPECT_EQ(control<QLabel>(window, "Label3")->text(),
              QStringLiteral("Veuillez patienter quelques instants..."));
}

TEST_F(PrintingTest, CopiesStayBetweenOneAndForty) {
    PrintWindow window(printer, platform, picture());
    // Values outside 1 to 40 are clamped, so 0 and −3 become 1 and 41 becomes 40. The Text1 label
    // shows the kept value, not the asked one.
    for (auto [asked, kept] : {std::pair{0, 1}, {7, 7}, {41, 40}, {-3, 1}}) {
        control<UpDown>(window, "UpDown1")->setValue(asked);
        EXPECT_EQ(window.copies(), kept);
        EXPECT_EQ(control<QLabel>(window, "Text1")->text(), QString::number(kept));
    }
}

TEST_F(PrintingTest, OkPrintsOnePagePerCopyAndCloses) {
    PrintWindow window(printer, platform, picture());
    window.show();
    control<UpDown>(window, "UpDown1")->setValue(2);
    QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
    EXPECT_EQ(pdfPageCount(path("sortie.pdf")), 2);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_FALSE(window.isVisible());
    // Once printing is done, the waiting message stays shown while the OK button and the options
    // frame stay hidden, even though the window has closed.
    EXPECT_FALSE(control<QLabel>(window, "Label3")->isHidden());
    EXPECT_TRUE(control<QPushButton>(window, "Command1")->isHidden());
    EXPECT_TRUE(control<QGroupBox>(window, "Frame1")->isHidden());
}

// With no file name and no queued answer, the request for a PDF name is cancelled, so OK leaves
// the window open with its button still shown.
TEST_F(PrintingTest, CancellingThePdfNameKeepsTheWindowOpen) {
    printer.setOutputFileName(QString());
    printer.setOutputFormat(QPrinter::PdfFormat);
    PrintWindow window(printer, platform, picture());
    window.show();
    QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(control<QPushButton>(window, "Command1")->isHidden());
}

TEST_F(PrintingTest, AnnulerPrintsNothing) {
    PrintWindow window(printer, platform, picture());
    window.show();
    QTest::mouseClick(control<QPushButton>(window, "Command3"), Qt::LeftButton);
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_FALSE(QFileInfo::exists(path("sortie.pdf")));
}

TEST_F(PrintingTest, PrinterSetUpRefreshesThePrinterField) {
    PrintWindow window(printer, platform, picture());
    control<QLineEdit>(window, "defaut")->setText(QStringLiteral("ancienne"));
    // The set-up answers are used in order: first a cancel, then an acceptance.
    platform.printerAnswers = {false, true};
    EXPECT_FALSE(window.choosePrinter());
    // Even a cancelled set-up rewrites the field from printerName, replacing the stale text.
    EXPECT_EQ(control<QLineEdit>(window, "defaut")->text(), printing::printerName(printer));
    EXPECT_TRUE(window.choosePrinter());
    EXPECT_TRUE(platform.printerAnswers.empty());
}
