// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <cmath>
#include <numbers>

#include "ClassBenches.h"
#include "classroom/BenchResult.h"
#include "classroom/ClassResults.h"
#include "pendulum/Planet.h"

using classroom::BenchKind;

namespace {

// Turns a `SavedSetup` into set-up file bytes and reads them back under a set-up file name, so
// each test goes through the same reading path as a file on disk.
classroom::BenchReading taken(const SavedSetup& saved) {
    return classroom::readBenchBytes(QStringLiteral("poste.P07"), benches::setupFileBytes(saved));
}

// Each case gives the column titles, the lesson expected, the column used as abscissa and the
// factor that brings its unit to metres or kilograms. For example, "Longueur (cm)" gives 0,01 and
// "m (g)" gives 0,001; titles without a period column, or with a length in seconds, give no
// lesson.
TEST(BenchColumns, FindsTheQuantitiesByTheirTitles) {
    struct Case {
        const char* name;
        QStringList titles;
        std::optional<BenchKind> kind;
        int abscissa;
        double scale;
    };
    const Case cases[] = {
        {"length lesson", {"L (m)", "10 T (s)", "T (s)", "T² (s²)"}, BenchKind::Gravity, 0, 1},
        {"length in cm", {"T (s)", "Longueur (cm)"}, BenchKind::Gravity, 1, 0.01},
        {"only T squared", {"L (m)", "", "", "T^2 (s^2)"}, BenchKind::Gravity, 0, 1},
        {"mass lesson", {"m (kg)", "10 T (s)", "T (s)"}, BenchKind::Mass, 0, 1},
        {"mass in grams", {"m (g)", "T (s)"}, BenchKind::Mass, 0, 0.001},
        {"amplitude lesson", {"angle (°)", "10 T (s)", "T (s)"}, BenchKind::Amplitude, 0, 1},
        {"no period", {"L (m)", "m (kg)", "angle (°)"}, std::nullopt, 0, 0},
        {"another unit", {"L (s)", "T (s)"}, std::nullopt, 0, 0},
        {"empty titles", {"", "", "", "", ""}, std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        // Titles are copied into the fixed-size array that `benchColumns` takes, and the columns
        // not listed stay empty strings.
        std::array<QString, classroom::kBenchColumns> titles;
        for (int i = 0; i < c.titles.size(); ++i)
            titles[size_t(i)] = c.titles[i];
        const auto columns = classroom::benchColumns(titles);
        // The `ASSERT` stops before `*c.kind` is read on a case that expects no lesson.
        ASSERT_EQ(columns.has_value(), c.kind.has_value()) << c.name;
        if (!columns)
            continue;
        EXPECT_EQ(columns->kind, *c.kind) << c.name;
        EXPECT_EQ(columns->abscissa, c.abscissa) << c.name;
        EXPECT_DOUBLE_EQ(columns->abscissaScale, c.scale) << c.name;
    }
}

// g from a least-squares line through the origin, written out: a = Σxy / Σx².
// The cells hold single-precision numbers: results agree to about 1e-7.
double gravityByHand(const std::vector<QStringList>& rows, int yColumn, bool square) {
    double xy = 0, xx = 0;
    for (const QStringList& row : rows) {
        const double x = QString(row[0]).replace(u',', u'.').toDouble();
        double y = QString(row[yColumn]).replace(u',', u'.').toDouble();
        // Squaring is used when the y column holds T, not T².
        if (square)
            y *= y;
        xy += x * y;
        xx += x * x;
    }
    // T² = 4π²L/g, so the slope a of T² against L gives g = 4π²/a. For example, L = 1 m with T² =
    // 4,024 s² gives g ≈ 9,81 N/kg.
    return 4 * std::numbers::pi * std::numbers::pi / (xy / xx);
}

TEST(BenchResult, GravityComesFromTheFitOfTheBenchsOwnTable) {
    const SavedSetup saved = benches::planetXBench(427, 1);
    std::vector<QStringList> rows;
    // Row 0 holds the titles, and each row takes five consecutive cells in `cells`.
    for (int r = 1; r < saved.rowCount; ++r)
        rows.push_back(QStringList(saved.cells.begin() + r * 5, saved.cells.begin() + r * 5 + 5));

    const classroom::BenchOutcome outcome = classroom::benchResult(taken(saved).table);
    ASSERT_TRUE(outcome.result) << outcome.error.toStdString();
    // Seven points, one for each length `planetXBench` times.
    EXPECT_EQ(outcome.result->points, 7);
    // Column 3 already holds T², so no squaring is needed.
    EXPECT_NEAR(*outcome.result->value, gravityByHand(rows, 3, false), 1e-5);
    EXPECT_GT(outcome.result->uncertainty, 0);
    // The hand timing leaves g near the planet's.
    EXPECT_NEAR(*outcome.result->value, planetXGravity(427), 0.05 * planetXGravity(427));

    // A bench that did not compute T² gets its g from the periods.
    SavedSetup uncomputed = saved;
    // Clearing the T² cell of every data row leaves only T, which the result must then square
    // itself.
    for (int r = 1; r < saved.rowCount; ++r)
        uncomputed.cells[size_t(r * 5 + 3)].clear();
    const classroom::BenchOutcome fromT = classroom::benchResult(taken(uncomputed).table);
    ASSERT_TRUE(fromT.result);
    EXPECT_NEAR(*fromT.result->value, gravityByHand(rows, 2, true), 1e-5);
}

// The lessons' own corrected set-ups, written into the program's folder at
// build time: the class's results must read the tables the lessons make.
TEST(BenchResult, ReadsTheTablesOfTheShippedLessons) {
    // Each file is opened by its bare name, relative to the working directory.
    struct Case {
        const char* file;
        BenchKind kind;
        int points;
    };
    const Case cases[] = {
        {"masse-correction.P07", BenchKind::Mass, 9},
        {"amplitude-correction.P07", BenchKind::Amplitude, 12},
        {"longueur-correction.P07", BenchKind::Gravity, 9},
        {"calcul-g-correction.P07", BenchKind::Gravity, 7},
    };
    for (const Case& c : cases) {
        QFile file(QString::fromLatin1(c.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.file;
        const classroom::BenchRow row = classroom::benchRow(
            file.fileName(), classroom::readBenchBytes(file.fileName(), file.readAll()));
        ASSERT_TRUE(row.result && row.result->value) << c.file << ": " << row.note.toStdString();
        EXPECT_EQ(row.result->kind, c.kind) << c.file;
        EXPECT_EQ(row.result->points, c.points) << c.file;
        // For gravity, the result must be within 5 % of the place's reference g. For mass and
        // amplitude, there must be one period per point.
        if (c.kind == BenchKind::Gravity) {
            ASSERT_TRUE(row.reference) << c.file;
            EXPECT_NEAR(*row.result->value, *row.reference, 0.05 * *row.reference) << c.file;
        } else {
            EXPECT_EQ(row.result->periods.size(), size_t(c.points)) << c.file;
        }
    }
}

// "one measure" has a second row without T, and "deux" is not a number: both are recognised
// lessons with no value. The x/y table is not recognised at all, and every case must still carry
// an error text.
TEST(BenchResult, TablesWithoutAResultSayWhy) {
    struct Case {
        const char* name;
        SavedSetup saved;
        bool recognised;
    };
    const Case cases[] = {
        {"one measure", benches::savedTable({"L (m)", "T (s)"}, {{"0,50", "1,419"}, {"0,60", ""}}),
         true},
        {"text in the cells", benches::savedTable({"m (kg)", "T (s)"}, {{"0,5", "deux"}}), true},
        {"foreign columns", benches::savedTable({"x", "y"}, {{"1", "2"}, {"2", "4"}}), false},
    };
    for (const Case& c : cases) {
        const classroom::BenchOutcome outcome = classroom::benchResult(taken(c.saved).table);
        EXPECT_FALSE(outcome.result && outcome.result->value) << c.name;
        EXPECT_EQ(outcome.result.has_value(), c.recognised) << c.name;
        EXPECT_FALSE(outcome.error.isEmpty()) << c.name;
    }
}

// Builds a row without any file: a taken reading at the given place and planet code, a seven-point
// gravity result, and the reference g of that place.
classroom::BenchRow gravityRow(const char* file, double g, double u, int place, int code = 0) {
    classroom::BenchRow row;
    row.fileName = QString::fromLatin1(file);
    row.reading.state = classroom::ReadingState::Taken;
    row.reading.table.placeIndex = place;
    row.reading.table.planetCode = code;
    row.result = classroom::BenchResult{BenchKind::Gravity, 7, g, u, {}};
    row.reference = placeGravity(place, code);
    return row;
}

// Benches at the same place contribute their g directly, while benches on planets of their own
// codes contribute g minus their reference; for example, x1 + 0,2 gives 0,2. The statistics are
// checked against a hand computation: for 9,7, 9,8 and 9,9 the mean is 9,8, s = √(0,02 / 2) = 0,1
// and u = 0,1 / √3 ≈ 0,058.
TEST(ClassValues, MeanStandardDeviationAndUncertaintyOfTheBenches) {
    struct Case {
        const char* name;
        std::vector<classroom::BenchRow> rows;
        bool deviations;
        std::vector<double> values;
    };
    const double x1 = planetXGravity(427), x2 = planetXGravity(1302);
    const Case cases[] = {
        {"one place: the g themselves",
         {gravityRow("a", 9.7, 0.1, 0), gravityRow("b", 9.8, 0.1, 0), gravityRow("c", 9.9, 0.1, 0)},
         false,
         {9.7, 9.8, 9.9}},
        {"planets of their own: the deviations",
         {gravityRow("a", x1 + 0.2, 0.1, kPlanetXIndex, 427),
          gravityRow("b", x2 - 0.1, 0.1, kPlanetXIndex, 1302)},
         true,
         {0.2, -0.1}},
    };
    for (const Case& c : cases) {
        const auto v = classroom::classValues(c.rows);
        ASSERT_TRUE(v) << c.name;
        EXPECT_EQ(v->deviations, c.deviations) << c.name;
        ASSERT_EQ(v->values.size(), c.values.size()) << c.name;
        for (size_t i = 0; i < c.values.size(); ++i)
            EXPECT_NEAR(v->values[i], c.values[i], 1e-5) << c.name;
        ASSERT_TRUE(v->statistics) << c.name;
        double mean = 0;
        for (double x : c.values)
            mean += x / double(c.values.size());
        double squares = 0;
        for (double x : c.values)
            squares += (x - mean) * (x - mean);
        const double s = std::sqrt(squares / double(c.values.size() - 1));
        EXPECT_NEAR(v->statistics->mean, mean, 1e-5) << c.name;
        EXPECT_NEAR(v->statistics->standardDeviation, s, 1e-5) << c.name;
        EXPECT_NEAR(v->statistics->standardUncertainty, s / std::sqrt(double(c.values.size())),
                    1e-5)
            << c.name;
    }
}

// With one gravity bench and two mass benches, mass is the class's lesson, and only the two mass
// rows give values.
TEST(ClassValues, TheLessonMostBenchesDidIsTheClasss) {
    classroom::BenchRow mass;
    mass.result = classroom::BenchResult{BenchKind::Mass, 5, 2.0, 0.01, {}};
    const std::vector<classroom::BenchRow> rows = {gravityRow("a", 9.7, 0.1, 0), mass, mass};
    const auto v = classroom::classValues(rows);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->kind, BenchKind::Mass);
    EXPECT_EQ(v->symbol, QStringLiteral("T"));
    EXPECT_EQ(v->values.size(), 2u);
}

TEST(ClassTable, NamesThePupilsAndTheirClassWhereTheFileHoldsThem) {
    classroom::BenchRow row = gravityRow("poste.P07", 9.81, 0.05, 0);
    const QStringList titles = classroom::tableTitles();
    // Cells are looked up by column title, so the test does not depend on the column order.
    const auto cell = [&](const char* title) {
        return classroom::tableCells(row)[titles.indexOf(QString::fromUtf8(title))];
    };
    EXPECT_EQ(cell("Élèves"), QString());
    row.reading.table.pupilNames = QStringLiteral("Léa Martin, Hugo Petit");
    row.reading.table.className = QStringLiteral("2de 3");
    EXPECT_EQ(cell("Élèves"), QStringLiteral("Léa Martin, Hugo Petit (2de 3)"));
    EXPECT_EQ(cell("Lieu"), QStringLiteral("Terre"));
    // The result uses decimal commas, three decimals and a no-break space before the unit.
    EXPECT_EQ(cell("Résultat"), QStringLiteral("g = (9,810 ± 0,050)\u00a0N/kg"));
}

TEST(PooledPoints, EveryBenchsPeriodsAtEachMass) {
    // Three benches timed by hand: alone, one seems to see the mass change T.
    const std::vector<double> masses = {0.5, 1, 2, 5, 10};
    // Each inner list holds one bench's ten-period readings, one for each mass.
    const std::vector<std::vector<double>> timings = {{20.10, 20.04, 19.98, 19.92, 19.86},
                                                      {19.92, 20.10, 19.98, 20.04, 20.04},
                                                      {20.04, 19.92, 20.10, 20.10, 20.16}};
    std::vector<classroom::BenchRow> rows;
    for (const auto& tens : timings) {
        const SavedSetup saved =
            benches::savedTable({"m (kg)", "10 T (s)", "T (s)"}, benches::massRows(masses, tens));
        rows.push_back(classroom::benchRow(QStringLiteral("poste.P07"), taken(saved)));
    }
    // "0,50" typed by another bench is the same mass as "0,5".
    rows.push_back(classroom::benchRow(
        QStringLiteral("autre.csv"),
        classroom::readBenchBytes(QStringLiteral("autre.csv"),
                                  "m (kg);10 T (s);T (s)\r\n0,50;20,00;2,000\r\n1,00;20,02;\r\n")));

    // Three benches times five masses plus two CSV rows make 17 points. They form five groups
    // because "0,50" and "1,00" match 0,5 and 1.
    const auto pooled = classroom::pooledPoints(rows);
    ASSERT_TRUE(pooled);
    EXPECT_EQ(pooled->kind, BenchKind::Mass);
    EXPECT_EQ(pooled->points.size(), 17u);
    ASSERT_EQ(pooled->groups.size(), 5u);
    EXPECT_DOUBLE_EQ(pooled->groups[0].x, 0.5);
    ASSERT_EQ(pooled->groups[0].periods.size(), 4u);
    ASSERT_TRUE(pooled->groups[0].statistics);
    // The first group's periods are 20,10, 19,92 and 20,04 divided by ten, plus the CSV's 2,000.
    EXPECT_NEAR(pooled->groups[0].statistics->mean, (2.010 + 1.992 + 2.004 + 2.000) / 4, 1e-6);
    // The CSV's second row has no T: its ten periods give it.
    ASSERT_EQ(pooled->groups[1].periods.size(), 4u);
    // The CSV row is added last to its group, and its missing T is 20,02 / 10 = 2,002.
    EXPECT_NEAR(pooled->groups[1].periods.back(), 2.002, 1e-6);
}

}  // namespace
