// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "pendulum/PendulumSetup.h"
#include "pendulum/PicturePlacement.h"
#include "pendulum/SecondPendulum.h"
#include "pendulum/SphereDrag.h"
#include "pendulum/TypedLength.h"

namespace {

// A set-up whose signals are noted in the order they come.
struct WatchedSetup {
    // Each connected handler appends one text here, so a test can compare the whole sequence of
    // signals at once; tests clear it after their set-up steps so that only the change under test
    // is compared.
    PendulumSetup setup{1};
    std::vector<std::string> log;

    WatchedSetup() {
        // The handlers below copy this lambda, which holds the this pointer, so every one of them
        // appends to this object's log.
        auto note = [this](std::string what) { log.push_back(std::move(what)); };
        // Each signal becomes a short text such as "place 1"; the expected logs in the tests are
        // written in exactly these forms.
        QObject::connect(&setup, &PendulumSetup::placeChanged,
                         [=](int i) { note("place " + std::to_string(i)); });
        QObject::connect(&setup, &PendulumSetup::massChanged,
                         [=](int p) { note("mass " + std::to_string(p)); });
        QObject::connect(&setup, &PendulumSetup::lengthChanged,
                         [=](int cm) { note("length " + std::to_string(cm)); });
        QObject::connect(&setup, &PendulumSetup::mastChanged,
                         [=](bool tall) { note(tall ? "mast 4 m" : "mast 2 m"); });
        QObject::connect(&setup, &PendulumSetup::released, [=] { note("released"); });
        QObject::connect(&setup, &PendulumSetup::stopped, [=] { note("stopped"); });
        QObject::connect(&setup, &PendulumSetup::moved, [=] { note("moved"); });
    }
};

}  // namespace

// Starts from a swinging pendulum and lists, for each kind of change, the exact order of signals
// it must emit. Every change must end with the pendulum stopped at angle 0 and the release angle
// kept.
TEST(PendulumSetup, EachChangeStopsTheSwingInTheOrderTheViewRedrawsIn) {
    struct Case {
        const char* name;
        // Returns whether the set-up accepted the value, and each expected log is compared entry
        // by entry.
        std::function<bool(PendulumSetup&)> change;
        std::vector<std::string> log;
    } cases[] = {
        // The stop's redraw comes first: the new background then wipes the rod.
        {"place", [](PendulumSetup& s) { return s.changePlace(1); }, {"stopped", "place 1"}},
        {"mass", [](PendulumSetup& s) { return s.changeMass(4); }, {"mass 4", "stopped"}},
        {"length", [](PendulumSetup& s) { return s.changeLength(99); }, {"length 99", "stopped"}},
        {"tall mast",
         [](PendulumSetup& s) {
             // changeMast's result is not checked here, so the lambda reports true itself; the
             // expected log shows that a mast change also resets the place to 0, which emits a
             // second stop.
             s.changeMast(true);
             return true;
         },
         {"mast 4 m", "stopped", "place 0", "stopped"}},
    };
    for (const Case& c : cases) {
        // A fresh set-up for each case, so no signals or state carry over between cases.
        WatchedSetup w;
        // The release must succeed for the case to start from a swing; the log is then cleared so
        // "released" is not part of the comparison.
        ASSERT_TRUE(w.setup.releaseAt(0.5)) << c.name;
        w.log.clear();
        EXPECT_TRUE(c.change(w.setup)) << c.name;
        EXPECT_EQ(w.log, c.log) << c.name;
        EXPECT_FALSE(w.setup.running()) << c.name;
        EXPECT_EQ(w.setup.pendulum().angle, 0) << c.name;
        // The release angle survives the stop, while the current angle is reset to 0.
        EXPECT_EQ(w.setup.pendulum().releaseAngle, 0.5) << c.name << ": kept after a stop";
    }
}

