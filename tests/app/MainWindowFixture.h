// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QLocale>
#include <memory>

#include "ScriptedPlatform.h"
#include "app/LaboratoryHolder.h"
#include "app/LessonApplication.h"
#include "app/MainWindow.h"
#include "app/WindowCommands.h"
#include "exercises/ExerciseCommands.h"

// The program's lesson and its main window under a French locale, with
// scripted dialogs.
class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        app = std::make_unique<LessonApplication>(platform);
        window = &app->window();
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    ScriptedPlatform platform;
    std::unique_ptr<LessonApplication> app;
    // The application's main window.
    MainWindow* window = nullptr;
};
