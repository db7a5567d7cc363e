// SPDX-License-Identifier: GPL-3.0-or-later
// The laboratory's reference for scripts/measure-swing-cpu.sh (LAB=1): plain
// Qt Charts drawing the laboratory's time curves at the same rate, written as
// anyone would, with none of the program's code. Three charts one above the
// other, θ(t), ω(t) and the three energies, over a sliding window of 20 s;
// every INTERVAL milliseconds (60 by default) each line gets its point, the
// points older than the window go and the time axes follow the last point.
// The window stands at the right edge of the screen.
//
//   tavorin-charts-reference [INTERVAL]
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QWidget>
#include <cmath>
#include <vector>

namespace {

constexpr double kWindowS = 20;

struct Plot {
    QChart* chart = new QChart;
    QValueAxis* time = new QValueAxis;
    QValueAxis* value = new QValueAxis;
    std::vector<QLineSeries*> lines;

    Plot(const QString& title, double low, double high, int count) {
        chart->setTitle(title);
        chart->addAxis(time, Qt::AlignBottom);
        chart->addAxis(value, Qt::AlignLeft);
        time->setRange(0, kWindowS);
        value->setRange(low, high);
        for (int i = 0; i < count; ++i) {
            auto* line = new QLineSeries;
            chart->addSeries(line);
            line->attachAxis(time);
            line->attachAxis(value);
            lines.push_back(line);
        }
        chart->legend()->hide();
    }

    void add(double t, const std::vector<double>& values) {
        for (size_t i = 0; i < lines.size(); ++i) {
            lines[i]->append(t, values[i]);
            while (lines[i]->count() > 0 && lines[i]->at(0).x() < t - kWindowS)
                lines[i]->remove(0);
        }
        if (t > kWindowS)
            time->setRange(t - kWindowS, t);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int interval = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 60;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Charts reference"));
    auto* column = new QVBoxLayout(&window);
    Plot angle(QStringLiteral("θ (°)"), -25, 25, 1);
    Plot velocity(QStringLiteral("ω (rad/s)"), -1, 1, 1);
    Plot energies(QStringLiteral("Énergies (J)"), 0, 1, 3);
    for (Plot* plot : {&angle, &velocity, &energies})
        column->addWidget(new QChartView(plot->chart));
    window.resize(560, 650);
    if (const QScreen* screen = window.screen())
        window.move(screen->geometry().right() - window.width(), 0);

    // A swing of 20° on a 1,50 m rod, 1 kg, on the Earth (small angles).
    const double amplitude = 20 * M_PI / 180;
    const double omega = std::sqrt(9.8 / 1.5);
    const double total = 9.8 * 1.5 * (1 - std::cos(amplitude));
    long long elapsedMs = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(interval);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        elapsedMs += interval;
        const double t = elapsedMs / 1000.0;
        const double theta = amplitude * std::cos(omega * t);
        const double w = -amplitude * omega * std::sin(omega * t);
        const double potential = 9.8 * 1.5 * (1 - std::cos(theta));
        angle.add(t, {theta * 180 / M_PI});
        velocity.add(t, {w});
        energies.add(t, {total - potential, potential, total});
    });
    window.show();
    timer.start();
    return app.exec();
}