// Switching from the tall to the short mast with a 350 cm rod must first cut the rod to the short
// mast's 180 cm and only then change the mast, so the length never lies outside the current range.
TEST(PendulumSetup, TheShortMastCutsTheRodBeforeItsRangeShrinks) {
    WatchedSetup w;
    w.setup.changeMast(true);
    EXPECT_EQ(w.setup.maxLengthCm(), 380);
    EXPECT_TRUE(w.setup.tallMast());
    ASSERT_TRUE(w.setup.changeLength(350));
    w.log.clear();

    w.setup.changeMast(false);
    // The sequence is: cut the length and stop, change the mast and stop, then reset the place and
    // stop again.
    EXPECT_EQ(w.log, (std::vector<std::string>{"length 180", "stopped", "mast 2 m", "stopped",
                                               "place 0", "stopped"}));
    EXPECT_EQ(w.setup.lengthCm(), 180);
    EXPECT_EQ(w.setup.maxLengthCm(), 180);
    EXPECT_FALSE(w.setup.tallMast());
    EXPECT_EQ(w.setup.pendulum().lengthM, pendulum::metres(180));
    // With the rod cut to 180 pixels and hanging at rest, the sphere sits at y 400, so the short
    // mast's pivot plus 180 gives 400.
    EXPECT_EQ(pendulum::pendulumPixels(w.setup.pendulum(), pendulum::pivotY(false)).bobY, 400);
    // 181 cm is refused now that the maximum is 180.
    EXPECT_FALSE(w.setup.changeLength(181));
}

// Each out-of-range value must return false, emit no signal, keep the swing running and leave the
// place, mass and length at their starting values.
TEST(PendulumSetup, ValuesOutOfRangeChangeAndSignalNothing) {
    struct Case {
        const char* name;
        bool tallMast;
        std::function<bool(PendulumSetup&)> change;
    } cases[] = {
        {"place -1", false, [](PendulumSetup& s) { return s.changePlace(-1); }},
        {"place 4", false, [](PendulumSetup& s) { return s.changePlace(4); }},
        {"planet code -1", false, [](PendulumSetup& s) { return s.changePlanetCode(-1); }},
        {"planet code 10000", false, [](PendulumSetup& s) { return s.changePlanetCode(10000); }},
        {"mass 0", false, [](PendulumSetup& s) { return s.changeMass(0); }},
        {"mass 6", false, [](PendulumSetup& s) { return s.changeMass(6); }},
        {"length 19", false, [](PendulumSetup& s) { return s.changeLength(19); }},
        {"length 181 on the short mast", false,
         [](PendulumSetup& s) { return s.changeLength(181); }},
        {"length 381 on the tall mast", true, [](PendulumSetup& s) { return s.changeLength(381); }},
    };
    for (const Case& c : cases) {
        WatchedSetup w;
        // The mast is set before the release, so any signals it emits are cleared along with the
        // release's.
        w.setup.changeMast(c.tallMast);
        ASSERT_TRUE(w.setup.releaseAt(0.5));
        w.log.clear();
        EXPECT_FALSE(c.change(w.setup)) << c.name;
        EXPECT_TRUE(w.log.empty()) << c.name;
        // A refused value does not stop the swing, unlike every accepted change in the first test.
        EXPECT_TRUE(w.setup.running()) << c.name << ": a refused value does not stop";
        EXPECT_EQ(w.setup.placeIndex(), 0) << c.name;
        EXPECT_EQ(w.setup.massPosition(), PendulumSetup::kStartMass) << c.name;
        EXPECT_EQ(w.setup.lengthCm(), PendulumSetup::kStartLengthCm) << c.name;
    }
}

TEST(PendulumSetup, ReleaseAtAZeroAngleStaysAtRestButKeepsTheAngle) {
    WatchedSetup w;
    // A first release at a nonzero angle, followed by a stop, leaves -0.25 stored as the release
    // angle, so the zero release below has something to overwrite.
    ASSERT_TRUE(w.setup.releaseAt(-0.25));
    w.setup.stop();
    w.log.clear();

    // Releasing at zero returns false and emits nothing, yet it still stores 0 as the release
    // angle, in the pendulum and in values() alike.
    EXPECT_FALSE(w.setup.releaseAt(0));
    EXPECT_TRUE(w.log.empty());
    EXPECT_FALSE(w.setup.running());
    EXPECT_EQ(w.setup.pendulum().releaseAngle, 0) << "a saved zero angle comes back as zero";
    EXPECT_EQ(w.setup.values().releaseAngle, 0);
}

