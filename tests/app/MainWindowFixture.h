// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QLocale>
#include <memory>

#include "ScriptedPlatform.h"
#include "LessonWindow.h"

// A main window under a French locale, with scripted dialogs.
class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        window = std::make_unique<LessonWindow>(platform);
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    ScriptedPlatform platform;
    std::unique_ptr<MainWindow> window;
};
