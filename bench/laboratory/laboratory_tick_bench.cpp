// SPDX-License-Identifier: GPL-3.0-or-later
// One tick of the 60 ms timer with the laboratory open beside the main window:
// the pendulum swings, the stopwatch runs, the curves slide (their window full)
// and the bars and the twin scene follow.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/LaboratoryHolder.h"
#include "app/LessonApplication.h"
#include "app/MainWindow.h"
#include "laboratory/LaboratoryWindow.h"
#include "lesson/Lesson.h"
#include "ui/QtPlatform.h"

namespace {

// The main window and its laboratory, shown, the curves' window already full,
// the second pendulum swinging when asked.
struct Lab {
    explicit Lab(bool second) : program(platform) {
        program.lesson().clock().stop();
        program.window().show();
        program.laboratory().open();
        program.lesson().secondPendulum().setEnabled(second);
        program.lesson().setup().releaseAt(0.5235988);
        program.lesson().toggleStopwatch();
        for (int i = 0; i < 400; ++i)
            program.lesson().tick();
        QApplication::processEvents();
    }
    ui::QtPlatform platform;
    LessonApplication program;
};

// The tick's own work: the model, the main window's labels and picture, the
// laboratory's points, bars and scene; no painting on the screen.
void BM_TickWithLaboratory(benchmark::State& state) {
    Lab lab(state.range(0) != 0);
    for (auto _ : state)
        lab.program.lesson().tick();
}
BENCHMARK(BM_TickWithLaboratory)->Arg(0)->Arg(1);

// The tick as the screen sees it: then the events that paint both windows.
void BM_TickAndPaintWithLaboratory(benchmark::State& state) {
    Lab lab(state.range(0) != 0);
    for (auto _ : state) {
        lab.program.lesson().tick();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_TickAndPaintWithLaboratory)->Arg(0)->Arg(1);

}  // namespace
