// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ClassBenches.h"
#include "classroom/ClassFolder.h"
#include "pendulum/Planet.h"

using classroom::ReadingState;

namespace {

// A class folder whose files were saved an hour before `now`.
struct ClassFolderTest : ::testing::Test {
    // Each test gets its own empty folder, which QTemporaryDir removes when the fixture is
    // destroyed.
    QTemporaryDir dir;
    // Fixed once, so that every refresh time in a test is counted from the same instant and not
    // from the running clock.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Files stamped this long before `now` are read at the first refresh, as the first test
    // expects, rather than left waiting to settle.
    const QDateTime anHourAgo = now.addSecs(-3600);

    QString path(const QString& name) const { return dir.filePath(name); }
    // The test chooses each file's time through `when`, so whether a file counts as settled
    // depends only on the times the test passes.
    void save(const QString& name, const QByteArray& bytes, const QDateTime& when) {
        benches::writeFile(path(name), bytes, when);
    }
    void saveBench(const QString& name, const SavedSetup& saved, const QDateTime& when) {
        save(name, benches::setupFileBytes(saved), when);
    }
    // A linear search by file name. It returns nullptr when no row has that name, which is how the
    // tests check that a removed file has left the list.
    static const classroom::BenchRow* row(const classroom::ClassFolder& folder,
                                          const QString& name) {
        for (const classroom::BenchRow& r : folder.rows()) {
            if (r.fileName == name)
                return &r;
        }
        return nullptr;
    }
};

TEST_F(ClassFolderTest, GathersEveryBenchAndListsTheFilesItRefusesWithoutTouchingAny) {
    // Six different planet codes, so each bench has its own gravity and its own reference value.
    const int codes[] = {427, 1302, 2026, 3141, 5005, 7777};
    for (int i = 0; i < 6; ++i)
        saveBench(QStringLiteral("poste%1.P07").arg(i + 1),
                  benches::planetXBench(codes[i], unsigned(i)), anHourAgo);
    const QByteArray whole = benches::setupFileBytes(benches::planetXBench(9999, 99));
    // Only the first half of a full set-up is saved. Because it is an hour old, it is read at once
    // and refused as incomplete rather than left pending.
    save(QStringLiteral("coupé.P07"), whole.first(whole.size() / 2), anHourAgo);
    // A lowercase .p07 extension still makes a row, here a refused one. The .rtf below makes no
    // row, which gives 6 + 2 = 8 rows.
    save(QStringLiteral("autre.p07"), "Ceci est un autre programme.", anHourAgo);
    save(QStringLiteral("poste1.rtf"), "{\\rtf1 Compte rendu}", anHourAgo);
    // A snapshot of the folder taken before reading, to prove that refresh changes none of its
    // files.
    const std::vector<benches::FileState> before = benches::folderState(dir.path());

    classroom::ClassFolder folder(dir.path());
    ASSERT_TRUE(folder.refresh(now));

    ASSERT_EQ(folder.rows().size(), 8u);  // the text beside a set-up is no lesson
    for (int i = 0; i < 6; ++i) {
        const auto* r = row(folder, QStringLiteral("poste%1.P07").arg(i + 1));
        ASSERT_TRUE(r && r->result && r->result->value) << i;
        EXPECT_EQ(r->reading.table.planetCode, codes[i]);
        EXPECT_FLOAT_EQ(float(*r->reference), planetXGravity(codes[i]));
        ASSERT_TRUE(r->deviationRatio);
        // The deviation is |value − reference| / uncertainty. For example, a value of 3.10 with a
        // reference of 3.00 and an uncertainty of 0.05 gives 2.0.
        EXPECT_NEAR(*r->deviationRatio,
                    std::abs(*r->result->value - *r->reference) / r->result->uncertainty, 1e-12);
        // Column 2 holds the place and column 3 the planet code as text.
        const QStringList cells = classroom::tableCells(*r);
        EXPECT_EQ(cells[2], QStringLiteral("Planète X"));
        EXPECT_EQ(cells[3], planetCodeText(codes[i]));
    }
    const auto* cut = row(folder, QStringLiteral("coupé.P07"));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->reading.state, ReadingState::Refused);
    EXPECT_FALSE(cut->result);
    EXPECT_TRUE(cut->reading.reason.contains(QStringLiteral("incomplet")));
    const auto* foreign = row(folder, QStringLiteral("autre.p07"));
    ASSERT_TRUE(foreign);
    EXPECT_EQ(foreign->reading.state, ReadingState::Refused);
    EXPECT_TRUE(classroom::tableCells(*foreign).last().startsWith(QStringLiteral("refusé")));

    // Six planets of their own: the class compares the deviations from each g.
    const auto values = classroom::classValues(folder.rows());
    // Only the six read benches give values; the two refused rows are left out. Because each bench
    // has its own g, the class compares deviations rather than raw values.
    ASSERT_TRUE(values);
    EXPECT_TRUE(values->deviations);
    EXPECT_EQ(values->values.size(), 6u);

    EXPECT_EQ(benches::folderState(dir.path()), before);
    // refresh returns whether the rows changed. Here nothing was saved, so it returns false.
    EXPECT_FALSE(folder.refresh(now.addSecs(5)));  // nothing changed, nothing read again
}

