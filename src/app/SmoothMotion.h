// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

#include "pendulum/PendulumState.h"

class QSettings;
class QWidget;
class ReadoutLabel;

// « Animation fluide »: between two ticks of the swing the scene is drawn at
// the screen's refresh rate, from the states of the last two ticks. The
// motion, its ticks, the stopwatch and every number shown go from tick to tick
// as without it: a tick's readings are shown with the next frame.
class SmoothMotion : public QObject {
    Q_OBJECT
  public:
    using Draw = std::function<void(const PendulumState&)>;
    using SphereAt = std::function<QPoint(const PendulumState&)>;

    // draw puts a state of the pendulum on screen, and sphereAt tells the
    // pixel its sphere is drawn at; screenOf tells the refresh rate; clock is
    // the lesson's, whose interval is a tick; the choice is remembered in
    // settings (none: for this run only).
    SmoothMotion(Draw draw, SphereAt sphereAt, const QWidget& screenOf, const QTimer& clock,
                 QSettings* settings, QObject* parent = nullptr);

    // The choice as the picture's menu offers it (object name animationFluide).
    QAction& choice() { return choice_; }
    bool isOn() const { return on_; }
    void setOn(bool on);

    // A tick's state: drawn at once, or by the frames when the swing runs with
    // the choice on.
    void showTick(const PendulumState& now);
    // One frame, fraction of a tick after the last tick.
    void drawBetweenTicks(double fraction);
    // How far past the last tick's state the picture on screen is, in ms of
    // the clock: the time since that tick, less a tick while the frames run
    // one tick behind it.
    double shownAfterTickMs() const;
    // Sets a reading's text at once, or with the next frame while frames run.
    void showReading(ReadoutLabel* label, const QString& text);

  private:
    void drawAt(const PendulumState& state);
    void startFrames();
    void showWaitingReadings();

    Draw draw_;
    SphereAt sphereAt_;
    const QWidget& screenOf_;
    const QTimer& clock_;
    QSettings* settings_;
    QAction choice_;
    bool on_ = false;
    QTimer frameTimer_;
    QElapsedTimer sinceTick_;
    PendulumState previousTick_;
    PendulumState lastTick_;
    double drawnAngle_ = 0;
    QPoint drawnBob_;
    std::vector<std::pair<ReadoutLabel*, QString>> waitingReadings_;
};
