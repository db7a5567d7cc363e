// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QStringList>
#include <cmath>
#include <tuple>

#include "pendulum/Planet.h"
#include "setup/SetupSerializer.h"

namespace {

// Packs every field into one tuple so that a single EXPECT_EQ compares them all, and gtest prints
// both tuples in full when they differ.
auto fields(const SetupValues& v) {
    return std::tuple(v.tallMast, v.placeIndex, v.planetCode, v.massPosition, v.lengthCm,
                      v.releaseAngle);
}

struct Case {
    const char* name;
    SetupValues values;
};

// The first case uses default-constructed values; the Planète X cases pair kPlanetXIndex with a
// code, and 9999 is the last one, since the refused " 3.99996" below holds five digits.
const Case kSetups[] = {
    {"the start", {}},
    {"tall mast, longest rod, released left from the window", {true, 2, 0, 5, 380, 6.1}},
    {"Planète X and its code", {false, kPlanetXIndex, 427, 1, 20, -0.25}},
    {"Planète X's last code", {true, kPlanetXIndex, 9999, 3, 200, 3.1415927}},
};

}  // namespace

// The set-up file's records and the recovery copy's stream give back every
// value, Planète X's code too.
TEST(SetupSerializer, RecordsAndStreamGiveBackEveryValue) {
    for (const Case& c : kSetups) {
        SCOPED_TRACE(c.name);
        // Round trip through the record texts. readSetupRecords gives an empty optional for
        // refused input, which stops this case at the ASSERT.
        const std::optional<SetupValues> fromRecords =
            setup::readSetupRecords(setup::setupRecords(c.values));
        ASSERT_TRUE(fromRecords);
        EXPECT_EQ(fields(*fromRecords), fields(c.values));

        // Both placements of the planet code in the stream must read back what they wrote, leave
        // the stream status Ok, and consume every byte.
        for (const auto code :
             {setup::PlanetCodePlace::BesideThePlace, setup::PlanetCodePlace::Apart}) {
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            setup::writeSetup(out, c.values, code);
            QDataStream in(bytes);
            SetupValues read;
            setup::readSetup(in, read, code);
            ASSERT_EQ(in.status(), QDataStream::Ok);
            EXPECT_TRUE(in.atEnd());
            // With Apart, the stream does not carry the code, as the expected bytes below show. So
            // the code is copied from the source before the values are compared.
            if (code == setup::PlanetCodePlace::Apart)
                read.planetCode = c.values.planetCode;  // the copy keeps it after its table
            EXPECT_EQ(fields(read), fields(c.values));
        }
    }
}

// What the files already written hold: the records' texts and the stream's
// bytes stay exactly these.
TEST(SetupSerializer, WritesTheStoredFormsExactly) {
    const SetupValues planetX{true, kPlanetXIndex, 427, 5, 380, 0.5};
    // Planète X's code shares the place record: place 3, then 427 as the four digits after the
    // point. The angle 0.5 is written without its leading zero.
    EXPECT_EQ(setup::setupRecords(planetX), (QStringList{"OPT2", " 3.0427", " 5", " 380", " .5"}));
    // Defaults: short mast (OPT1), place 0, mass 2, 150 cm and a zero angle.
    EXPECT_EQ(setup::setupRecords(SetupValues{}), (QStringList{"OPT1", " 0", " 2", " 150", " 0"}));

    QByteArray beside, apart;
    {
        QDataStream out(&beside, QIODevice::WriteOnly);
        // The stream version is pinned so the bytes checked below do not depend on the library's
        // default version.
        out.setVersion(QDataStream::Qt_6_4);
        setup::writeSetup(out, planetX, setup::PlanetCodePlace::BesideThePlace);
        QDataStream other(&apart, QIODevice::WriteOnly);
        other.setVersion(QDataStream::Qt_6_4);
        setup::writeSetup(other, planetX, setup::PlanetCodePlace::Apart);
    }
    // Big-endian fields in order: the mast as one byte, place 3, code 427 (0x1ab), mass 5, length
    // 380 (0x17c), then 0.5 as an IEEE double.
    EXPECT_EQ(beside.toHex(), QByteArray("01"
                                         "00000003"
                                         "000001ab"
                                         "00000005"
                                         "0000017c"
                                         "3fe0000000000000"));
    // The same bytes with the 427 field left out.
    EXPECT_EQ(apart.toHex(), QByteArray("01"
                                        "00000003"
                                        "00000005"
                                        "0000017c"
                                        "3fe0000000000000"));
}

// Every store refuses what the set-up would refuse, by the one check.
TEST(SetupSerializer, RefusesWhatTheSetUpRefuses) {
    // Each case breaks exactly one rule, and every other record holds a valid value, so the
    // refusal can only come from the broken one.
    const struct {
        const char* name;
        QStringList records;
    } refused[] = {
        {"rod too long for the short mast", {"OPT1", " 0", " 2", " 181", " 0"}},
        {"no such place", {"OPT1", " 4", " 2", " 150", " 0"}},
        {"Planète X beyond its last code", {"OPT1", " 3.99996", " 2", " 150", " 0"}},
        {"no such mass", {"OPT1", " 0", " 6", " 150", " 0"}},
        {"angle beyond a double", {"OPT1", " 0", " 2", " 150", " 1E999"}},
        {"a record missing", {"OPT1", " 0", " 2", " 150"}},
    };
    for (const auto& c : refused)
        EXPECT_FALSE(setup::readSetupRecords(c.records)) << c.name;
    // A NaN angle must fail the check while the defaults pass it, so the check does not simply
    // refuse everything.
    SetupValues notANumber;
    notANumber.releaseAngle = std::nan("");
    EXPECT_FALSE(setup::isStoredSetup(notANumber));
    EXPECT_TRUE(setup::isStoredSetup(SetupValues{}));
}
