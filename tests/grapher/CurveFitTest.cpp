// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "grapher/CurveFit.h"
#include "grapher/FitPlot.h"
#include "grapher/FitText.h"
#include "grapher/ModelColumn.h"
#include "pendulum/PendulumState.h"
#include "pendulum/Stopwatch.h"
#include "table/ValueTable.h"

using grapher::Model;

namespace {

// Reference data sets with certified results from NIST's Statistical Reference
// Datasets (https://www.itl.nist.gov/div898/strd/): NoInt1 and Norris (linear
// least squares), DanWood (nonlinear least squares).
struct Certified {
    const char* name;
    Model model;
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> parameters;  // in the order of grapher::parameterNames
    // Certified standard deviation of each parameter, compared with Fit::uncertainties.
    std::vector<double> sd;
    // Certified residual standard deviation, compared with Fit::residualSd.
    double residualSd;
    double rSquared;   // NaN where the certificate's R² is not about the mean
    double tolerance;  // relative, from the digits the certificate gives
};

// Builds the reference sets once, on the first call, and returns the same vector afterwards.
// NoInt1 is fitted with the line through the origin, Norris with the affine line and DanWood with
// the power law.
const std::vector<Certified>& certified() {
    static const std::vector<Certified> sets = {
        {"NoInt1",
         Model::Proportional,
         {60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70},
         {130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140},
         {2.07438016528926},
         {0.165289256198347E-01},
         3.56753034006338,
         std::nan(""),
         1e-12},
        {"Norris",
         Model::Affine,
         {0.2, 337.4, 118.2, 884.6, 10.1,  226.5, 666.3, 996.3, 448.6, 777.0, 558.2, 0.4,
          0.6, 775.5, 666.9, 338.0, 447.5, 11.6,  556.0, 228.1, 995.8, 887.6, 120.2, 0.3,
          0.3, 556.8, 339.1, 887.2, 999.0, 779.0, 11.1,  118.3, 229.2, 669.1, 448.9, 0.5},
         {0.1, 338.8, 118.1, 888.0, 9.2,   228.1, 668.5, 998.5, 449.1, 778.9, 559.2, 0.3,
          0.1, 778.1, 668.8, 339.3, 448.9, 10.8,  557.7, 228.3, 998.0, 888.8, 119.6, 0.3,
          0.6, 557.6, 339.3, 888.0, 998.5, 778.9, 10.2,  117.6, 228.9, 668.4, 449.2, 0.2},
         {1.00211681802045, -0.262323073774029},
         {0.429796848199937E-03, 0.232818234301152},
         0.884796396144373,
         0.999993745883712,
         1e-10},
        {"DanWood",
         Model::Power,
         {1.309, 1.471, 1.490, 1.565, 1.611, 1.680},
         {2.138, 3.421, 3.597, 4.340, 4.882, 5.660},
         {7.6886226176E-01, 3.8604055871E+00},
         {1.8281973860E-02, 5.1726610913E-02},
         3.2853114039E-02,
         std::nan(""),
         1e-10},
    };
    return sets;
}

// The allowed gap scales with the expected value: for Norris's slope 1.00211681802045 at 1e-10,
// the gap is about 1e-10. An expected value of exactly zero would allow no gap at all.
void expectRelative(double actual, double expected, double tolerance, const char* what) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * tolerance) << what;
}

}  // namespace

// For each set, the fit must succeed and give as many parameters and uncertainties as certified.
// Each value must match within the set's relative tolerance, and every point must count as used.
TEST(CurveFit, MatchesTheCertifiedReferenceResults) {
    for (const Certified& set : certified()) {
        SCOPED_TRACE(set.name);
        const auto outcome = grapher::fitModel(set.model, set.x, set.y);
        ASSERT_TRUE(outcome.fit) << outcome.error.toStdString();
        const grapher::Fit& fit = *outcome.fit;
        ASSERT_EQ(fit.parameters.size(), set.parameters.size());
        ASSERT_EQ(fit.uncertainties.size(), set.sd.size());
        for (size_t k = 0; k < set.parameters.size(); ++k) {
            expectRelative(fit.parameters[k], set.parameters[k], set.tolerance, "parameter");
            expectRelative(fit.uncertainties[k], set.sd[k], set.tolerance, "uncertainty");
        }
        expectRelative(fit.residualSd, set.residualSd, set.tolerance, "residual sd");
        // R² is compared only where the certificate's R² is taken about the mean; the other sets
        // carry NaN, which only isnan detects.
        if (!std::isnan(set.rSquared))
            expectRelative(fit.rSquared, set.rSquared, set.tolerance, "R²");
        EXPECT_EQ(fit.points, int(set.x.size()));
    }
}

