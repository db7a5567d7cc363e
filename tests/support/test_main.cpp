// SPDX-License-Identifier: GPL-3.0-or-later
// The one main of every test program: a QApplication on the offscreen platform,
// so that ctest, an IDE and a manual run behave alike without any display.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    // The offscreen platform may come with its options (a screen of a given size).
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
