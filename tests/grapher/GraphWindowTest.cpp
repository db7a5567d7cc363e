// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "Controls.h"
#include "PdfPages.h"
#include "ScriptedPlatform.h"
#include "grapher/GraphDecor.h"
#include "grapher/GraphWindow.h"
#include "table/ValueTable.h"
#include "ui/TitleBand.h"

namespace {

const QColor kWhite(255, 255, 255);

// White is the colour of any pixel where nothing is drawn; the checks compare whole QColor values,
// so the exact RGB matters.
class GraphWindowTest : public ::testing::Test {
  protected:
    // Every GraphWindow in these tests is built from this fixture: a parent with a known title and
    // geometry, and a two-column table holding y = 2x.
    void SetUp() override {
        // The French locale makes the labels write decimals with a comma, as in the "0,5" of the
        // test comments; TearDown puts the C locale back so later tests are not affected.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        main.setWindowTitle(QStringLiteral("Tavorin - essai.P07"));
        // The graph window is expected to open with exactly this geometry and title, as the first
        // test checks.
        main.setGeometry(40, 30, 792, 571);
        const char* c1[] = {"1", "2", "3"};
        const char* c2[] = {"2", "4", "6"};
        // Row 0 holds the column titles, so the data starts at row 1: C1 = 1, 2, 3 and C2 = 2, 4,
        // 6.
        for (int r = 0; r < 3; ++r) {
            table.setCellText(r + 1, 0, QString::fromLatin1(c1[r]));
            table.setCellText(r + 1, 1, QString::fromLatin1(c2[r]));
        }
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Builds the expected Label1 text with the same divisionText call the window uses; turning
    // CRLF into LF keeps the comparison independent of how divisionText breaks lines. For example,
    // label1(0.5, 1) means divisions of 0,5 on x and 1 on y.
    static QString label1(double ux, double uy) {
        return grapher::divisionText({ux, uy}).replace(QStringLiteral("\r\n"),
                                                       QStringLiteral("\n"));
    }

    QWidget main;
    ValueTable table;
    // Tests may set this printer's output format and file before a window takes it by reference.
    QPrinter printer{QPrinter::HighResolution};
    // printerAnswers scripts the replies to the printer set-up, and messages records what the
    // window shows the user.
    ScriptedPlatform platform;
};

}  // namespace

TEST_F(GraphWindowTest, OpensOverTheMainWindowShowingC2AgainstC1) {
    // A title on C2 makes that column's entry read "C2 — Période" in both lists.
    table.setCellText(0, 1, QStringLiteral("Période"));
    GraphWindow window(table, printer, platform, &main);
    EXPECT_EQ(window.geometry(), main.geometry());
    EXPECT_EQ(window.windowTitle(), main.windowTitle());
    for (QComboBox* list :
         {control<QComboBox>(window, "Combo1"), control<QComboBox>(window, "Combo2")}) {
        // ASSERT rather than EXPECT, so that itemText is never read past a shorter list.
        ASSERT_EQ(list->count(), 5);
        // Formulas name columns by their address: a title shows beside it.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(list->itemText(i),
                      i == 1 ? QStringLiteral("C2 — Période") : QStringLiteral("C%1").arg(i + 1));
    }
    // By default C1 is on the x axis (index 0) and C2 on the y axis (index 1).
    EXPECT_EQ(control<QComboBox>(window, "Combo1")->currentIndex(), 0);
    EXPECT_EQ(control<QComboBox>(window, "Combo2")->currentIndex(), 1);
    for (QCheckBox* box :
         {control<QCheckBox>(window, "Check1"), control<QCheckBox>(window, "Check2"),
          control<QCheckBox>(window, "Check3")})
        EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(control<QCheckBox>(window, "Check3")->accessibleName(),
              QStringLiteral("Représenter un point par une croix"));
    // Drawn at once: the point (3, 6) at the top right, the divisions in their reading.
    EXPECT_EQ(window.picture().pixelColor(485, 15), grapher::kPointColour);
    EXPECT_EQ(control<QLabel>(window, "Label1")->text(), label1(0.5, 1));
    // Picture1 shows the same image that picture() returns.
    EXPECT_EQ(control<QLabel>(window, "Picture1")->pixmap().toImage().pixelColor(485, 15),
              grapher::kPointColour);
}

TEST_F(GraphWindowTest, EachChoiceRedrawsTheGraph) {
    GraphWindow window(table, printer, platform, &main);
    // Grid off: tick marks only.
    EXPECT_EQ(window.picture().pixelColor(2, 415), kWhite);
    control<QCheckBox>(window, "Check2")->setChecked(false);
    EXPECT_EQ(window.picture().pixelColor(2, 415), grapher::kAxisColour);
    EXPECT_EQ(window.picture().pixelColor(300, 415), kWhite);
    // Joins off, then single pixels.
    EXPECT_EQ(window.picture().pixelColor(245, 255), grapher::kPointColour);
    control<QCheckBox>(window, "Check1")->setChecked(false);
    EXPECT_EQ(window.picture().pixelColor(245, 255), kWhite);
    // With Check3 off, a point is a single pixel: its neighbour (484, 15) turns white and (485,
    // 15) keeps the point colour.
    control<QCheckBox>(window, "Check3")->setChecked(false);
    EXPECT_EQ(window.picture().pixelColor(484, 15), kWhite);
    EXPECT_EQ(window.picture().pixelColor(485, 15), grapher::kPointColour);
    // C1 against itself: the diagonal, divisions 0,5 both ways.
    control<QComboBox>(window, "Combo2")->setCurrentIndex(0);
    EXPECT_EQ(window.picture().pixelColor(485, 15), grapher::kPointColour);
    // With C1 on both axes, every point lies on the diagonal; (3, 3) takes the top-right pixel.
    EXPECT_EQ(window.picture().pixelColor(165, 335), grapher::kPointColour);
    EXPECT_EQ(control<QLabel>(window, "Label1")->text(), label1(0.5, 0.5));
    // An empty column: the message, and the reading keeps the last divisions.
    control<QComboBox>(window, "Combo2")->setCurrentIndex(4);
    // Index 4 is an empty column, so no point is drawn.
    EXPECT_EQ(window.picture().pixelColor(485, 15), kWhite);
    EXPECT_EQ(control<QLabel>(window, "Label1")->text(), label1(0.5, 0.5));
}