// Exact laws come back exactly, whatever side of zero the values lie on.
TEST(CurveFit, RecoversExactLaws) {
    struct Case {
        const char* name;
        Model model;
        std::vector<double> parameters;
        std::vector<double> x;
    };
    // Each set has parameters of both signs and abscissas on both sides of zero. The power law
    // stays on positive abscissas, since fitModel refuses any others.
    const std::vector<Case> cases = {
        {"falling exponential", Model::Exponential, {-3.5, -0.8}, {0, 0.5, 1, 1.5, 2, 3, 4}},
        {"growing exponential", Model::Exponential, {0.02, 1.3}, {-2, -1, 0, 1, 2, 3}},
        {"parabola", Model::Quadratic, {-4.9, 3, 12}, {-1, 0, 0.5, 1, 2, 3}},
        {"inverse square", Model::Power, {2.5, -2}, {0.5, 1, 2, 3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> y;
        // The ordinates come from modelValue, so the case checks that fitModel and modelValue
        // agree on the meaning and order of the parameters.
        for (double x : c.x)
            y.push_back(grapher::modelValue(c.model, c.parameters, x));
        const auto outcome = grapher::fitModel(c.model, c.x, y);
        ASSERT_TRUE(outcome.fit) << outcome.error.toStdString();
        // The tolerance is absolute for parameters smaller than 1 and relative for larger ones:
        // 1e-9 for -0.8, but about 1.2e-8 for 12.
        for (size_t k = 0; k < c.parameters.size(); ++k)
            EXPECT_NEAR(outcome.fit->parameters[k], c.parameters[k],
                        1e-9 * std::max(1.0, std::abs(c.parameters[k])));
        // With no residual at all, R² must be 1.
        EXPECT_NEAR(outcome.fit->rSquared, 1, 1e-12);
    }
}

// Least squares on y itself, not on its logarithm: noisy exponential data give
// the answer of an independent Gauss-Newton iteration from the true values.
TEST(CurveFit, FitsTheExponentialByLeastSquaresOnY) {
    // A fixed seed gives the same noisy data, and so the same expected answer, on every run.
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0, 0.05);
    std::vector<double> x, y;
    // Thirty points at x = 0, 0.1, …, 2.9 on y = 2·e^(-0.7x), with noise of standard deviation
    // 0.05 added.
    for (int i = 0; i < 30; ++i) {
        x.push_back(i * 0.1);
        y.push_back(2 * std::exp(-0.7 * x.back()) + noise(random));
    }
    // Starting from the true values, each pass builds the normal equations of the model a·e^(bx)
    // linearised around the current a and b. The derivatives are da = e^(bx) and db = a·x·e^(bx).
    // The values after 50 passes serve as the reference.
    double a = 2, b = -0.7;
    for (int iteration = 0; iteration < 50; ++iteration) {
        double jaa = 0, jab = 0, jbb = 0, ga = 0, gb = 0;
        for (size_t i = 0; i < x.size(); ++i) {
            const double e = std::exp(b * x[i]);
            const double r = y[i] - a * e;
            const double da = e, db = a * x[i] * e;
            jaa += da * da;
            jab += da * db;
            jbb += db * db;
            ga += da * r;
            gb += db * r;
        }
        // The 2×2 system JᵀJ·δ = Jᵀr is solved by Cramer's rule, and each step δ is added to a and
        // b.
        const double det = jaa * jbb - jab * jab;
        a += (jbb * ga - jab * gb) / det;
        b += (jaa * gb - jab * ga) / det;
    }
    const auto outcome = grapher::fitModel(Model::Exponential, x, y);
    ASSERT_TRUE(outcome.fit);
    // The tolerance of 1e-8 is absolute, and both parameters are of order 1.
    EXPECT_NEAR(outcome.fit->parameters[0], a, 1e-8);
    EXPECT_NEAR(outcome.fit->parameters[1], b, 1e-8);
}

// Each refused case must give no fit and exactly this message, so any change of wording or
// punctuation fails. The no-break space before a colon and the narrow one before a semicolon
// follow French typography.
TEST(CurveFit, RefusesWhatCannotBeFittedWithAFrenchReason) {
    struct Case {
        const char* name;
        Model model;
        std::vector<double> x;
        std::vector<double> y;
        const char* message;
    };
    // The two-abscissa parabola has enough points by count but only two distinct abscissas. The
    // single point at x = 0 meets the count for one parameter, yet its only abscissa is zero. It
    // therefore gets the generic message rather than the equal-abscissas one that {2, 2} gets.
    const std::vector<Case> cases = {
        {"no point",
         Model::Affine,
         {},
         {},
         "Aucun point à modéliser\u00a0: aucune ligne ne porte un nombre dans les deux colonnes."},
        {"fewer points than parameters",
         Model::Quadratic,
         {1, 2},
         {1, 4},
         "Le modèle y = a·x² + b·x + c demande au moins 3 points\u202f; il n'y en a que 2."},
        {"power law with a zero abscissa",
         Model::Power,
         {0, 1, 2},
         {0, 1, 4},
         "Le modèle y = a·xⁿ demande des abscisses strictement positives."},
        {"power law with a negative abscissa",
         Model::Power,
         {-1, 1, 2},
         {1, 1, 4},
         "Le modèle y = a·xⁿ demande des abscisses strictement positives."},
        {"all abscissas equal",
         Model::Affine,
         {2, 2, 2},
         {1, 2, 3},
         "Toutes les abscisses sont égales\u00a0: aucune loi ne peut en être déduite."},
        {"all abscissas equal, through the origin",
         Model::Proportional,
         {2, 2},
         {1, 3},
         "Toutes les abscisses sont égales\u00a0: aucune loi ne peut en être déduite."},
        {"parabola through two abscissas",
         Model::Quadratic,
         {1, 1, 2, 2},
         {1, 2, 3, 4},
         "Le modèle y = a·x² + b·x + c demande au moins 3 abscisses différentes."},
        {"line through the origin from the origin only",
         Model::Proportional,
         {0},
         {1},
         "Les points ne permettent pas de déterminer les paramètres de ce modèle."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = grapher::fitModel(c.model, c.x, c.y);
        EXPECT_FALSE(outcome.fit);
        EXPECT_EQ(outcome.error, QString::fromUtf8(c.message));
    }
}

// Whatever the table holds, within the range of its single-precision cells,
// a law is fitted with finite numbers or refused with a reason: never a crash
// of the library, a hang or a non-finite result shown.
TEST(CurveFit, ExtremeTablesGiveAFitOrAReason) {
    struct Case {
        const char* name;
        std::vector<double> x;
        std::vector<double> y;
    };
    // These are close to the largest finite and smallest normal single-precision magnitudes, the
    // edges of what a table cell can hold.
    const double big = 3.4e38, tiny = 1.2e-38;
    const std::vector<Case> cases = {
        {"overflowing exponential", {0, 1000, 2000}, {1, 2, 3}},
        {"all zero ordinates", {1, 2, 3}, {0, 0, 0}},
        {"largest cells", {big, -big, big / 2}, {big, big, -big}},
        {"smallest cells", {tiny, 2 * tiny, 3 * tiny}, {tiny, tiny, 2 * tiny}},
        {"mixed signs", {1, 2, 3, 4}, {-5, 7, -9, 11}},
    };
    for (const Case& c : cases) {
        // Each table is tried with every model in kModels. A refusal passes as long as it carries
        // a message; a fit must have finite parameters and result lines without '?'.
        for (Model model : grapher::kModels) {
            SCOPED_TRACE(std::string(c.name) + ", " + grapher::modelTitle(model).toStdString());
            const auto outcome = grapher::fitModel(model, c.x, c.y);
            if (!outcome.fit) {
                EXPECT_FALSE(outcome.error.isEmpty());
                continue;
            }
            for (double p : outcome.fit->parameters)
                EXPECT_TRUE(std::isfinite(p));
            for (const QString& line : grapher::fitLines(*outcome.fit))
                EXPECT_FALSE(line.contains(u'?')) << line.toStdString();
        }
    }
}

// Two points for the two affine parameters: y = 2x passes through both exactly. With no degree of
// freedom left, the fit has no uncertainties, and fitLines says why instead of printing any.
TEST(CurveFit, AsManyPointsAsParametersGiveTheValuesWithoutUncertainties) {
    const std::vector<double> x{1, 3}, y{2, 6};
    const auto outcome = grapher::fitModel(Model::Affine, x, y);
    ASSERT_TRUE(outcome.fit);
    EXPECT_NEAR(outcome.fit->parameters[0], 2, 1e-12);
    EXPECT_NEAR(outcome.fit->parameters[1], 0, 1e-12);
    EXPECT_TRUE(outcome.fit->uncertainties.empty());
    EXPECT_TRUE(
        grapher::fitLines(*outcome.fit)
            .contains(QStringLiteral(
                "Incertitudes non calculables\u00a0: autant de points que de paramètres.")));
}

// The periods of the program's own pendulum, timed with its stopwatch over
// twenty swings for L = 0,20 m to 1,80 m, give g through the slope of T² = a·L.
TEST(CurveFit, FindsTheProgramsGravityFromItsPendulumPeriods) {
    // For each length from 20 cm to 180 cm in steps of 20 cm (nine lengths), the pendulum is
    // simulated and timed as a pupil would. T² is then stored against L in metres.
    std::vector<double> lengths, squares;
    for (int cm = 20; cm <= 180; cm += 20) {
        PendulumState pendulum;
        pendulum.lengthM = ::pendulum::metres(cm);
        pendulum.gravity = 9.8f;
        // A small release angle of 0.05 rad keeps the period close to the small-angle law T =
        // 2π√(L/g) that the fit relies on.
        pendulum.angle = 0.05;
        // A default-seeded generator makes releasePendulum's random draw the same on every run.
        std::mt19937 random;
        ASSERT_TRUE(releasePendulum(pendulum, random));
        Stopwatch watch;
        watch.running = true;
        // The pupil stops the stopwatch on the tick closest to the twentieth
        // return of the sphere to the side it was released from.
        constexpr int kSwings = 20;
        int returns = 0;
        double previousAngle = pendulum.angle;
        double previousVelocity = 0;
        int32_t previousMs = 0;
        // Each pass advances the stopwatch and the pendulum by one timer interval. A return is
        // counted when the angular velocity goes from positive to zero or below at a positive
        // angle, that is, at the peak on the release side.
        while (returns < kSwings) {
            pendulum::tick(watch, pendulum::kTimerIntervalMs);
            stepPendulum(pendulum, pendulum::kTimerIntervalMs);
            if (previousVelocity > 0 && pendulum.angularVelocity <= 0 && pendulum.angle > 0) {
                ++returns;
                // At the peak the angle is largest, so if the previous tick had the larger angle,
                // it was closer to the peak. The stopwatch then keeps that tick's reading instead
                // of the current one.
                if (returns == kSwings && previousAngle > pendulum.angle)
                    watch.elapsedMs = previousMs;
            }
            previousAngle = pendulum.angle;
            previousVelocity = pendulum.angularVelocity;
            previousMs = watch.elapsedMs;
        }
        // The table holds the values as the pupil types them.
        const double period = watch.elapsedMs / 1000.0 / kSwings;
        lengths.push_back(cm / 100.0);
        squares.push_back(period * period);
    }
    // For a simple pendulum T² = (4π²/g)·L, so the slope a of the proportional fit gives g =
    // 4π²/a. The 0.1 % tolerance is about 0.0098 N/kg around the 9.8 set.
    const auto outcome = grapher::fitModel(Model::Proportional, lengths, squares);
    ASSERT_TRUE(outcome.fit);
    const double g = 4 * M_PI * M_PI / outcome.fit->parameters[0];
    EXPECT_NEAR(g, 9.80, 9.80 * 0.001);
}

// The uncertainty keeps two significant figures, and the value is rounded to the same decimal
// place with a decimal comma. For example, 234 becomes 230, so 12345.6 is written to the tens as
// 12350. Magnitudes far from one share an exponent in brackets. Constant data, whose R² is NaN,
// read "non défini".
TEST(FitText, WritesNumbersWithADecimalCommaAndSensibleFigures) {
    struct Case {
        const char* name;
        QString text;
        const char* expected;
    };
    const Case cases[] = {
        {"two figures of uncertainty", grapher::measureText(9.81234, 0.01234), "9,812 ± 0,012"},
        {"uncertainty rounding up a decade", grapher::measureText(4.0278, 0.00996),
         "4,028 ± 0,010"},
        {"large uncertainty", grapher::measureText(12345.6, 234), "12350 ± 230"},
        {"negative value", grapher::measureText(-0.2623, 0.2328), "-0,26 ± 0,23"},
        {"tiny values", grapher::measureText(2.998e-9, 1.2e-11), "(2,998 ± 0,012)E-09"},
        {"huge values", grapher::measureText(6.02e23, 3e21), "(6,020 ± 0,030)E+23"},
        {"no uncertainty", grapher::measureText(1.23456, std::nan("")), "1,235"},
        {"three figures", grapher::significantText(0.0884796, 3), "0,0885"},
        {"rounding into the next decade", grapher::significantText(9.9996, 3), "10,0"},
        {"small in exponent form", grapher::significantText(1.234e-7, 3), "1,23E-07"},
        {"R² close to one", grapher::rSquaredText(0.999993745883712), "0,9999937"},
        {"R² far from one", grapher::rSquaredText(0.5), "0,500"},
        {"R² of constant data", grapher::rSquaredText(std::nan("")), "non défini"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, QString::fromUtf8(c.expected)) << c.name;
}

// The program runs with the C library's locale taken from the environment, as
// Qt sets it: under fr_FR the C library reads "7.58e-03" as 7.
TEST(FitText, WritesTheSameNumbersUnderAFrenchCLocale) {
    // The locale name is copied into a string, since the text setlocale returns may be overwritten
    // by the next call.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // The case is skipped, not failed, where the French locale is not installed.
    if (!std::setlocale(LC_ALL, "fr_FR.UTF-8"))
        GTEST_SKIP() << "the fr_FR.UTF-8 locale is not generated (localedef -i fr_FR -f UTF-8 "
                        "fr_FR.UTF-8)";
    grapher::Fit fit;
    fit.model = grapher::Model::Proportional;
    fit.parameters = {4.0278};
    fit.uncertainties = {0.00996};
    fit.residualSd = 7.58e-03;
    fit.rSquared = 0.99993;
    fit.points = 9;
    const QStringList lines = grapher::fitLines(fit);
    const QString significant = grapher::significantText(0.0884796, 3);
    // The locale is restored right after the texts are made and before any check, so later tests
    // run under the previous locale whatever the checks find.
    std::setlocale(LC_ALL, previous.c_str());
    // 7.58e-03 is written with three significant figures as 0,00758, which a C-library parse under
    // fr_FR would have cut to 7.
    EXPECT_EQ(lines.value(1), QStringLiteral("Écart-type des résidus : 0,00758"));
    EXPECT_EQ(lines.value(0), QStringLiteral("a = 4,028 ± 0,010"));
    EXPECT_EQ(significant, QStringLiteral("0,0885"));
}

// gravityLine takes g from the slope a only when the titles show a squared period against a
// length. With a = 4.0278 ± 0.0100, g = 4π²/a ≈ 9.801 N/kg. The relative uncertainty carries over,
// 9.801 × 0.0100 / 4.0278 ≈ 0.024, and a length in centimetres multiplies both by 100.
TEST(FitText, GivesGravityForASquaredPeriodAgainstALength) {
    grapher::Fit fit;
    fit.model = grapher::Model::Proportional;
    fit.parameters = {4.0278};
    fit.uncertainties = {0.0100};
    const struct {
        const char* name;
        grapher::Model model;
        const char* x;
        const char* y;
        const char* expected;  // nullptr: no line
    } cases[] = {
        {"metres", grapher::Model::Proportional, "L (m)", "T² (s²)",
         "g = 4π²/a = (9,801 ± 0,024)\u00a0N/kg"},
        {"centimetres", grapher::Model::Proportional, "Longueur (cm)", "T^2",
         "g = 4π²/a = "
         "(980,1 ± 2,4)\u00a0N/kg"},
        {"affine law", grapher::Model::Affine, "l", "T2 (s2)",
         "g = 4π²/a = (9,801 ± 0,024)\u00a0N/kg"},
        {"period not squared", grapher::Model::Proportional, "L (m)", "T (s)", nullptr},
        {"abscissa no length", grapher::Model::Proportional, "m (kg)", "T²", nullptr},
        {"default titles", grapher::Model::Proportional, "C1", "C2", nullptr},
        {"power law", grapher::Model::Power, "L (m)", "T²", nullptr},
    };
    for (const auto& c : cases) {
        fit.model = c.model;
        // The parameter lists are resized to each case's model. resize only appends or drops at
        // the end, so the first parameter stays 4.0278 with uncertainty 0.0100, and any added one
        // is 0.5 ± 0.01.
        fit.parameters.resize(size_t(grapher::parameterCount(c.model)), 0.5);
        fit.uncertainties.resize(fit.parameters.size(), 0.01);
        const auto line = grapher::gravityLine(fit, QString::fromUtf8(c.x), QString::fromUtf8(c.y));
        if (c.expected)
            EXPECT_EQ(line.value_or(QString()), QString::fromUtf8(c.expected)) << c.name;
        else
            EXPECT_FALSE(line.has_value()) << c.name;
    }
}

// Rows 3, 4 and 5 have an empty or non-numeric cell on one side, so only rows 1 and 2 give points.
// Column 3's single cell keeps it from being listed as empty, while column 2, holding only a
// formula, counts as empty.
TEST(ModelColumn, ReportsTheLawIntoAnEmptyColumn) {
    ValueTable table;
    const char* xs[] = {"0,5", "1", "", "abc", "2"};
    const char* ys[] = {"1", "2,1", "3", "4", ""};
    for (int r = 0; r < 5; ++r) {
        table.setCellText(r + 1, 0, QString::fromUtf8(xs[r]));
        table.setCellText(r + 1, 1, QString::fromUtf8(ys[r]));
    }
    table.setCellText(1, 3, QStringLiteral("7"));
    table.setFormula(2, QStringLiteral("C1*2"));

    const auto points = grapher::tablePoints(table, 0, 1);
    EXPECT_EQ(points.rows, (std::vector<int>{1, 2}));
    EXPECT_EQ(grapher::emptyColumns(table), (std::vector<int>{2, 4}));

    // With two decimals, row 1 gets 2·0.5 + 0.25 = 1,25. Row 5 has an abscissa but no ordinate and
    // still gets 4,25, while rows with no numeric abscissa stay blank. The header row gets the
    // law, and the column's formula is removed.
    table.setNumberFormat(QStringLiteral("########0.00"));
    grapher::Fit fit;
    fit.model = Model::Affine;
    fit.parameters = {2, 0.25};
    grapher::reportModel(table, 2, 0, fit);
    EXPECT_EQ(table.cellText(0, 2), QStringLiteral("a·x + b"));
    EXPECT_EQ(table.formula(2), QString());
    const char* expected[] = {"1,25", "2,25", "", "", "4,25"};
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(table.cellText(r + 1, 2), QString::fromUtf8(expected[r])) << "row " << r + 1;
    EXPECT_EQ(table.cellText(6, 2), QString());
}

// For a proportional fit both axes start at 0, so the origin the line passes through is on the
// plot. The curve runs from (0, 0) to (1.5, 2·1.5 = 3). The residuals y − 2x are 0.1, -0.1 and
// 0.1. The residual axis is symmetric, with its top at 0.11, which is 1.1 times the largest
// residual size.
TEST(FitPlot, ShowsTheOriginForALineThroughItAndKeepsPositiveDataPositive) {
    grapher::TablePoints points;
    points.rows = {1, 2, 3};
    points.x = {0.5, 1, 1.5};
    points.y = {1.1, 1.9, 3.1};
    grapher::Fit fit;
    fit.model = Model::Proportional;
    fit.parameters = {2};
    const auto plot = grapher::plotData(points, fit);
    EXPECT_EQ(plot.x.low, 0);
    EXPECT_EQ(plot.y.low, 0);
    EXPECT_GT(plot.x.high, 1.5);
    ASSERT_FALSE(plot.curve.empty());
    EXPECT_EQ(plot.curve.front(), QPointF(0, 0));
    EXPECT_EQ(plot.curve.back(), QPointF(1.5, 3));
    ASSERT_EQ(plot.residuals.size(), 3u);
    EXPECT_NEAR(plot.residuals[2].y(), 0.1, 1e-12);
    EXPECT_NEAR(plot.residual.high, 0.11, 1e-12);
    EXPECT_EQ(plot.residual.low, -plot.residual.high);
}

// The decimals follow the division step the range gives, as the trailing comments show. A range as
// large as 4e7 switches to exponent form with two decimals.
TEST(FitPlot, AxisLabelsHaveTheDecimalsTheirStepNeeds) {
    EXPECT_EQ(grapher::axisLabelFormat(0, 2, 5), QStringLiteral("%.1f"));     // 0,5
    EXPECT_EQ(grapher::axisLabelFormat(0, 1, 5), QStringLiteral("%.2f"));     // 0,25
    EXPECT_EQ(grapher::axisLabelFormat(-10, 10, 5), QStringLiteral("%.0f"));  // 5
    EXPECT_EQ(grapher::axisLabelFormat(0, 0.004, 5), QStringLiteral("%.3f"));
    EXPECT_EQ(grapher::axisLabelFormat(0, 4e7, 5), QStringLiteral("%.2e"));
}
