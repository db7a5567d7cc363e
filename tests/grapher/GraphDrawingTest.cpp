// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <vector>

#include "grapher/AxisDivision.h"
#include "grapher/GraphDrawing.h"
#include "table/ValueTable.h"

using grapher::Divisions;
using grapher::GraphChoice;

namespace {

const QColor kWhite(255, 255, 255);

// A table whose data rows 1, 2, ... hold the given texts in C1 and C2.
void fill(ValueTable& table, const QStringList& c1, const QStringList& c2) {
    for (int r = 0; r < c1.size(); ++r)
        table.setCellText(r + 1, 0, c1[r]);
    for (int r = 0; r < c2.size(); ++r)
        table.setCellText(r + 1, 1, c2[r]);
}

struct Drawn {
    QImage surface = grapher::blankSurface();
    std::optional<Divisions> divisions;
    QColor at(int x, int y) const { return surface.pixelColor(x, y); }
};

Drawn draw(const QStringList& c1, const QStringList& c2, GraphChoice choice = {}) {
    ValueTable table;
    fill(table, c1, c2);
    Drawn d;
    d.divisions = grapher::drawGraph(d.surface, table, choice);
    return d;
}

GraphChoice options(bool join, bool grid, bool crosses) {
    GraphChoice c;
    c.join = join;
    c.grid = grid;
    c.crosses = crosses;
    return c;
}

}  // namespace

TEST(AxisDivision, ChoosesOneTwoOrFiveTimesAPowerOfTen) {
    struct Case {
        double v;
        double division;
    };
    const Case cases[] = {{3, 0.5}, {7, 1},        {12, 1.25},   {20, 2.5},     {100, 10},
                          {1, 0.2}, {2, 0.25},     {0.37, 0.05}, {0.21, 0.025}, {10, 1},
                          {5, 1},   {1e8, 1.25e7}, {3e-8, 5e-9}};
    for (const Case& c : cases) {
        double v = c.v;
        grapher::toDivisionStep(v);
        EXPECT_DOUBLE_EQ(v, c.division) << "v = " << c.v;
    }
}

TEST(AxisDivision, LeavesAValueThatHasNoDivisionUnchanged) {
    for (double v : {0.0, -3.0, std::numeric_limits<double>::infinity()}) {
        double u = v;
        grapher::toDivisionStep(u);
        EXPECT_EQ(u, v);
    }
}

TEST(GraphDrawing, PositiveDataFillTheAreaFromTheOriginAtTheBottomLeft) {
    const Drawn d = draw({"1", "2", "3"}, {"2", "4", "6"});
    ASSERT_TRUE(d.divisions);
    EXPECT_DOUBLE_EQ(d.divisions->xStep, 0.5);
    EXPECT_DOUBLE_EQ(d.divisions->yStep, 1);

    // The point (3, 6) is a cross centred at (485, 15), five pixels each way.
    for (int k = -2; k <= 2; ++k) {
        EXPECT_EQ(d.at(485 + k, 15), grapher::kPointColour) << k;
        EXPECT_EQ(d.at(485, 15 + k), grapher::kPointColour) << k;
    }
    for (QPoint outside : {QPoint(488, 15), QPoint(482, 15), QPoint(485, 12), QPoint(485, 18)})
        EXPECT_NE(d.at(outside.x(), outside.y()), grapher::kPointColour) << outside.x();
    // The points (1, 2) and (2, 4) at (165, 335) and (325, 175), joined.
    EXPECT_EQ(d.at(165, 335), grapher::kPointColour);
    EXPECT_EQ(d.at(325, 175), grapher::kPointColour);
    EXPECT_EQ(d.at(245, 255), grapher::kPointColour);

    // The ordinate axis at x = 5 with its arrow head at the top, the abscissa
    // axis at y = 495 with its arrow head at the right.
    for (QPoint p : {QPoint(5, 0), QPoint(5, 250), QPoint(5, 494), QPoint(2, 5), QPoint(8, 5),
                     QPoint(250, 495), QPoint(500, 495), QPoint(495, 492), QPoint(495, 498)})
        EXPECT_EQ(d.at(p.x(), p.y()), grapher::kAxisColour) << p.x() << "," << p.y();

    // Dotted grid lines at every half unit along x (85, 165, ...) and every unit
    // along y (415, 335, ...), and nothing in between.
    int dots = 0, blanks = 0;
    for (int y = 5; y <= 495; ++y)
        (d.at(85, y) == grapher::kAxisColour ? dots : blanks) += 1;
    EXPECT_GT(dots, 100);
    EXPECT_GT(blanks, 100);
    dots = 0;
    for (int x = 5; x <= 495; ++x)
        dots += d.at(x, 415) == grapher::kAxisColour;
    EXPECT_GT(dots, 100);
    EXPECT_EQ(d.at(125, 300), kWhite);
}

