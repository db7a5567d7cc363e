// SPDX-License-Identifier: GPL-3.0-or-later
// Saving onto a disk that is really full: the save fails and the user's
// previous file stays byte for byte.
#include <gtest/gtest.h>

#include <QTextDocument>
#include <functional>

#include "SetupFixtures.h"
#include "SmallDisk.h"
#include "rtf/RtfWriter.h"
#include "setup/SetupWriter.h"
#include "table/ValueTable.h"

namespace {

// A set-up holding a freshly reset table, the same default state the set-up file cases save.
SavedSetup aSetUp() {
    ValueTable table;
    table.resetTable();
    SavedSetup c;
    c.takeTable(table);
    return c;
}

}  // namespace

TEST(FullDisk, ASaveThatDoesNotFitKeepsTheOldFile) {
    struct Case {
        const char* name;
        const char* fileName;
        // Returns whether the file was written. Each case saves a different format onto the same
        // kind of full disk.
        std::function<bool(const QString& path)> save;
    };
    const Case cases[] = {
        {"set-up", "essai.P07", [](const QString& path) { return writeSetupFile(path, aSetUp()); }},
        {"pupil's text", "reponse.RTF",
         [](const QString& path) {
             QTextDocument answer;
             answer.setPlainText(QStringLiteral("La période ne dépend pas de la masse."));
             return writeRtfFile(path, answer);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmallDisk disk(64);
        // Without a small disk to mount, the case is skipped rather than failed.
        if (!disk.mounted())
            GTEST_SKIP() << disk.reason().toStdString()
                         << "; the write-failure injection covers the same path";
        const QString path = disk.filePath(QString::fromUtf8(c.fileName));
        ASSERT_TRUE(putFile(path, "the pupil's earlier work"));
        // The disk is filled only after the earlier content is on it, so the new save is the only
        // write that meets a full disk.
        disk.fill();

        EXPECT_FALSE(c.save(path));
        // Byte-for-byte equality shows the failed save neither truncated nor partly overwrote the
        // old file.
        EXPECT_EQ(fileBytes(path), QByteArray("the pupil's earlier work"));
    }
}