// A tick before any release emits nothing; after a release, each tick emits one "moved".
TEST(PendulumSetup, TicksMoveOnlyASwingingPendulum) {
    WatchedSetup w;
    w.setup.tick(60);
    EXPECT_TRUE(w.log.empty());
    w.setup.releaseAt(0.5);
    w.setup.tick(60);
    w.setup.tick(60);
    EXPECT_EQ(w.log, (std::vector<std::string>{"released", "moved", "moved"}));
    // Two 60 ms ticks after a release at 0.5 rad have moved the pendulum down from its release
    // angle.
    EXPECT_LT(w.setup.pendulum().angle, 0.5);
}

TEST(PendulumSetup, DraggingKeepsTheTallMastsLimit) {
    PendulumSetup setup(1);
    // Straight to the right of the hinge: 90 degrees, allowed on the short mast.
    setup.dragRodTo(draggedAngle({350, 220, 220, 150}));
    // A drag straight to the right gives pi/2 and is accepted on the short mast.
    EXPECT_NEAR(setup.pendulum().angle, 3.1415927 / 2, 1e-9);
    // The mast change stops the pendulum at angle 0, so the refused drag below leaves it at 0
    // rather than at pi/2.
    setup.changeMast(true);
    setup.dragRodTo(
        draggedAngle({200, 20 - 100, 20, 150}));  // straight above: beyond 1.7 rad, refused
    EXPECT_EQ(setup.pendulum().angle, 0);
}

// values() must return every setting made here; the place chosen sets the pendulum's gravity.
TEST(PendulumSetup, ValuesAndLabelTexts) {
    PendulumSetup setup(1);
    setup.changeMast(true);
    setup.changePlace(2);
    setup.changeMass(5);
    setup.changeLength(345);
    setup.releaseAt(-0.4363323);
    const SetupValues v = setup.values();
    EXPECT_TRUE(v.tallMast);
    EXPECT_EQ(v.placeIndex, 2);
    EXPECT_EQ(v.massPosition, 5);
    EXPECT_EQ(v.lengthCm, 345);
    EXPECT_EQ(v.releaseAngle, -0.4363323);
    // Gravity is a float, so it is compared with EXPECT_FLOAT_EQ.
    EXPECT_FLOAT_EQ(setup.pendulum().gravity, 3.71f);

    EXPECT_EQ(PendulumSetup::massText(1), QStringLiteral("500 g"));
    EXPECT_EQ(PendulumSetup::massText(5), QStringLiteral("10 kg"));
    // A mass position outside the accepted range gives an empty text.
    EXPECT_EQ(PendulumSetup::massText(6), QString());
    // lengthText follows the default locale: French writes a decimal comma. The locale is set back
    // to C afterwards, so later tests start from the same default.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(PendulumSetup::lengthText(180), QStringLiteral("1,80 m"));
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(PendulumSetup::lengthText(20), QStringLiteral("0.20 m"));
}

namespace {

struct TypedLengthCase {
    const char* name;
    const char* typed;
    bool tallMast;
    // 0 stands for "refused", which works because no accepted length is below 20 cm.
    int lengthCm;  // 0 when refused
};

}  // namespace