TEST(GraphDrawing, WithoutGridTheDivisionsAreTickMarksAcrossTheAxes) {
    const Drawn d = draw({"1", "2", "3"}, {"2", "4", "6"}, options(true, false, true));
    // A vertical tick at x = 85 from 3 pixels above the abscissa axis to 2 below.
    for (int y = 492; y <= 497; ++y)
        EXPECT_EQ(d.at(85, y), grapher::kAxisColour) << y;
    EXPECT_EQ(d.at(85, 491), kWhite);
    EXPECT_EQ(d.at(85, 498), kWhite);
    // A horizontal tick at y = 415 from 3 pixels left of the ordinate axis to 2 right.
    for (int x = 2; x <= 7; ++x)
        EXPECT_EQ(d.at(x, 415), grapher::kAxisColour) << x;
    EXPECT_EQ(d.at(1, 415), kWhite);
    EXPECT_EQ(d.at(8, 415), kWhite);
    EXPECT_EQ(d.at(85, 300), kWhite);
}

TEST(GraphDrawing, NegativeAbscissaeMoveTheOrdinateAxis) {
    const Drawn d = draw({"-2", "1"}, {"1", "1"}, options(false, false, true));
    ASSERT_TRUE(d.divisions);
    EXPECT_DOUBLE_EQ(d.divisions->xStep, 0.25);
    EXPECT_EQ(d.at(325, 250), grapher::kAxisColour);
    EXPECT_EQ(d.at(5, 250), kWhite);
    // Divisions every 40 pixels from x = 5 (at -2) to 485 (at 1); the one at 1,25
    // lies off the surface.
    for (int x : {5, 45, 285, 365, 485})
        EXPECT_EQ(d.at(x, 497), grapher::kAxisColour) << x;
    EXPECT_EQ(d.at(25, 497), kWhite);
    // Both points at the top: (-2, 1) at (5, 15) and (1, 1) at (485, 15).
    EXPECT_EQ(d.at(5, 15), grapher::kPointColour);
    EXPECT_EQ(d.at(485, 15), grapher::kPointColour);
}

TEST(GraphDrawing, AColumnWithoutNumbersShowsTheMessageAndNoAxes) {
    for (const QStringList& c2 : {QStringList{}, QStringList{"0", "0", "abc"}}) {
        const Drawn d = draw({"1", "2", "3"}, c2);
        EXPECT_FALSE(d.divisions);
        EXPECT_EQ(d.at(5, 250), kWhite);
        EXPECT_EQ(d.at(250, 495), kWhite);
        int blue = 0, grey = 0;
        for (int y = 95; y < 125; ++y) {
            for (int x = 0; x < grapher::kSurfaceSize; ++x) {
                blue += d.at(x, y) == grapher::kMessageColour;
                grey += d.at(x, y) == grapher::kMessageShadow;
            }
        }
        EXPECT_GT(blue, 100);
        EXPECT_GT(grey, 20);
        for (int x = 0; x < grapher::kSurfaceSize; ++x)
            ASSERT_EQ(d.at(x, 99), kWhite) << "nothing above the message, x = " << x;
    }
}

TEST(GraphDrawing, AnEmptyCellBreaksTheJoinedLine) {
    const GraphChoice joined = options(true, false, true);
    const Drawn broken = draw({"1", "2", "3"}, {"2", "", "6"}, joined);
    EXPECT_EQ(broken.at(165, 335), grapher::kPointColour);
    EXPECT_EQ(broken.at(485, 15), grapher::kPointColour);
    EXPECT_EQ(broken.at(325, 175), kWhite);
    EXPECT_EQ(broken.at(245, 255), kWhite);
    // The empty ordinate's abscissa still counts in the range: x = 3 stays at 485.
    const Drawn unjoined = draw({"1", "2", "3"}, {"2", "4", "6"}, options(false, false, true));
    EXPECT_EQ(unjoined.at(245, 255), kWhite);
}

TEST(GraphDrawing, WithoutCrossesAPointIsOnePixel) {
    const Drawn d = draw({"1", "2", "3"}, {"2", "4", "6"}, options(false, false, false));
    EXPECT_EQ(d.at(485, 15), grapher::kPointColour);
    for (QPoint p : {QPoint(484, 15), QPoint(486, 15), QPoint(485, 14), QPoint(485, 16)})
        EXPECT_EQ(d.at(p.x(), p.y()), kWhite);
}

