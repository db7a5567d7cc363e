// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "lesson/Lesson.h"
#include "lesson/RecoveryCopy.h"
#include "pendulum/Planet.h"

using lesson::RecoveryCopy;

namespace {

struct RecoveryNamesTest : ::testing::Test {
    QTemporaryDir dir;
    QString folder() const { return dir.filePath(QStringLiteral("recuperation")); }
    QString abandoned() const { return QDir(folder()).filePath(QStringLiteral("ancienne.recup")); }

    // The bytes of the copy of a lesson with a value typed and the pupils named.
    QByteArray copyWithNames(const PupilNames& pupils) {
        Lesson lesson;
        RecoveryCopy recovery(lesson, folder());
        lesson.table().setCellText(1, 0, QStringLiteral("1,25"));
        lesson.setPupils(pupils);
        EXPECT_TRUE(recovery.writeNow());
        QFile written(recovery.path());
        EXPECT_TRUE(written.open(QIODevice::ReadOnly));
        return written.readAll();
    }

    void leaveAbandoned(const QByteArray& bytes) {
        QFile out(abandoned());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
};

const PupilNames kPupils{QStringLiteral("Léa Martin, Hugo Bernard"), QStringLiteral("1re G3")};

}  // namespace

// The names typed for the report are part of the work a killed program leaves.
TEST_F(RecoveryNamesTest, NamesComeBackWithTheWork) {
    leaveAbandoned(copyWithNames(kPupils));
    Lesson lesson;
    RecoveryCopy recovery(lesson, folder());
    ASSERT_EQ(recovery.restore(abandoned()), RecoveryCopy::Restore::Restored);
    EXPECT_EQ(lesson.pupils(), kPupils);
    EXPECT_EQ(lesson.table().cellText(1, 0), QStringLiteral("1,25"));
}

// A copy left by the previous program, written before the names were kept,
// still gives its work back.
TEST_F(RecoveryNamesTest, ACopyOfThePreviousFormatIsStillRestored) {
    const QByteArray current = copyWithNames({});
    QDataStream in(current);
    in.setVersion(QDataStream::Qt_6_4);
    QByteArray magic, payload, check;
    quint32 version = 0;
    in >> magic >> version >> payload >> check;
    ASSERT_EQ(version, 5u);
    // The first payload is the current one without the two name strings, the
    // exercise's four aids, the columns' five formats, Planète X's code and the
    // pendulum at rest with no set-up put aside, all given back.
    QByteArray names;
    {
        QDataStream out(&names, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << QString() << QString() << true << true << true << true;
        for (int column = 0; column < 5; ++column)
            out << QString();
        out << qint32(0) << false << false;
    }
    ASSERT_TRUE(payload.endsWith(names));
    payload.chop(names.size());
    QByteArray old;
    {
        QDataStream out(&old, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << magic << quint32(1) << payload
            << QCryptographicHash::hash(payload, QCryptographicHash::Sha256);
    }
    leaveAbandoned(old);

    Lesson lesson;
    RecoveryCopy recovery(lesson, folder());
    ASSERT_EQ(recovery.restore(abandoned()), RecoveryCopy::Restore::Restored);
    EXPECT_EQ(lesson.table().cellText(1, 0), QStringLiteral("1,25"));
    EXPECT_TRUE(lesson.pupils().isEmpty());
}

// Planète X and its code are part of the set-up a killed program leaves; a
// copy of the format before them still restores on its place, and cannot name
// Planète X.
TEST_F(RecoveryNamesTest, PlanetXAndItsCodeComeBackAndOlderCopiesReadAsBefore) {
    const auto copyOn = [this](int place, int code) {
        Lesson lesson;
        RecoveryCopy recovery(lesson, folder());
        lesson.setup().changePlanetCode(code);
        lesson.setup().changePlace(place);
        lesson.table().setCellText(1, 0, QStringLiteral("1,25"));
        EXPECT_TRUE(recovery.writeNow());
        QFile written(recovery.path());
        EXPECT_TRUE(written.open(QIODevice::ReadOnly));
        return written.readAll();
    };
    // The same copy as the format before Planète X wrote it: without the
    // columns' five formats (empty here, four bytes each), the code and
    // whether the pendulum swings and whether a set-up is put aside (a byte each).
    const auto asVersion3 = [](const QByteArray& current) {
        QDataStream in(current);
        in.setVersion(QDataStream::Qt_6_4);
        QByteArray magic, payload, check;
        quint32 version = 0;
        in >> magic >> version >> payload >> check;
        payload.chop(2 + int(sizeof(qint32)) + 5 * int(sizeof(quint32)));
        QByteArray old;
        QDataStream out(&old, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << magic << quint32(3) << payload
            << QCryptographicHash::hash(payload, QCryptographicHash::Sha256);
        return old;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        RecoveryCopy::Restore outcome;
        int place;
        int code;
    } cases[] = {
        {"Planète X", copyOn(kPlanetXIndex, 427), RecoveryCopy::Restore::Restored, kPlanetXIndex,
         427},
        {"Mars, previous format", asVersion3(copyOn(2, 0)), RecoveryCopy::Restore::Restored, 2, 0},
        {"Planète X in the previous format", asVersion3(copyOn(kPlanetXIndex, 427)),
         RecoveryCopy::Restore::Damaged, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        leaveAbandoned(c.bytes);
        Lesson lesson;
        RecoveryCopy recovery(lesson, folder());
        ASSERT_EQ(recovery.restore(abandoned()), c.outcome);
        EXPECT_EQ(lesson.setup().placeIndex(), c.place);
        EXPECT_EQ(lesson.setup().planetCode(), c.code);
        EXPECT_EQ(lesson.setup().pendulum().gravity, placeGravity(c.place, c.code));
        QFile::remove(abandoned());
        QFile::remove(RecoveryCopy::setAsidePath(abandoned()));
    }
}
