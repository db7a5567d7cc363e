// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <cmath>

#include "Controls.h"
#include "LabelNames.h"
#include "PdfPages.h"
#include "ScriptedPlatform.h"
#include "app/MainWindowFixture.h"
#include "grapher/GraphWindow.h"
#include "grapher/ModellingWindow.h"
#include "table/CellNumber.h"
#include "table/TablePanel.h"
#include "table/ValueTable.h"

namespace {

// Lengths in C1, periods in C2 and their squares in C3, as a pupil records them.
void fillPendulumTable(ValueTable& table) {
    // These row-0 titles become the chart's axis titles, checked later.
    table.setCellText(0, 0, QStringLiteral("L (m)"));
    table.setCellText(0, 1, QStringLiteral("T (s)"));
    table.setCellText(0, 2, QStringLiteral("T² (s²)"));
    // Written with decimal commas, the way a cell is typed in the French locale.
    const char* lengths[] = {"0,2", "0,4", "0,6", "0,8", "1", "1,2", "1,4", "1,6", "1,8"};
    const char* periods[] = {"0,898", "1,27",  "1,555", "1,796", "2,007",
                             "2,199", "2,375", "2,539", "2,694"};
    for (int r = 0; r < 9; ++r) {
        table.setCellText(r + 1, 0, QString::fromLatin1(lengths[r]));
        table.setCellText(r + 1, 1, QString::fromLatin1(periods[r]));
        // C3 is computed from the parsed period, squared as a float and written back through
        // formatCellNumber, so it holds the table's own rounding of T².
        const float t = *parseCellNumber(table.cellText(r + 1, 1));
        table.setCellText(r + 1, 2, formatCellNumber(t * t, QString()));
    }
}

// Counts exact colour matches over the whole image.
int pixelsOf(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

}  // namespace

// From the graph of T² against L: "Modéliser", the line through the origin,
// its slope giving g, and the model written into an empty column.
TEST_F(MainWindowTest, ModeliserFitsTheGraphsColumnsAndReportsIntoTheTable) {
    fillPendulumTable(app->lesson().table());
    bool modelled = false;
    // onModal runs for every modal dialog: first the GraphWindow opened by "repgraphe", then the
    // ModellingWindow that its Modeliser button opens; qobject_cast tells the two apart.
    platform.onModal = [&](QDialog& dialog) {
        if (auto* graph = qobject_cast<GraphWindow*>(&dialog)) {
            // Puts C3 (T²) on y while keeping C1 on x, then asks for the model.
            control<QComboBox>(*graph, "Combo2")->setCurrentIndex(2);
            QTest::mouseClick(control<QPushButton>(*graph, "Modeliser"), Qt::LeftButton);
            return;
        }
        auto* model = qobject_cast<ModellingWindow*>(&dialog);
        // Any dialog other than these two fails the test here.
        ASSERT_NE(model, nullptr);
        modelled = true;
        EXPECT_EQ(model->windowTitle(), QStringLiteral("Modélisation"));
        // The modelling window starts with the graph's choice of columns: C1 on x and C3 on y.
        EXPECT_EQ(control<QComboBox>(*model, "Combo1")->currentIndex(), 0);
        EXPECT_EQ(control<QComboBox>(*model, "Combo2")->currentIndex(), 2);
        EXPECT_EQ(control<QComboBox>(*model, "modelChoice")->currentText(),
                  QStringLiteral("y = a·x"));
        ASSERT_TRUE(model->fit());
        // For a pendulum T² = (4π²/g)·L, so the slope is a = 4π²/g and g = 4π²/a; with g = 9.8, a
        // ≈ 4,03. The tolerance is 0.5 %.
        const double g = 4 * M_PI * M_PI / model->fit()->parameters[0];
        EXPECT_NEAR(g, 9.8, 9.8 * 0.005);
        // The streamed text shows the full results when the check fails.
        EXPECT_TRUE(control<QLabel>(*model, "results")
                        ->text()
                        .startsWith(QStringLiteral("y = a·x\na = 4,0")))
            << control<QLabel>(*model, "results")->text().toStdString();
        EXPECT_TRUE(control<QLabel>(*model, "results")->text().contains(QStringLiteral(" ± 0,0")));
        // T² against L: g read out directly, and the results reach a screen reader.
        EXPECT_TRUE(control<QLabel>(*model, "results")
                        ->text()
                        .contains(QRegularExpression(
                            QStringLiteral("\ng = 4π²/a = \\(9,\\d+ ± 0,\\d+\\)\u00a0N/\u2060kg"))))
            << control<QLabel>(*model, "results")->text().toStdString();
        // The results label has to give its whole text as its accessible name and "Résultats" as
        // its description.
        QAccessibleInterface* results =
            QAccessible::queryAccessibleInterface(control<QLabel>(*model, "results"));
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->text(QAccessible::Name), control<QLabel>(*model, "results")->text());
        EXPECT_EQ(results->text(QAccessible::Description), QStringLiteral("Résultats"));
        EXPECT_EQ(labelsNamedOtherwise(*model), QStringList());
        // The first horizontal and vertical axes are value axes, titled from the row-0 headers of
        // C1 and C3.
        auto* xAxis = qobject_cast<QValueAxis*>(
            control<QChartView>(*model, "curve")->chart()->axes(Qt::Horizontal)[0]);
        auto* yAxis = qobject_cast<QValueAxis*>(
            control<QChartView>(*model, "curve")->chart()->axes(Qt::Vertical)[0]);
        EXPECT_EQ(xAxis->titleText(), QStringLiteral("L (m)"));
        EXPECT_EQ(yAxis->titleText(), QStringLiteral("T² (s²)"));
        // The x range reaches 0, so the origin lies inside the plot of a line through it.
        EXPECT_LE(xAxis->min(), 0);

        // The first empty column is C4; the model goes there.
        EXPECT_EQ(control<QComboBox>(*model, "columnChoice")->currentText(), QStringLiteral("C4"));
        // Writing the model fills C4, so the column choice moves on to the next empty column, C5.
        QTest::mouseClick(control<QPushButton>(*model, "writeToTableButton"), Qt::LeftButton);
        EXPECT_EQ(control<QComboBox>(*model, "columnChoice")->currentText(), QStringLiteral("C5"));
    };
    // The action runs the graph window modally; when it returns, onModal must have reached the
    // modelling window.
    window->tablePanel().findChild<QAction*>("repgraphe")->trigger();
    ASSERT_TRUE(modelled);
    // The formula becomes C4's title; row 9 holds a × 1,8 ≈ 1.8·4π²/9.8 ≈ 7,25.
    EXPECT_EQ(app->lesson().table().cellText(0, 3), QStringLiteral("a·x"));
    const float reported = *parseCellNumber(app->lesson().table().cellText(9, 3));
    EXPECT_NEAR(reported, 1.8 * 4 * M_PI * M_PI / 9.8, 0.02);
}

