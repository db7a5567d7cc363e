// SPDX-License-Identifier: GPL-3.0-or-later
// The reference program of scripts/measure-swing-cpu.sh: the picture of
// SwingReference swinging at one step every INTERVAL milliseconds (60 by
// default, as the program's timer), at the right edge of the screen so that it
// stands beside the program's window rather than over it.
//
//   tavorin-swing-reference [INTERVAL]
#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "SwingReference.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int interval = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 60;
    SwingReference window;
    if (const QScreen* screen = window.screen())
        window.move(screen->geometry().right() - SwingReference::kWidth, 0);
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(interval);
    QObject::connect(&timer, &QTimer::timeout, &window,
                     [&window, interval] { window.step(interval); });
    window.show();
    timer.start();
    return app.exec();
}