TEST(GraphDrawing, TheSameColumnOnBothAxesGivesTheDiagonal) {
    ValueTable table;
    fill(table, {"1", "2", "4"}, {});
    QImage surface = grapher::blankSurface();
    GraphChoice choice = options(false, false, false);
    choice.ordinate = 0;
    ASSERT_TRUE(grapher::drawGraph(surface, table, choice));
    for (QPoint p : {QPoint(125, 375), QPoint(245, 255), QPoint(485, 15)})
        EXPECT_EQ(surface.pixelColor(p), grapher::kPointColour);
}

TEST(GraphDrawing, WithoutASelectionNothingIsDrawn) {
    ValueTable table;
    fill(table, {"1"}, {"1"});
    QImage surface = grapher::blankSurface();
    surface.fill(Qt::green);
    GraphChoice choice;
    choice.ordinate = -1;
    EXPECT_FALSE(grapher::drawGraph(surface, table, choice));
    EXPECT_EQ(surface.pixelColor(250, 250), QColor(Qt::green));
}

TEST(GraphDrawing, ExtremeMagnitudesEndTheDrawing) {
    // Divisions past the largest float and ranges too small to divide must
    // neither hang nor draw outside the surface.
    const Drawn huge = draw({"3,4E38", "-3,4E38"}, {"1", "2"});
    EXPECT_TRUE(huge.divisions);
    const Drawn tiny = draw({"1E-40"}, {"1"});
    EXPECT_TRUE(tiny.divisions);
}

TEST(GraphDrawing, DivisionTextGivesBothValuesInTheFreeFormat) {
    EXPECT_EQ(grapher::divisionText({0.5, 1}),
              QStringLiteral("En abscisse, une division correspond à 0,5 unités.\r\n\r\n"
                             "En ordonnée, une division correspond à 1 unités."));
    EXPECT_EQ(grapher::divisionText({0.025, 1.25e-9}),
              QStringLiteral("En abscisse, une division correspond à 0,025 unités.\r\n\r\n"
                             "En ordonnée, une division correspond à 1,25E-09 unités."));
}

// For the projector the graph is drawn anew at 150 %, not enlarged afterwards:
// each pixel of the 100 % drawing becomes a block of screen pixels of its
// colour. Lines drawn askew (the arrow heads, the joins) are drawn as lines at
// the new scale: their pixels stay within one screen pixel of that block.
TEST(GraphDrawing, AtOneAndAHalfTheDrawingIsTheSameScaled) {
    const struct {
        const char* name;
        GraphChoice choice;
        QStringList c1, c2;
        int askew;  // blocks whose middle may differ
    } cases[] = {
        {"grid and crosses", options(false, true, true), {"1", "2", "3"}, {"2", "4", "6"}, 20},
        {"ticks and dots", options(false, false, false), {"-1", "2", "3"}, {"2", "-4", "6"}, 20},
        {"joined", options(true, true, true), {"1", "2", "3"}, {"2", "5", "6"}, 400},
    };
    const auto scaled = [](int v) { return static_cast<int>(std::floor((v + 0.5) * 1.5)); };
    for (const auto& c : cases) {
        ValueTable table;
        fill(table, c.c1, c.c2);
        QImage normal = grapher::blankSurface();
        QImage large = grapher::blankSurface(1.5);
        grapher::drawGraph(normal, table, c.choice);
        grapher::drawGraph(large, table, c.choice);
        ASSERT_EQ(large.size(), QSize(752, 752)) << c.name;
        const auto nearby = [&](int x, int y, QRgb colour) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (large.valid(x + dx, y + dy) && large.pixel(x + dx, y + dy) == colour)
                        return true;
            return false;
        };
        int differing = 0, drawn = 0, far = 0;
        for (int y = 0; y < grapher::kSurfaceSize; ++y) {
            for (int x = 0; x < grapher::kSurfaceSize; ++x) {
                const QRgb colour = normal.pixel(x, y);
                differing += large.pixel(scaled(x), scaled(y)) != colour;
                if (colour == kWhite.rgb())
                    continue;
                ++drawn;
                far += !nearby(scaled(x), scaled(y), colour);
            }
        }
        EXPECT_GT(drawn, 500) << c.name;
        EXPECT_LE(differing, c.askew) << c.name;
        EXPECT_EQ(far, 0) << c.name;
    }
}