TEST_F(MainWindowTest, TheTableMenuOpensModellingOnC2AgainstC1) {
    fillPendulumTable(app->lesson().table());
    bool shown = false;
    platform.onModal = [&](QDialog& dialog) {
        auto* model = qobject_cast<ModellingWindow*>(&dialog);
        ASSERT_NE(model, nullptr);
        shown = true;
        EXPECT_EQ(control<QComboBox>(*model, "Combo1")->currentIndex(), 0);
        EXPECT_EQ(control<QComboBox>(*model, "Combo2")->currentIndex(), 1);
        // T against L is a power law with n close to 1/2.
        control<QComboBox>(*model, "modelChoice")->setCurrentIndex(2);
        ASSERT_TRUE(model->fit());
        EXPECT_NEAR(model->fit()->parameters[1], 0.5, 0.01);
    };
    // "modelis" opens the modelling window directly, on C2 against C1.
    window->tablePanel().findChild<QAction*>("modelis")->trigger();
    EXPECT_TRUE(shown);
}

// Builds the modelling window directly on the pendulum table, without the main window.
class ModellingWindowTest : public ::testing::Test {
  protected:
    void SetUp() override { fillPendulumTable(table); }

    ValueTable table;
    QPrinter printer{QPrinter::HighResolution};
    ScriptedPlatform platform;
};

