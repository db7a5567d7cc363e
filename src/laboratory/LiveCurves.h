// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointF>
#include <QStringList>
#include <QTabWidget>
#include <deque>
#include <optional>

#include "laboratory/SwingHistory.h"

class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QPainter;
class QValueAxis;
class QXYSeries;

// The curves drawn as the pendulum swings: theta(t) in degrees, omega(t), and
// the energies on the first tab, the phase portrait omega against theta on the
// second; the second pendulum's beside the first's (its omega and energies
// dashed), and over each tab a legend of both pendulums. Each tick appends one
// point to each line of the tab shown; the time axis moves on by a quarter of
// the window at once, dropping the points that slid out, so that Qt Charts
// lays its lines out again once per tick and not three times. The tab hidden
// is drawn again from the samples kept when it is shown.
//
// Qt Charts works out each line's outline again at every change, at a cost
// that grows with its points, so a window keeps about kPointsPerSpan of them:
// a sample closer in simulated time to the one before than the window allows
// takes that one's place, unless that one is a turning point or a crossing of
// zero, so that the peaks of every curve stay drawn. The last point is always
// the last sample.
class LiveCurves : public QTabWidget {
    Q_OBJECT
  public:
    static constexpr int kMinWindowS = 10;
    static constexpr int kMaxWindowS = 60;

    explicit LiveCurves(QWidget* parent = nullptr);

    using Sample = SwingSample;
    void append(const Sample& sample);
    // The curves drawn again from the swing's history: the last window of it
    // (a new window's length, or the laboratory shown again).
    void load(const std::deque<Sample>& history);
    // Puts the samples not drawn yet on the lines (a tick that was not drawn).
    void flush();
    static constexpr int kTicksPerDrawing = 2;
    static constexpr int kPointsPerSpan = 250;
    // Starts again from no point (a new release).
    void clear();
    // Whether the curves hold points recorded since the last release.
    bool hasCurves() const { return !samples_.empty(); }
    // The sliding window's length, in seconds (clamped to 10 to 60).
    void setWindowSeconds(int seconds);
    int windowSeconds() const { return windowS_; }
    // Whether the energy axis carries its joules. On a place whose g the pupil
    // must find, the joules would give it away (Ep = m·g·h): the curves keep
    // their shapes, without values.
    void setEnergyValuesShown(bool shown);
    bool energyValuesShown() const;

    static constexpr int kChartMargin = 2;
    QChartView& angleView() const { return *angleView_; }
    QChartView& velocityView() const { return *velocityView_; }
    QChartView& energyView() const { return *energyView_; }
    QWidget& timePlots() const { return *timePlots_; }

    // The legend over the charts, on screen, in the copy and in print: one
    // line per pendulum, in its colour (nothing shown when empty).
    void setLegend(const QStringList& pendulums);
    QStringList legend() const;

    // The lines, for the tests and the pictures.
    QXYSeries& angleLine() const;
    QXYSeries& mechanicalLine() const;
    QXYSeries& phaseLine() const;

    // The curves of the tab shown, as the clipboard takes them, and drawn
    // through a painter (the printer) into a rectangle.
    QImage picture() const;
    void render(QPainter& painter, const QRectF& place) const;

  private:
    QWidget* currentPlots() const;
    // Keeps one sample (or puts it in the last one's place) and widens the
    // scales to it, without drawing.
    void take(const Sample& sample);
    void alignPlotAreas();
    void notePlotArea(int chart, const QRectF& plot);
    static constexpr int kLineCount = 12;
    static bool isPhaseLine(int line);
    static void collect(const Sample& s, bool timeTab, QList<QPointF>* lines);
    // Moves the time axis on when t passed its end; true when it did.
    bool slide(double t);
    void redrawShownTab();
    void widen(QValueAxis* axis, double value, bool fromZero);
    // True when the sample s must not take the last sample's place.
    bool keepsLast(const Sample& s) const;

    int windowS_ = 20;
    int pending_ = 0;             // the last samples, not on the lines yet
    int ticks_ = 0;               // the samples come since the lines were drawn
    bool lastMoved_ = false;      // the last sample on the lines was replaced since
    std::deque<Sample> samples_;  // those of the window, for the tab shown later
    QWidget* timePlots_ = nullptr;
    QWidget* phasePlots_ = nullptr;
    QLabel* legends_[2][2] = {};  // by tab, by pendulum
    // What each time chart's labels take left and right of its plot.
    double naturalLeft_[3] = {};
    double naturalRight_[3] = {};
    QChartView* angleView_ = nullptr;
    QChartView* velocityView_ = nullptr;
    QChartView* energyView_ = nullptr;
    QChartView* phaseView_ = nullptr;
    QLineSeries* angle_ = nullptr;
    QLineSeries* secondAngle_ = nullptr;
    QLineSeries* velocity_ = nullptr;
    QLineSeries* kinetic_ = nullptr;
    QLineSeries* potential_ = nullptr;
    QLineSeries* mechanical_ = nullptr;
    QLineSeries* phase_ = nullptr;
    // The second pendulum's, dashed where they share a chart's colours.
    QLineSeries* secondVelocity_ = nullptr;
    QLineSeries* secondKinetic_ = nullptr;
    QLineSeries* secondPotential_ = nullptr;
    QLineSeries* secondMechanical_ = nullptr;
    QLineSeries* secondPhase_ = nullptr;
    QLineSeries* lines_[kLineCount] = {};
    QValueAxis* timeAxes_[3] = {};
    QValueAxis* angleAxis_ = nullptr;
    QValueAxis* velocityAxis_ = nullptr;
    QValueAxis* energyAxis_ = nullptr;
    QValueAxis* phaseAngleAxis_ = nullptr;
    QValueAxis* phaseVelocityAxis_ = nullptr;
};