TEST_F(ClassFolderTest, AFileStillBeingWrittenIsNeverTakenHalf) {
    const QByteArray whole = benches::setupFileBytes(benches::planetXBench(427, 1));
    // A table with semicolon separators, decimal commas and CRLF line ends. Removing its last 12
    // bytes drops the final row and the line feed before it.
    const QByteArray csv = "L (m);T² (s²)\r\n0,40;0,41\r\n0,60;0,62\r\n";
    // A copy under way: the first half is there, written just now.
    save(QStringLiteral("poste.P07"), whole.first(whole.size() / 2), now);
    save(QStringLiteral("poste.csv"), csv.first(csv.size() - 12), now);

    classroom::ClassFolder folder(dir.path());
    folder.refresh(now);
    for (const classroom::BenchRow& r : folder.rows()) {
        EXPECT_EQ(r.reading.state, ReadingState::Pending) << r.fileName.toStdString();
        EXPECT_FALSE(r.result);
    }
    // waiting() stays true while any row is pending.
    EXPECT_TRUE(folder.waiting());

    // The copy goes on: a file that changed is still waiting.
    const QDateTime later = now.addMSecs(500);
    save(QStringLiteral("poste.P07"), whole, later);
    save(QStringLiteral("poste.csv"), csv, later);
    folder.refresh(later);
    EXPECT_EQ(row(folder, QStringLiteral("poste.P07"))->reading.state, ReadingState::Pending);

    // Still once it has settled: it is read whole.
    folder.refresh(later.addMSecs(classroom::kSettleMs));
    const auto* setup = row(folder, QStringLiteral("poste.P07"));
    ASSERT_TRUE(setup && setup->result && setup->result->value);
    EXPECT_EQ(setup->result->points, 7);
    const auto* table = row(folder, QStringLiteral("poste.csv"));
    ASSERT_TRUE(table && table->result);
    EXPECT_EQ(table->result->points, 2);
    EXPECT_FALSE(folder.waiting());
}

TEST_F(ClassFolderTest, AFileThatStaysCutIsRefusedOnceItHasSettled) {
    const QByteArray whole = benches::setupFileBytes(benches::planetXBench(427, 1));
    // Only 300 bytes ever arrive.
    save(QStringLiteral("clé.P07"), whole.first(300), now);  // the key pulled out
    classroom::ClassFolder folder(dir.path());
    folder.refresh(now);
    EXPECT_EQ(folder.rows().front().reading.state, ReadingState::Pending);
    // A cut file that stops changing is refused once it has settled, so it does not wait forever.
    folder.refresh(now.addMSecs(classroom::kSettleMs));
    EXPECT_EQ(folder.rows().front().reading.state, ReadingState::Refused);
}

TEST_F(ClassFolderTest, NewAndSavedAgainBenchesAppearAndGoneOnesLeave) {
    saveBench(QStringLiteral("poste1.P07"), benches::planetXBench(427, 1), anHourAgo);
    saveBench(QStringLiteral("poste2.P07"), benches::planetXBench(1302, 2), anHourAgo);
    classroom::ClassFolder folder(dir.path());
    folder.refresh(now);
    // Kept to show that saving the bench again changes its result.
    const double first = *row(folder, QStringLiteral("poste1.P07"))->result->value;

    // A new bench, and the first one saved again with other timings.
    const QDateTime saved = now.addSecs(10);
    saveBench(QStringLiteral("poste3.P07"), benches::planetXBench(2026, 3), saved);
    saveBench(QStringLiteral("poste1.P07"), benches::planetXBench(427, 42, 0.3), saved);
    const QDateTime settledNow = saved.addMSecs(classroom::kSettleMs);
    // Both the new file and the saved-again file are read at the settled time, so the rows change.
    EXPECT_TRUE(folder.refresh(settledNow));
    ASSERT_EQ(folder.rows().size(), 3u);
    ASSERT_TRUE(row(folder, QStringLiteral("poste3.P07"))->result);
    EXPECT_NE(*row(folder, QStringLiteral("poste1.P07"))->result->value, first);

    // Saved again, and caught while it is written: the former content stays.
    const double whole = *row(folder, QStringLiteral("poste1.P07"))->result->value;
    const QByteArray bytes = benches::setupFileBytes(benches::planetXBench(427, 7));
    const QDateTime rewriting = settledNow.addSecs(10);
    // A partial rewrite stamped with the same instant as the refresh. It is pending, and the row
    // keeps the result it had.
    save(QStringLiteral("poste1.P07"), bytes.first(400), rewriting);
    folder.refresh(rewriting);
    const auto* kept = row(folder, QStringLiteral("poste1.P07"));
    ASSERT_TRUE(kept->result);
    EXPECT_EQ(*kept->result->value, whole);

    QFile::remove(path(QStringLiteral("poste2.P07")));
    // A deleted file changes the rows and its row is dropped.
    EXPECT_TRUE(folder.refresh(rewriting.addSecs(1)));
    EXPECT_EQ(row(folder, QStringLiteral("poste2.P07")), nullptr);
}

TEST(BenchReading, FilesOfOtherKindsAreRefusedWithTheirReason) {
    struct Case {
        const char* name;
        const char* file;
        QByteArray bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"text named as a set-up", "a.P07", "hello", "Tavorin"},
        {"binary named as a table", "a.csv", QByteArray("\x01\x02\x03", 3), "binaires"},
        {"quote left open", "a.csv", "L;T\r\n\"0,4;1\r\n", "guillemet"},
        {"empty table", "a.csv", "", "aucune ligne"},
    };
    for (const Case& c : cases) {
        // readBenchBytes works straight from bytes, with no folder and no settling. Each expected
        // reason is a fragment of the refusal message.
        const classroom::BenchReading r =
            classroom::readBenchBytes(QString::fromUtf8(c.file), c.bytes);
        EXPECT_EQ(r.state, ReadingState::Refused) << c.name;
        EXPECT_TRUE(r.reason.contains(QString::fromUtf8(c.reason)))
            << c.name << ": " << r.reason.toStdString();
    }
}

}  // namespace
