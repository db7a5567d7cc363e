// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "pendulum/PendulumSetup.h"
#include "pendulum/Planet.h"

// The g of a few codes, as teachers have them in their printed tables: a
// change of the shuffle or of the scale would give every bench a planet its
// teacher's table no longer describes.
TEST(PlanetX, CodesKeepTheGravityOfTheTeachersTables) {
    struct Case {
        const char* code;
        int gravityMilli;
    } cases[] = {
        {"0000", 2541}, {"0001", 13467}, {"0427", 20586}, {"2026", 11219}, {"9999", 16218},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const std::optional<int> code = readPlanetCode(QString::fromLatin1(c.code));
        ASSERT_TRUE(code);
        EXPECT_EQ(planetXGravityMilli(*code), c.gravityMilli);
        EXPECT_EQ(planetXGravity(*code), float(c.gravityMilli / 1000.0));
        EXPECT_EQ(planetCodeText(*code), QString::fromLatin1(c.code));
    }
}

// Every one of the 10000 codes gives its own g, between 2 and 25 N/kg, spread
// evenly over that range; and neighbouring codes, which a teacher hands to
// neighbouring benches, are far apart.
TEST(PlanetX, EveryCodeHasItsOwnGravityEvenlySpread) {
    std::set<int> seen;
    std::vector<int> perNewtonPerKg(23, 0);
    double neighbourGap = 0;
    for (int code = 0; code <= kMaxPlanetCode; ++code) {
        const int g = planetXGravityMilli(code);
        ASSERT_GE(g, 2000) << code;
        ASSERT_LE(g, 25000) << code;
        seen.insert(g);
        ++perNewtonPerKg[size_t(std::min(g, 24999) / 1000 - 2)];
        if (code > 0)
            neighbourGap += std::abs(g - planetXGravityMilli(code - 1)) / 1000.0;
    }
    EXPECT_EQ(seen.size(), 10000u) << "two codes give the same g, to the thousandth";
    for (size_t band = 0; band < perNewtonPerKg.size(); ++band)
        EXPECT_NEAR(perNewtonPerKg[band], 10000 / 23.0, 5) << "from " << band + 2 << " N/kg";
    // Random values over 23 N/kg lie 23/3 N/kg apart on average.
    EXPECT_GT(neighbourGap / kMaxPlanetCode, 6.0);
}

TEST(PlanetX, ATypedCodeIsFourDigits) {
    struct Case {
        const char* name;
        QString text;
        std::optional<int> code;
    } cases[] = {
        {"four digits", QStringLiteral("0427"), 427},
        {"blanks around", QStringLiteral("  9999 "), 9999},
        {"zeros", QStringLiteral("0000"), 0},
        {"three digits", QStringLiteral("427"), std::nullopt},
        {"five digits", QStringLiteral("04270"), std::nullopt},
        {"a letter", QStringLiteral("04a7"), std::nullopt},
        {"a sign", QStringLiteral("-427"), std::nullopt},
        {"a blank inside", QStringLiteral("04 27"), std::nullopt},
        {"other digits", QStringLiteral("\u0660\u0664\u0662\u0667"), std::nullopt},
        {"empty", QString(), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readPlanetCode(c.text), c.code) << c.name;
}

// On Planète X a new code is a new planet, as a change of place is; elsewhere
// the code waits for Planète X and changes nothing.
TEST(PlanetX, TheCodeSetsTheGravityOnPlanetXOnly) {
    PendulumSetup setup(1);
    ASSERT_TRUE(setup.changePlace(0));
    int placeSignals = 0;
    QObject::connect(&setup, &PendulumSetup::placeChanged, [&] { ++placeSignals; });
    ASSERT_TRUE(setup.changePlanetCode(427));
    EXPECT_EQ(setup.pendulum().gravity, 9.8f);
    EXPECT_EQ(placeSignals, 0);

    ASSERT_TRUE(setup.changePlace(kPlanetXIndex));
    EXPECT_EQ(setup.pendulum().gravity, planetXGravity(427));
    ASSERT_TRUE(setup.releaseAt(0.3));
    placeSignals = 0;
    ASSERT_TRUE(setup.changePlanetCode(2026));
    EXPECT_EQ(setup.pendulum().gravity, planetXGravity(2026));
    EXPECT_EQ(placeSignals, 1);
    EXPECT_FALSE(setup.running());
    EXPECT_EQ(setup.values().planetCode, 2026);
    EXPECT_FALSE(gravityShown(kPlanetXIndex));
    EXPECT_FALSE(planets()[kPlanetXIndex].listText.contains(QStringLiteral("N / kg")));
}