// A typed length is read in metres (or centimetres), rounded to the bar's
// whole centimetres, halves to even, and kept within the mast's range.
TEST(TypedLength, ReadInMetresRoundedAsTheBarAndWithinTheMast) {
    // Under the French locale the comma is the decimal separator; the cases show that a full stop
    // is still read.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Worked halves: "0,405" is 40.5 cm and rounds to the even 40; "0,415" is 41.5 and rounds to
    // 42; "3,805" is 380.5 and rounds to 380, which lies within the tall mast; "0,195" is 19.5 and
    // rounds up to the shortest length, 20.
    const TypedLengthCase cases[] = {
        {"decimal comma", "0,40", false, 40},
        {"full stop and unit", " 0.4 m ", false, 40},
        {"centimetres", "40 cm", false, 40},
        {"whole metres", "1", false, 100},
        {"half rounds to even, down", "0,405", false, 40},
        {"half rounds to even, up", "0,415", false, 42},
        {"short mast's longest", "1,80", false, 180},
        {"beyond the short mast", "1,81", false, 0},
        {"within the tall mast", "2,5", true, 250},
        {"half of the tall mast's last step", "3,805", true, 380},
        {"beyond the tall mast", "3,81", true, 0},
        {"below the shortest", "0,19", false, 0},
        {"rounds up to the shortest", "0,195", false, 20},
        {"letter for a digit", "O,4", false, 0},
        {"negative", "-0,4", false, 0},
        {"nothing", "", false, 0},
        {"two commas", "0,4,0", false, 0},
    };
    for (const auto& c : cases) {
        PendulumSetup setup(1);
        setup.changeMast(c.tallMast);
        const TypedLength typed = readTypedLength(QString::fromUtf8(c.typed), setup);
        EXPECT_EQ(typed.lengthCm.value_or(0), c.lengthCm) << c.name;
        // A refusal text is present exactly when no length is given back.
        EXPECT_EQ(typed.refusal.isEmpty(), c.lengthCm != 0) << c.name;
    }
    PendulumSetup setup(1);
    // Refusal texts quote the typed input and give the range for the current mast, one wording for
    // a value out of range and another for text that is not a length.
    EXPECT_EQ(readTypedLength(QStringLiteral("2,50"), setup).refusal,
              QStringLiteral("«\u00a02,50\u00a0» est en dehors des longueurs possibles\u00a0: la "
                             "longueur va de 0,20 m à 1,80 m avec le mât de 2\u00a0m."));
    EXPECT_EQ(readTypedLength(QStringLiteral("0,4x"), setup).refusal,
              QStringLiteral("«\u00a00,4x\u00a0» n'est pas une longueur\u00a0: tapez une longueur "
                             "en mètres, de 0,20 m à 1,80 m avec le mât de 2\u00a0m."));
    // Restores the default locale for the tests that follow.
    QLocale::setDefault(QLocale::c());
}

// The bar, the typed field, a set-up's values and the second pendulum (which
// takes the tall mast's range) all take a length by the one rule: 20 cm to the
// mast's maximum.
TEST(PendulumSetup, EveryWayALengthComesInTakesTheSameRange) {
    struct Case {
        const char* name;
        bool tallMast;
        int lengthCm;
        bool taken;
    };
    const Case cases[] = {
        {"below the shortest", false, 19, false},
        {"the shortest", false, 20, true},
        {"the short mast's longest", false, 180, true},
        {"beyond the short mast", false, 181, false},
        {"the shortest on the tall mast", true, 20, true},
        {"the tall mast's longest", true, 380, true},
        {"beyond the tall mast", true, 381, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // isLength is static and takes the mast flag, so the range can be checked without a
        // set-up.
        EXPECT_EQ(PendulumSetup::isLength(c.lengthCm, c.tallMast), c.taken);
        PendulumSetup setup(1);
        setup.changeMast(c.tallMast);
        EXPECT_EQ(setup.changeLength(c.lengthCm), c.taken);
        // Only the mast and the length are set; the other default values must themselves be
        // accepted for this result to depend on the length alone.
        SetupValues values;
        values.tallMast = c.tallMast;
        values.lengthCm = c.lengthCm;
        EXPECT_EQ(PendulumSetup::accepts(values), c.taken);
        EXPECT_EQ(
            readTypedLength(QStringLiteral("%1 cm").arg(c.lengthCm), setup).lengthCm.has_value(),
            c.taken);
        // The second pendulum is checked only on tall-mast cases, because its range is the tall
        // mast's.
        if (c.tallMast) {
            SecondPendulum second;
            EXPECT_EQ(second.setLength(c.lengthCm), c.taken);
        }
    }
    // A NaN or an enormous value must be refused even on the tall mast.
    EXPECT_FALSE(PendulumSetup::isLength(std::nan(""), true));
    EXPECT_FALSE(PendulumSetup::isLength(1e300, true));
}
