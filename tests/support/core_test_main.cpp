// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the core's test programs: a QGuiApplication (the drawings need
// fonts and the clipboard) on the offscreen platform, and no widget at all.
#include <gtest/gtest.h>

#include <QGuiApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
