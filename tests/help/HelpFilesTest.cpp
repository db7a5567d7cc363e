// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "help/HelpFiles.h"

// A folder given with a trailing slash still yields a single separator, and the path comes back
// with native separators.
TEST(HelpFiles, BooksKeepTheirNamesInTheGivenFolder) {
    EXPECT_EQ(help::fileName(help::Book::UserGuide), QStringLiteral("RZV.qch"));
    EXPECT_EQ(help::fileName(help::Book::Course), QStringLiteral("Voirlecours.qch"));
    EXPECT_EQ(help::filePath(QStringLiteral("/opt/tavorin/"), help::Book::Course),
              QDir::toNativeSeparators(QStringLiteral("/opt/tavorin/Voirlecours.qch")));
}

// Four cases: a one-byte file that passes, a zero-byte file, a folder named like a book and a path
// that does not exist.
TEST(HelpFiles, ProblemsNameTheFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString good = folder.filePath(QStringLiteral("good.qch"));
    const QString empty = folder.filePath(QStringLiteral("empty.qch"));
    const QString directory = folder.filePath(QStringLiteral("dir.qch"));
    const QString missing = folder.filePath(QStringLiteral("missing.qch"));
    {
        QFile file(good);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        QFile blank(empty);
        ASSERT_TRUE(blank.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir().mkdir(directory));

    EXPECT_FALSE(help::fileProblem(good).has_value());
    struct Case {
        const char* name;
        QString path;
        const char* says;
    };
    const Case cases[] = {
        {"missing", missing, "introuvable"},
        {"empty", empty, "ne peut pas être lu"},
        {"a folder", directory, "ne peut pas être lu"},
    };
    // Each problem must name the path and its reason: "introuvable" when missing, "ne peut pas
    // être lu" for the empty file and the folder.
    for (const Case& c : cases) {
        const std::optional<QString> problem = help::fileProblem(c.path);
        ASSERT_TRUE(problem.has_value()) << c.name;
        EXPECT_TRUE(problem->contains(c.path)) << c.name;
        EXPECT_TRUE(problem->contains(QString::fromUtf8(c.says))) << c.name;
    }
}
