// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "setup/SaveName.h"

// The typed name is trimmed, and everything from the first dot of its last component on is
// replaced by .P07. For example, "essai.ter.P07" gives essai.P07, and "essai .P07" loses the space
// before its dot. A typed absolute path overrides the directory, dots in folder names are kept,
// and a trailing slash is not doubled. A name left empty by all this gives no result.
TEST(SaveName, BuildsTheFullNameFromTheTypedName) {
    struct Case {
        const char* typed;
        const char* directory;
        const char* saved;  // nullptr: no name left
    } cases[] = {
        {"essai", "/home/classe", "/home/classe/essai.P07"},
        {"  essai.ter.P07  ", "/home/classe", "/home/classe/essai.P07"},
        {"essai .P07", "/home/classe", "/home/classe/essai.P07"},
        {"essai", "/", "/essai.P07"},
        {"essai", "/home/classe/", "/home/classe/essai.P07"},
        {"/tmp/cours/essai", "/home/classe", "/tmp/cours/essai.P07"},
        {"/tmp/jean.dupont/essai", "/home/classe", "/tmp/jean.dupont/essai.P07"},
        {"/tmp/jean.dupont/essai.x.P07", "/home/classe", "/tmp/jean.dupont/essai.P07"},
        {"essai", "/home/jean.dupont/", "/home/jean.dupont/essai.P07"},
        {"/tmp/jean.dupont/.P07", "/home/classe", nullptr},
        {"Période 1", "/home/élèves", "/home/élèves/Période 1.P07"},
        {".P07", "/home/classe", nullptr},
        {"   ", "/home/classe", nullptr},
        {" . .x", "/home/classe", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<QString> saved =
            setup::saveFileName(QString::fromUtf8(c.typed), QString::fromUtf8(c.directory));
        // A null expected name means the typed text leaves no name, so nullopt must come back.
        if (c.saved) {
            EXPECT_EQ(saved, QString::fromUtf8(c.saved)) << c.typed;
        } else {
            EXPECT_EQ(saved, std::nullopt) << c.typed;
        }
    }
}

// bareName drops only the folders and keeps the extension. pathInDirectory joins its two parts
// with a single slash.
TEST(SaveName, KeepsTheBareNameOfAPath) {
    EXPECT_EQ(setup::bareName(QStringLiteral("/home/cours/essai.P07")),
              QStringLiteral("essai.P07"));
    EXPECT_EQ(setup::bareName(QStringLiteral("essai.P07")), QStringLiteral("essai.P07"));
    EXPECT_EQ(setup::pathInDirectory(QStringLiteral("/home"), QStringLiteral("a.P07")),
              QStringLiteral("/home/a.P07"));
}
