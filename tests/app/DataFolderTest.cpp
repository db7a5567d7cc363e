// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program finds its data: beside the executable in the build tree,
// in the installed data folder otherwise.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/DataFolder.h"

// The test marks a folder as holding the photographs by putting an empty terre.jpg in it, and the
// four cases cover each combination of the build folder and the installed folder having one.
TEST(DataFolder, TakesTheFirstFolderThatHoldsThePhotographs) {
    struct Case {
        const char* name;
        bool besideExecutable;
        bool installed;
        const char* expected;  // relative to the scratch folder
    };
    const Case cases[] = {
        {"build tree", true, false, "bin"},
        {"installed", false, true, "share/tavorin"},
        {"both: the build tree wins", true, true, "bin"},
        {"neither: beside the executable, for the message", false, false, "bin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh scratch folder, so a photograph left by one case cannot decide
        // the next.
        QTemporaryDir root;
        // Both folders exist in every case, so only where the photograph lies decides the answer,
        // not whether a folder exists.
        QDir(root.path()).mkpath(QStringLiteral("bin"));
        QDir(root.path()).mkpath(QStringLiteral("share/tavorin"));
        auto putPhotograph = [&](const char* folder) {
            QFile file(QDir(root.filePath(QString::fromUtf8(folder))).filePath("terre.jpg"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        };
        if (c.besideExecutable)
            putPhotograph("bin");
        if (c.installed)
            putPhotograph("share/tavorin");
        // The installed folder is given relative to bin (bin/../share/tavorin), yet the result is
        // compared with root/share/tavorin, so the returned path must come back without the "..".
        EXPECT_EQ(locateDataFolder(root.filePath(QStringLiteral("bin")),
                                   QStringLiteral("../share/tavorin")),
                  root.filePath(QString::fromUtf8(c.expected)));
    }
}
