// SPDX-License-Identifier: GPL-3.0-or-later
// What opening each secondary window costs on a projector at 150 %: the window
// built, shown, painted once and closed again. The zoom is QT_SCALE_FACTOR,
// 1.5 unless the environment already sets it.
//
//   bench_windows                       (at 150 %)
//   QT_SCALE_FACTOR=1 bench_windows     (at 100 %, to compare)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QLocale>
#include <QToolButton>
#include <functional>
#include <memory>
#include <optional>

#include "app/LessonApplication.h"
#include "app/MainWindow.h"
#include "app/WindowCommands.h"
#include "exercises/ExerciseCommands.h"
#include "lesson/Lesson.h"
#include "table/ArithmeticFillWindow.h"
#include "table/ColumnStatistics.h"
#include "table/NumberFormatWindow.h"
#include "table/RowCountWindow.h"
#include "table/StatisticsWindow.h"
#include "table/ValueTable.h"
#include "ui/Platform.h"

namespace {

// Runs before main() creates the application, which reads the factor once.
const bool kZoomed = [] {
    // A factor already in the environment wins, so QT_SCALE_FACTOR=1 measures at 100 %.
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "1.5");
    return true;
}();

// Shows each of the program's windows, paints it and closes it at once
// instead of waiting for the user. Nothing else may ask the user anything
// while a window opens: such a question is counted and fails the benchmark.
class OpenAndClosePlatform : public ui::Platform {
  public:
    ui::Answer message(QWidget*, ui::Icon, const QString&, const QString&, ui::Buttons,
                       std::optional<ui::Answer> = std::nullopt) override {
        // Each method that would ask the user something counts the question and answers with a
        // refusal. Cancel, no text, no file, no folder and no printer all leave the program
        // unchanged.
        ++questions;
        return ui::Answer::Cancel;
    }
    std::optional<QString> inputText(QWidget*, const QString&, const QString&,
                                     const QString&) override {
        ++questions;
        return std::nullopt;
    }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override {
        ++questions;
        return {};
    }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override {
        ++questions;
        return {};
    }
    QString folderName(QWidget*, const QString&, const QString&) override {
        ++questions;
        return {};
    }
    bool printerSetup(QWidget*, QPrinter&) override {
        ++questions;
        return false;
    }
    void showModal(QDialog& dialog) override {
        // Processing events between show and reject lets the dialog be laid out and painted once
        // before it closes.
        dialog.show();
        QApplication::processEvents();
        dialog.reject();
        ++opened;
    }
    void showWindow(QWidget& window) override {
        window.show();
        QApplication::processEvents();
        // Hidden rather than deleted, so a command may show the same window again on the next
        // iteration.
        window.hide();
        ++opened;
    }
    void popUpMenu(QMenu&, const QPoint&) override { ++questions; }
    void beep() override {}
    void endProgram(int) override { ++questions; }

    // openWindow expects opened to equal the iteration count and questions to stay at zero.
    int opened = 0;
    int questions = 0;
};

void openWindow(benchmark::State& state,
                const std::function<void(LessonApplication&, ui::Platform&)>& open) {
    (void)kZoomed;
    // Sets the French locale before the program builds any window.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    OpenAndClosePlatform platform;
    LessonApplication program(platform);
    // Stops the lesson clock before the timed loop begins.
    program.lesson().clock().stop();
    program.window().show();
    // The main window is shown and painted before timing starts, so its first paint is not counted
    // in the first iteration.
    QApplication::processEvents();
    for (auto _ : state) {
        open(program, platform);
        // Events left behind by an open are handled inside the timed loop, so they count towards
        // its cost.
        QApplication::processEvents();
    }
    // Every iteration must open exactly one window through the platform and ask nothing. A command
    // that shows nothing, or that asks a question, makes the run an error.
    if (platform.opened != static_cast<int>(state.iterations()) || platform.questions != 0)
        state.SkipWithError("the window did not open alone at each iteration");
}

