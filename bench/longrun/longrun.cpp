// SPDX-License-Identifier: GPL-3.0-or-later
// One simulated hour of swinging with the stopwatch running, through the main
// window's own tick and its painting on the offscreen platform. Prints the
// amplitude of the swing at the start and at the end against the release angle,
// and the resident memory at the start and at the end. A check to run by hand, not a test:
//   build/bin/longrun_pendulum [simulated seconds, 3600 by default]
#include <QApplication>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/LessonApplication.h"
#include "app/MainWindow.h"
#include "lesson/Lesson.h"
#include "pendulum/PendulumState.h"
#include "ui/QtPlatform.h"

namespace {

// VmRSS of this process, in kB, from /proc.
long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// The amplitude of the swing the pendulum is in: a copy of its state is stepped
// 10 ms at a time over two periods, and each peak of |angle| is placed between its
// neighbours by a parabola, so that the sampling does not hide a drift.
double amplitude(PendulumState state) {
    double previous2 = std::abs(state.angle), previous = previous2, largest = 0;
    for (int step = 0; step < 1000; ++step) {
        stepPendulum(state, 10);
        const double current = std::abs(state.angle);
        if (step >= 1 && previous >= previous2 && previous >= current) {
            const double curvature = previous2 - 2 * previous + current;
            const double peak =
                curvature < 0
                    ? previous - (previous2 - current) * (previous2 - current) / (8 * curvature)
                    : previous;
            largest = std::max(largest, peak);
        }
        previous2 = previous;
        previous = current;
    }
    return largest;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 3600.0;
    constexpr int kTickMs = 60;
    const long ticks = std::lround(seconds * 1000.0 / kTickMs);

    ui::QtPlatform platform;
    LessonApplication program(platform);
    MainWindow& window = program.window();
    program.lesson().clock().stop();
    window.show();
    QApplication::processEvents();

    const double release = 0.5235988;  // 30 degrees
    program.lesson().setup().releaseAt(release);
    program.lesson().toggleStopwatch();
    QApplication::processEvents();

    const double amplitudeAtStart = amplitude(program.lesson().setup().pendulum());
    long rssStart = 0;
    for (long i = 0; i < ticks; ++i) {
        program.lesson().tick();
        QApplication::processEvents();
        if (i == 1000)  // once the caches and the first paints have settled
            rssStart = residentKb();
    }
    const double amplitudeAtEnd = amplitude(program.lesson().setup().pendulum());
    const long rssEnd = residentKb();

    std::printf("simulated time      %.0f s (%ld ticks)\n", seconds, ticks);
    std::printf("release angle       %.9f rad\n", release);
    std::printf("amplitude, start    %.9f rad\n", amplitudeAtStart);
    std::printf("amplitude, end      %.9f rad\n", amplitudeAtEnd);
    std::printf("drift               %.3e rad (end - start), %.3e rad (end - release)\n",
                amplitudeAtEnd - amplitudeAtStart, amplitudeAtEnd - release);
    std::printf("resident memory     %ld kB after 1000 ticks, %ld kB at the end\n", rssStart,
                rssEnd);
    return 0;
}
