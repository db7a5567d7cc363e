// One simulated hour of swinging with the stopwatch running, through the main
// window's own tick and its painting on the offscreen platform. Prints the
// largest angle of the last swings against the release angle, and the resident
// memory at the start and at the end. A check to run by hand, not a test:
//   build/bin/longrun_pendulum [simulated seconds, 3600 by default]
#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/feuilleP.h"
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

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 3600.0;
    constexpr int kTickMs = 60;
    const long ticks = std::lround(seconds * 1000.0 / kTickMs);

    ui::QtPlatform platform;
    feuilleP window(platform);
    window.timer().stop();
    window.show();
    QApplication::processEvents();

    const double release = 0.5235988;  // 30 degrees
    window.setup.releaseAt(release);
    window.marret_Click();
    QApplication::processEvents();

    long rssStart = 0;
    double largestAtEnd = 0;
    const long lastSwings = std::lround(10000.0 / kTickMs);  // the last ten seconds
    for (long i = 0; i < ticks; ++i) {
        window.Timer1_Timer();
        QApplication::processEvents();
        if (i == 1000)  // once the caches and the first paints have settled
            rssStart = residentKb();
        if (i >= ticks - lastSwings)
            largestAtEnd = std::max(largestAtEnd, std::abs(window.setup.pendulum().angle));
    }
    const long rssEnd = residentKb();

    std::printf("simulated time      %.0f s (%ld ticks)\n", seconds, ticks);
    std::printf("release angle       %.9f rad\n", release);
    std::printf("largest angle, end  %.9f rad\n", largestAtEnd);
    std::printf("drift               %.3e rad\n", largestAtEnd - release);
    std::printf("resident memory     %ld kB after 1000 ticks, %ld kB at the end\n", rssStart,
                rssEnd);
    return 0;
}