// A window built here rather than by a command of the main window.
template <typename Make>
void openDialog(benchmark::State& state, Make make) {
    openWindow(state, [&make](LessonApplication& w, ui::Platform& platform) {
        // make returns a unique_ptr, so the dialog is destroyed at the end of each iteration. Both
        // building and destroying it are timed.
        auto dialog = make(w, platform);
        platform.showModal(*dialog);
    });
}

void BM_OpenGraph(benchmark::State& s) {
    openWindow(s, [](LessonApplication& w, ui::Platform&) { w.windowCommands().showGraph(); });
}
void BM_OpenModelling(benchmark::State& s) {
    openWindow(s, [](LessonApplication& w, ui::Platform&) { w.windowCommands().showModelling(); });
}
void BM_OpenHelp(benchmark::State& s) {
    openWindow(s, [](LessonApplication& w, ui::Platform&) { w.windowCommands().showUserGuide(); });
}
void BM_OpenCalculator(benchmark::State& s) {
    openWindow(s, [](LessonApplication& w, ui::Platform&) { w.windowCommands().showCalculator(); });
}
void BM_OpenExerciseChooser(benchmark::State& s) {
    openWindow(s,
               [](LessonApplication& w, ui::Platform&) { w.exerciseCommands().chooseExercise(); });
}
void BM_OpenSave(benchmark::State& s) {
    openWindow(s, [](LessonApplication& w, ui::Platform&) {
        // Clicks the tool button found by its object name, so the command runs through the
        // button's connection as a click would.
        w.window().findChild<QToolButton*>("Command11")->click();
    });
}
void BM_OpenOpen(benchmark::State& s) {
    openWindow(s, [](LessonApplication& w, ui::Platform&) {
        w.window().findChild<QToolButton*>("Command2")->click();
    });
}
void BM_OpenPrint(benchmark::State& s) {
    openWindow(s,
               [](LessonApplication& w, ui::Platform&) { w.windowCommands().showPrintWindow(); });
}
void BM_OpenAngle(benchmark::State& s) {
    openWindow(s, [](LessonApplication& w, ui::Platform&) { w.windowCommands().defineAngle(); });
}
void BM_OpenRowCount(benchmark::State& s) {
    openDialog(s, [](LessonApplication& w, ui::Platform&) {
        return std::make_unique<RowCountWindow>(w.lesson().table(), &w.window());
    });
}
void BM_OpenArithmeticFill(benchmark::State& s) {
    openDialog(s, [](LessonApplication& w, ui::Platform& platform) {
        return std::make_unique<ArithmeticFillWindow>(w.lesson().table(), platform, &w.window());
    });
}
void BM_OpenNumberFormat(benchmark::State& s) {
    openDialog(s, [](LessonApplication& w, ui::Platform&) {
        return std::make_unique<NumberFormatWindow>(w.lesson().table(), &w.window());
    });
}
void BM_OpenStatistics(benchmark::State& s) {
    openDialog(s, [](LessonApplication& w, ui::Platform& platform) {
        ValueTable& table = w.lesson().table();
        // Five readings go into column 1, rows 1 to 5, on every iteration. The statistics computed
        // from them are part of the timed work.
        const char* values[] = {"20,10", "20,16", "20,04", "20,10", "20,22"};
        for (int r = 0; r < 5; ++r)
            table.setCellText(r + 1, 1, QString::fromLatin1(values[r]));
        return std::make_unique<StatisticsWindow>(table, 1, table::columnStatistics(table, 1),
                                                  platform, &w.window());
    });
}

// Opening a window takes milliseconds, so each benchmark reports in that unit.
BENCHMARK(BM_OpenGraph)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenModelling)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenHelp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCalculator)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenExerciseChooser)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPrint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAngle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenRowCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenArithmeticFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenNumberFormat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenStatistics)->Unit(benchmark::kMillisecond);

}  // namespace
