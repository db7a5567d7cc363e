// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <set>

#include "grapher/FitText.h"
#include "teacher/PlanetCodes.h"

using teacher::GravityRange;
using teacher::PlanetRow;

// The teacher's table says exactly the g the program gives the bench: the
// place's g for that code, to the thousandth.
TEST(PlanetCodes, TheTablesGIsThePlacesGForTheCode) {
    // The ends of the four-digit range, 0 and 9999, come with the neighbour 9998 and a few codes
    // in between (427, 1302 and 2026 also sit in the correction table). Each is checked twice: as
    // the same printed text and as a number.
    for (const int code : {0, 1, 427, 1302, 2026, 5000, 9998, 9999}) {
        // gravityText takes the g as an integer count of thousandths, while placeGravity gives a
        // float. Comparing the two catches any rounding gap between the integer path and the float
        // path.
        const QString text = teacher::gravityText(planetXGravityMilli(code));
        const float placeG = placeGravity(kPlanetXIndex, code);
        EXPECT_EQ(text, grapher::fixedText(placeG, 3)) << code;
        EXPECT_NEAR(QString(text).replace(u',', u'.').toDouble(), placeG, 0.0005) << code;
    }
    // The integer is in thousandths and always printed with three decimals after a comma: 2000
    // gives "2,000", and 25000 needs no thousands separator.
    EXPECT_EQ(teacher::gravityText(2000), QStringLiteral("2,000"));
    EXPECT_EQ(teacher::gravityText(9807), QStringLiteral("9,807"));
    EXPECT_EQ(teacher::gravityText(25000), QStringLiteral("25,000"));
}

// Every bench gets its own planet: distinct codes, distinct g (to the
// thousandth printed), within the chosen range, never a code printed as an
// example, and the table's g the program's for the code.
TEST(PlanetCodes, EachBenchGetsItsOwnCodeWithinTheRange) {
    struct Case {
        const char* name;
        int benches;
        GravityRange range;
    };
    // The last case asks for exactly as many benches as drawableCodes counts for the range. The
    // drawing must then use every code it has, with no slack for a duplicate.
    const Case cases[] = {
        {"a class, every planet", 36, teacher::kEveryPlanet},
        {"a class, near the Earth", 36, teacher::kNearEarth},
        {"one bench", 1, teacher::kNearEarth},
        {"a range of the teacher's", 20, {9000, 11000}},
        {"every code of a narrow range", teacher::drawableCodes({9800, 9850}), {9800, 9850}},
    };
    // A fixed seed makes every run draw the same codes, so a failure can be reproduced. The one
    // generator is shared, so each case's draws depend on the cases run before it.
    QRandomGenerator random(20261214);
    for (const Case& c : cases) {
        const teacher::Drawing drawing = teacher::drawCodes(c.benches, c.range, random);
        ASSERT_TRUE(drawing.error.isEmpty()) << c.name;
        ASSERT_EQ(int(drawing.rows.size()), c.benches) << c.name;
        // The sets drop duplicates, so comparing their sizes with the bench count proves the
        // codes, and the printed g, are all distinct.
        std::set<int> codes;
        std::set<QString> gravities;
        for (const PlanetRow& row : drawing.rows) {
            codes.insert(row.code);
            // Distinctness of g is checked on the text the pupils see rather than on the raw
            // thousandths.
            gravities.insert(teacher::gravityText(row.gravityMilli));
            EXPECT_EQ(row.gravityMilli, planetXGravityMilli(row.code)) << c.name;
            EXPECT_TRUE(c.range.contains(row.gravityMilli)) << c.name << " " << row.gravityMilli;
            // A drawn code must differ from every code in kPublishedCodes.
            for (const int published : teacher::kPublishedCodes)
                EXPECT_NE(row.code, published) << c.name;
        }
        EXPECT_EQ(int(codes.size()), c.benches) << c.name;
        EXPECT_EQ(int(gravities.size()), c.benches) << c.name;
    }
}

// One bench more than the range can serve must give no rows at all, not a partial table. The
// message must state how many codes the range has and the range itself.
TEST(PlanetCodes, ARangeWithTooFewCodesIsRefused) {
    QRandomGenerator random(7);
    const GravityRange narrow{9800, 9805};
    // In thousandths, so this range spans 9.800 to 9.805 N/kg.
    const int available = teacher::drawableCodes(narrow);
    ASSERT_GT(available, 0);
    const teacher::Drawing drawing = teacher::drawCodes(available + 1, narrow, random);
    EXPECT_TRUE(drawing.rows.empty());
    EXPECT_TRUE(drawing.error.contains(QString::number(available))) << drawing.error.toStdString();
    // Unlike gravityText's "9,800", the message trims trailing zeros from the bounds ("9,8"). It
    // puts a no-break space before the unit.
    EXPECT_TRUE(drawing.error.contains(QStringLiteral("g de 9,8 à 9,805\u00A0N/kg")))
        << drawing.error.toStdString();
    // Zero benches is refused too, even on the widest range.
    EXPECT_FALSE(teacher::drawCodes(0, teacher::kEveryPlanet, random).error.isEmpty());
}

// `tavorin --planete-x`: one line per code, or nothing printed but the error.
TEST(PlanetCodes, TheCommandPrintsOneLinePerCodeOrTheError) {
    // Expected lines are built from gravityText, not typed numbers, so they follow the program's
    // own g.
    const QString g427 = teacher::gravityText(planetXGravityMilli(427));
    const QString g1302 = teacher::gravityText(planetXGravityMilli(1302));
    struct Case {
        const char* name;
        QStringList codes;
        int exitCode;
        QString output;
        const char* errorHolds;
    };
    // Blanks around a code are trimmed. One bad code makes the whole command fail with nothing
    // printed, not even the valid code before it. A bad code exits 1; no code exits 2 with the
    // usage line.
    const Case cases[] = {
        {"one code", {"0427"}, 0, "0427\t" + g427 + "\n", ""},
        {"two codes, blanks around",
         {" 0427", "1302 "},
         0,
         "0427\t" + g427 + "\n1302\t" + g1302 + "\n",
         ""},
        {"three digits", {"0427", "427"}, 1, "", "427"},
        {"a letter", {"04a7"}, 1, "", "04a7"},
        {"no code", {}, 2, "", "tavorin --planete-x CODE"},
    };
    for (const Case& c : cases) {
        const teacher::CommandOutput result = teacher::planetXCommand(c.codes);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.name;
        EXPECT_EQ(result.output, c.output) << c.name;
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.errorHolds))) << c.name;
        // The error text is empty exactly when the exit code is 0.
        EXPECT_EQ(result.error.isEmpty(), c.exitCode == 0) << c.name;
    }
}

// The program answers in a terminal, with no display to open a window on.
TEST(PlanetCodes, TheInstalledProgramAnswersWithoutADisplay) {
#ifndef TAVORIN_EXECUTABLE
    GTEST_SKIP() << "the program is not built in this configuration";
#else
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With these variables removed Qt has no display to connect to, so the command must answer
    // without opening a window.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TAVORIN_EXECUTABLE), {"--planete-x", "0427", "1302"});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    // The real program's output must match the in-process function byte for byte.
    EXPECT_EQ(QString::fromUtf8(program.readAllStandardOutput()),
              teacher::planetXCommand({"0427", "1302"}).output);

    // The same QProcess is started again once finished. Five digits is refused with exit 1 and
    // nothing on standard output.
    program.start(QStringLiteral(TAVORIN_EXECUTABLE), {"--planete-x", "12345"});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
#endif
}