TEST_F(ModellingWindowTest, ARefusedModelIsExplainedAndCannotBeReported) {
    // A length of 0 puts x = 0 in the data, which the power model refuses.
    table.setCellText(1, 0, QStringLiteral("0"));
    // Columns 0 and 2 put C1 on x and C3 on y, the same indices the Combo lists show.
    ModellingWindow window(table, printer, platform, 0, 2);
    ASSERT_TRUE(window.fit());
    // fit() is empty when the model is refused, and the results label then explains why.
    control<QComboBox>(window, "modelChoice")->setCurrentIndex(2);  // y = a·xⁿ with x = 0
    EXPECT_FALSE(window.fit());
    EXPECT_EQ(control<QLabel>(window, "results")->text(),
              QStringLiteral("Le modèle y = a·xⁿ demande des abscisses strictement positives."));
    EXPECT_FALSE(control<QPushButton>(window, "writeToTableButton")->isEnabled());
    // The model at index 1 accepts x = 0, so a fit exists again and reporting is enabled.
    control<QComboBox>(window, "modelChoice")->setCurrentIndex(1);
    EXPECT_TRUE(window.fit());
    EXPECT_TRUE(control<QPushButton>(window, "writeToTableButton")->isEnabled());
}

TEST_F(ModellingWindowTest, WithoutAnEmptyColumnReportingSaysSo) {
    // A value in row 5 of C4 and C5 leaves no column empty.
    for (int c = 3; c < 5; ++c)
        table.setCellText(5, c, QStringLiteral("1"));
    ModellingWindow window(table, printer, platform, 0, 2);
    // With no column to choose, the button is still clickable and answers with a single
    // information message.
    EXPECT_EQ(control<QComboBox>(window, "columnChoice")->count(), 0);
    QTest::mouseClick(control<QPushButton>(window, "writeToTableButton"), Qt::LeftButton);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, ui::Icon::Information);
    EXPECT_EQ(platform.messages[0].text,
              QStringLiteral("Aucune colonne vide\u00a0: effacez une colonne du tableau pour y "
                             "reporter le modèle."));
}

// The texts a chart shows cut to fit (axis numbers, titles), as Qt Charts cuts
// them: ending in three dots.
QStringList cutTexts(QChartView& view) {
    // Walks every item of the chart's scene and keeps the visible text items that end in an ASCII
    // or a Unicode ellipsis.
    QStringList cut;
    for (QGraphicsItem* item : view.scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
            if (text->isVisible() && (text->toPlainText().endsWith(QStringLiteral("...")) ||
                                      text->toPlainText().endsWith(QStringLiteral("…"))))
                cut << text->toPlainText();
    return cut;
}

// At its smallest, as on a small screen or at 150 %, the window still writes
// every number of its axes whole.
TEST_F(ModellingWindowTest, AtItsSmallestTheAxesWriteTheirNumbersWhole) {
    ModellingWindow window(table, printer, platform, 0, 2);
    // Shrinks the window to its minimum size, where the axis texts have the least room.
    window.resize(window.minimumSize());
    window.show();
    // Waiting for exposure and then processing pending events lets the charts lay out before their
    // texts are read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    EXPECT_EQ(cutTexts(*control<QChartView>(window, "residuals")), QStringList());
    EXPECT_EQ(cutTexts(*control<QChartView>(window, "curve")), QStringList());
}

// The plots show red markers; the same picture goes to the clipboard and,
// after the printer set-up, onto one printed page.
TEST_F(ModellingWindowTest, CopiesAndPrintsThePlots) {
    ModellingWindow window(table, printer, platform, 0, 2);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // picture() renders the plots; more than 100 pure red pixels shows that the markers are drawn.
    const QImage shown = window.picture();
    EXPECT_GT(pixelsOf(shown, QColor(255, 0, 0)), 100);

    // Text is put on the clipboard first, as in the graph window test, so only an image copy can
    // replace it.
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    QTest::mouseClick(control<QPushButton>(window, "copyButton"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), shown.size());

    QTemporaryDir folder;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString file = folder.filePath(QStringLiteral("modele.pdf"));
    printer.setOutputFileName(file);
    // A refused printer set-up writes no file (-1); an accepted one writes a single page.
    platform.printerAnswers = {false};
    QTest::mouseClick(control<QPushButton>(window, "printButton"), Qt::LeftButton);
    EXPECT_EQ(pdfPageCount(file), -1);
    platform.printerAnswers = {true};
    QTest::mouseClick(control<QPushButton>(window, "printButton"), Qt::LeftButton);
    EXPECT_EQ(pdfPageCount(file), 1);

    // The close button hides the window.
    QTest::mouseClick(control<QPushButton>(window, "closeButton"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}