TEST_F(GraphWindowTest, AnEmptyTableShowsTheMessageAndTheFirstLabel) {
    ValueTable empty;
    GraphWindow window(empty, printer, platform, &main);
    // With no data, only the fixed first line of the reading is shown, with no values.
    EXPECT_EQ(control<QLabel>(window, "Label1")->text(),
              QStringLiteral("En abscisse une division correspond à"));
    // Counting message-coloured pixels along row 108 shows that text is drawn there without
    // depending on the exact glyph shapes.
    int blue = 0;
    for (int x = 0; x < grapher::kSurfaceSize; ++x)
        blue += window.picture().pixelColor(x, 108) == grapher::kMessageColour;
    EXPECT_GT(blue, 10);
}

TEST_F(GraphWindowTest, CopyPutsTheGraphOnTheClipboard) {
    GraphWindow window(table, printer, platform, &main);
    // Text is put on the clipboard first, so the later empty-text check proves that Image4
    // replaced the clipboard's content rather than adding to it.
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    QTest::mouseClick(control<QToolButton>(window, "Image4"), Qt::LeftButton);
    const QImage copied = QGuiApplication::clipboard()->image();
    // The copy is the 501 × 501 picture itself, with the top-right point in the same place.
    ASSERT_EQ(copied.size(), QSize(501, 501));
    EXPECT_EQ(copied.pixelColor(485, 15), grapher::kPointColour);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

TEST_F(GraphWindowTest, PrintAsksThePrinterSetUpFirst) {
    QTemporaryDir folder;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(600);
    const QString file = folder.filePath(QStringLiteral("graphe.pdf"));
    printer.setOutputFileName(file);
    GraphWindow window(table, printer, platform, &main);
    // A refused set-up (false) writes no file, which pdfPageCount reports as -1; an accepted one
    // (true) prints exactly one page.
    platform.printerAnswers = {false};
    QTest::mouseClick(control<QToolButton>(window, "Image2"), Qt::LeftButton);
    EXPECT_EQ(pdfPageCount(file), -1);
    platform.printerAnswers = {true};
    QTest::mouseClick(control<QToolButton>(window, "Image2"), Qt::LeftButton);
    EXPECT_EQ(pdfPageCount(file), 1);
}

TEST_F(GraphWindowTest, CloseUnloadsTheWindow) {
    GraphWindow window(table, printer, platform, &main);
    // The window has to be shown first, or isVisible would be false before the click.
    window.show();
    QTest::mouseClick(control<QToolButton>(window, "Image5"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    // All three tool buttons must carry an accessible name.
    for (QToolButton* b :
         {control<QToolButton>(window, "Image2"), control<QToolButton>(window, "Image4"),
          control<QToolButton>(window, "Image5")})
        EXPECT_FALSE(b->accessibleName().isEmpty());
}

TEST_F(GraphWindowTest, PanelAndTitleBandArePainted) {
    GraphWindow window(table, printer, platform, &main);
    window.show();
    // grab() renders the widget into a pixmap, so its colours can be read without a screen
    // capture.
    const QImage shot = window.grab().toImage();
    EXPECT_EQ(shot.pixelColor(4, 150), QColor(192, 192, 192));
    EXPECT_EQ(shot.pixelColor(158, 150), QColor(128, 128, 128));
    // Grey at rows 160 and 290 with white at row 161 between them: a grey edge above and below a
    // white area.
    EXPECT_EQ(shot.pixelColor(20, 160), QColor(128, 128, 128));
    EXPECT_EQ(shot.pixelColor(20, 161), kWhite);
    EXPECT_EQ(shot.pixelColor(20, 290), QColor(128, 128, 128));
    EXPECT_EQ(shot.pixelColor(4, 5), ui::kTitleBandColour);
    // The band colour at both ends of the top row shows that the band spans the whole width.
    EXPECT_EQ(shot.pixelColor(window.width() - 4, 5), ui::kTitleBandColour);
    // Some of the heading "Grandeurs:" in light blue.
    int blue = 0;
    // Counting pure blue pixels in this area proves that the heading is drawn, however the font
    // renders it.
    for (int y = 50; y < 72; ++y)
        for (int x = 0; x < 158; ++x)
            blue += shot.pixelColor(x, y) == QColor(0, 0, 255);
    EXPECT_GT(blue, 20);
}

TEST(TitleBand, TitleFadesFromPaleYellowToWhite) {
    // For character i of n, the blue component rises from 159 at the first character to 255 at the
    // last; character 12 of 24 gives 205.
    EXPECT_EQ(ui::titleCharColour(1, 24), QColor(255, 255, 159));
    EXPECT_EQ(ui::titleCharColour(3, 24), QColor(255, 255, 168));  // 167,5 to even
    EXPECT_EQ(ui::titleCharColour(12, 24), QColor(255, 255, 205));
    EXPECT_EQ(ui::titleCharColour(24, 24), QColor(255, 255, 255));
}
