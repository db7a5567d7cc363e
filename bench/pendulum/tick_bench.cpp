// SPDX-License-Identifier: GPL-3.0-or-later
// One tick of the 60 ms timer while the pendulum swings and the stopwatch runs:
// the stopwatch update, six steps and one redraw of the scene.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "SwingReference.h"
#include "app/LessonApplication.h"
#include "app/MainWindow.h"
#include "app/PendulumStage.h"
#include "app/SmoothMotion.h"
#include "lesson/Lesson.h"
#include "pendulum/PendulumScene.h"
#include "ui/QtPlatform.h"

namespace {

QImage sprite(const QColor& colour) {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(colour);
    return pendulum::keyedSprite(image);
}

// The logic alone: model, stopwatch text and the picture, no window.
void BM_TickLogic(benchmark::State& state) {
    PendulumState s;
    s.gravity = 9.8f;
    s.angle = 0.5235988;
    std::mt19937 rng(1);
    releasePendulum(s, rng);
    Stopwatch watch{0, true};
    PendulumScene scene;
    QImage photo(PendulumScene::kWidth, PendulumScene::kHeight, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    scene.rebuildBackground(photo, pendulum::kPivotYShortMast);
    const QImage sphere = sprite(Qt::red), shadow = sprite(Qt::gray);
    for (auto _ : state) {
        pendulum::tick(watch, 60);
        benchmark::DoNotOptimize(pendulum::displayText(watch));
        stepPendulum(s, 60);
        scene.drawPendulum(pendulum::pendulumPixels(s, pendulum::kPivotYShortMast), sphere, shadow);
        benchmark::DoNotOptimize(pendulum::angleLabelText(s.angle));
    }
}
BENCHMARK(BM_TickLogic);

// The lesson's tick with the main window showing it, labels included (offscreen
// platform).
void BM_TickMainWindow(benchmark::State& state) {
    ui::QtPlatform platform;
    LessonApplication program(platform);
    program.lesson().clock().stop();
    program.lesson().setup().releaseAt(0.5235988);
    program.lesson().toggleStopwatch();
    for (auto _ : state)
        program.lesson().tick();
}
BENCHMARK(BM_TickMainWindow);

// The tick as the screen sees it: the main window shown on the offscreen
// platform, the lesson's tick, then the events that paint what it changed.
void BM_TickAndPaint(benchmark::State& state) {
    ui::QtPlatform platform;
    LessonApplication program(platform);
    MainWindow& window = program.window();
    program.lesson().clock().stop();
    window.show();
    QApplication::processEvents();
    program.lesson().setup().releaseAt(0.5235988);
    program.lesson().toggleStopwatch();
    QApplication::processEvents();
    for (auto _ : state) {
        program.lesson().tick();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_TickAndPaint);
// A fixed number of ticks from the same release, so that callgrind's
// instruction counts compare from one build to the next; the difference
// between the runs of 900 and of 300 ticks, divided by 600, is one tick's
// count without the window's set-up.
BENCHMARK(BM_TickAndPaint)->Name("BM_TickAndPaint/fixed")->Iterations(300);
BENCHMARK(BM_TickAndPaint)->Name("BM_TickAndPaint/fixed900")->Iterations(900);

// With « Animation fluide »: one frame between two ticks, and its paint.
void BM_SmoothFrame(benchmark::State& state) {
    ui::QtPlatform platform;
    LessonApplication program(platform);
    MainWindow& window = program.window();
    program.lesson().clock().stop();
    window.pendulumStage().smoothMotion().setOn(true);
    window.show();
    QApplication::processEvents();
    program.lesson().setup().releaseAt(0.5235988);
    program.lesson().tick();
    program.lesson().tick();
    QApplication::processEvents();
    double fraction = 0;
    for (auto _ : state) {
        fraction = fraction >= 0.75 ? 0.25 : fraction + 0.25;
        window.pendulumStage().smoothMotion().drawBetweenTicks(fraction);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SmoothFrame);
BENCHMARK(BM_SmoothFrame)->Name("BM_SmoothFrame/fixed")->Iterations(300);
BENCHMARK(BM_SmoothFrame)->Name("BM_SmoothFrame/fixed900")->Iterations(900);

// The same for the reference of scripts/measure-swing-cpu.sh: the floor that
// BM_TickAndPaint is compared with.
void BM_ReferenceFrame(benchmark::State& state) {
    SwingReference window;
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        window.step(60);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ReferenceFrame);
BENCHMARK(BM_ReferenceFrame)->Name("BM_ReferenceFrame/fixed")->Iterations(300);
BENCHMARK(BM_ReferenceFrame)->Name("BM_ReferenceFrame/fixed900")->Iterations(900);

}  // namespace
