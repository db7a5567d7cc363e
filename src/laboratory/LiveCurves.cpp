// SPDX-License-Identifier: GPL-3.0-or-later
#include "laboratory/LiveCurves.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "laboratory/CurveColours.h"

namespace {

// Numbers on the axes the French way, plain colours (a shadow would print as
// a picture), as in the modelling window.
QChart* newChart(const QString& title) {
    auto* chart = new QChart();
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale(QLocale::French, QLocale::France));
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setBackgroundBrush(Qt::white);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->setTitle(title);
    QFont font = chart->titleFont();
    font.setPointSize(9);
    chart->setTitleFont(font);
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

QValueAxis* newAxis(QChart* chart, Qt::Alignment side, double low, double high,
                    const QString& title = {}) {
    auto* axis = new QValueAxis(chart);
    axis->setRange(low, high);
    axis->setLabelFormat(QStringLiteral("%.3g"));
    QFont font = axis->labelsFont();
    font.setPointSize(8);
    axis->setLabelsFont(font);
    if (!title.isEmpty()) {
        axis->setTitleText(title);
        axis->setTitleFont(font);
    }
    chart->addAxis(axis, side);
    return axis;
}

QLineSeries* newLine(QChart* chart, const QString& name, const QColor& colour, QValueAxis* x,
                     QValueAxis* y) {
    auto* line = new QLineSeries(chart);
    line->setName(name);
    QPen pen(colour, 1);
    line->setPen(pen);
    chart->addSeries(line);
    line->attachAxis(x);
    line->attachAxis(y);
    return line;
}

QChartView* newView(QChart* chart, const char* name, const QString& accessible, QWidget* parent) {
    auto* view = new QChartView(chart, parent);
    view->setObjectName(QLatin1String(name));
    view->setAccessibleName(accessible);
    view->setRenderHint(QPainter::Antialiasing, false);
    return view;
}

// Drops the points of a line older than `from` (they lie at its start).
void dropBefore(QXYSeries* line, double from) {
    int count = 0;
    const int size = line->count();
    while (count < size && line->at(count).x() < from)
        ++count;
    if (count > 0)
        line->removePoints(0, count);
}

}  // namespace

LiveCurves::LiveCurves(QWidget* parent) : QTabWidget(parent) {
    setObjectName(QStringLiteral("Courbes"));

    QChart* angleChart = newChart(QStringLiteral("θ (°) en fonction de t (s)"));
    timeAxes_[0] = newAxis(angleChart, Qt::AlignBottom, 0, windowS_);
    angleAxis_ = newAxis(angleChart, Qt::AlignLeft, -10, 10);
    angle_ = newLine(angleChart, QStringLiteral("θ pendule 1"), laboratory::kAngle, timeAxes_[0],
                     angleAxis_);
    secondAngle_ = newLine(angleChart, QStringLiteral("θ pendule 2"), laboratory::kSecondAngle,
                           timeAxes_[0], angleAxis_);
    secondAngle_->setVisible(false);
    angleChart->legend()->hide();

    QChart* velocityChart = newChart(QStringLiteral("ω (rad/s) en fonction de t (s)"));
    timeAxes_[1] = newAxis(velocityChart, Qt::AlignBottom, 0, windowS_);
    velocityAxis_ = newAxis(velocityChart, Qt::AlignLeft, -1, 1);
    velocity_ = newLine(velocityChart, QStringLiteral("ω"), laboratory::kVelocity, timeAxes_[1],
                        velocityAxis_);
    velocityChart->legend()->hide();

    QChart* energyChart = newChart(QStringLiteral("Énergies (J) en fonction de t (s)"));
    timeAxes_[2] = newAxis(energyChart, Qt::AlignBottom, 0, windowS_);
    energyAxis_ = newAxis(energyChart, Qt::AlignLeft, 0, 1);
    kinetic_ =
        newLine(energyChart, QStringLiteral("Ec"), laboratory::kKinetic, timeAxes_[2], energyAxis_);
    potential_ = newLine(energyChart, QStringLiteral("Ep"), laboratory::kPotential, timeAxes_[2],
                         energyAxis_);
    mechanical_ = newLine(energyChart, QStringLiteral("Em"), laboratory::kMechanical, timeAxes_[2],
                          energyAxis_);
    energyChart->legend()->setAlignment(Qt::AlignRight);

    timePlots_ = new QWidget(this);
    timePlots_->setObjectName(QStringLiteral("CourbesTemps"));
    QPalette white = timePlots_->palette();
    white.setColor(QPalette::Window, Qt::white);
    timePlots_->setPalette(white);
    timePlots_->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(timePlots_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    angleView_ = newView(angleChart, "CourbeAngle", QStringLiteral("Courbe θ(t)"), timePlots_);
    velocityView_ =
        newView(velocityChart, "CourbeVitesse", QStringLiteral("Courbe ω(t)"), timePlots_);
    energyView_ =
        newView(energyChart, "CourbeEnergies", QStringLiteral("Courbe des énergies"), timePlots_);
    column->addWidget(angleView_);
    column->addWidget(velocityView_);
    column->addWidget(energyView_);
    addTab(timePlots_, QStringLiteral("Courbes en fonction du temps"));

    QChart* phaseChart =
        newChart(QStringLiteral("Portrait de phase\u00a0: ω (rad/s) en fonction de θ (°)"));
    phaseAngleAxis_ = newAxis(phaseChart, Qt::AlignBottom, -10, 10, QStringLiteral("θ (°)"));
    phaseVelocityAxis_ = newAxis(phaseChart, Qt::AlignLeft, -1, 1, QStringLiteral("ω (rad/s)"));
    phase_ = newLine(phaseChart, QStringLiteral("ω(θ)"), laboratory::kAngle, phaseAngleAxis_,
                     phaseVelocityAxis_);
    phaseChart->legend()->hide();
    phaseView_ = newView(phaseChart, "PortraitPhase", QStringLiteral("Portrait de phase"), this);
    addTab(phaseView_, QStringLiteral("Portrait de phase"));
    connect(this, &QTabWidget::currentChanged, this, &LiveCurves::redrawShownTab);
    clear();
    setWindowSeconds(windowS_);
}

QXYSeries& LiveCurves::angleLine() const {
    return *angle_;
}
QXYSeries& LiveCurves::mechanicalLine() const {
    return *mechanical_;
}
QXYSeries& LiveCurves::phaseLine() const {
    return *phase_;
}

void LiveCurves::clear() {
    samples_.clear();
    pending_ = 0;
    ticks_ = 0;
    lastMoved_ = false;
    for (QLineSeries* line :
         {angle_, secondAngle_, velocity_, kinetic_, potential_, mechanical_, phase_})
        line->clear();
    for (QValueAxis* axis : timeAxes_)
        axis->setRange(0, windowS_ * 1.25);
    angleAxis_->setRange(-10, 10);
    velocityAxis_->setRange(-1, 1);
    energyAxis_->setRange(0, 1e-3);
    phaseAngleAxis_->setRange(-10, 10);
    phaseVelocityAxis_->setRange(-1, 1);
}

void LiveCurves::setEnergyValuesShown(bool shown) {
    energyAxis_->setLabelsVisible(shown);
    energyView_->chart()->setTitle(shown ? QStringLiteral("Énergies (J) en fonction de t (s)")
                                         : QStringLiteral("Énergies en fonction de t (s)"));
}

bool LiveCurves::energyValuesShown() const {
    return energyAxis_->labelsVisible();
}

void LiveCurves::setWindowSeconds(int seconds) {
    windowS_ = std::clamp(seconds, kMinWindowS, kMaxWindowS);
    // Ticks at whole seconds from t = 0: every 2 s up to a window of 15 s,
    // every 5 s up to 40 s, every 10 s beyond.
    const double tick = windowS_ <= 15 ? 2 : windowS_ <= 40 ? 5 : 10;
    for (QValueAxis* axis : timeAxes_) {
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0);
        axis->setTickInterval(tick);
        axis->setLabelFormat(QStringLiteral("%.0f"));
    }
    const double last = samples_.empty() ? 0 : samples_.back().t;
    const double from = std::max(0.0, last - windowS_);
    for (QValueAxis* axis : timeAxes_)
        axis->setRange(from, from + windowS_ * 1.25);
    slide(last);
    redrawShownTab();
}

// The axes only grow while a swing lasts: a scale that breathes with every
// swing would be hard to read.
void LiveCurves::widen(QValueAxis* axis, double value, bool fromZero) {
    const double reach = std::abs(value) * 1.1;
    if (reach <= axis->max())
        return;
    axis->setRange(fromZero ? 0 : -reach, reach);
    axis->applyNiceNumbers();
}

// The time axis spans a window and a quarter: once the curves reach its end,
// it moves on so that the last window stays in sight, and the older points go.
bool LiveCurves::slide(double t) {
    const double span = windowS_ * 1.25;
    const double from = timeAxes_[0]->min();
    if (t <= from + span)
        return false;
    const double start = std::max(0.0, t - windowS_);
    for (QValueAxis* axis : timeAxes_)
        axis->setRange(start, start + span);
    while (!samples_.empty() && samples_.front().t < start)
        samples_.pop_front();
    for (QLineSeries* line : {angle_, secondAngle_, velocity_, kinetic_, potential_, mechanical_})
        dropBefore(line, start);
    const int excess = phase_->count() - int(samples_.size() - pending_);
    if (excess > 0)
        phase_->removePoints(0, excess);
    return true;
}

void LiveCurves::flush() {
    ticks_ = 0;
    // A line laid out again whole costs no more than one that grows.
    if (lastMoved_) {
        redrawShownTab();
        return;
    }
    if (pending_ == 0)
        return;
    const bool timeTab = currentIndex() == 0;
    QList<QPointF> lines[7];
    for (auto s = samples_.end() - std::min<int>(pending_, int(samples_.size()));
         s != samples_.end(); ++s) {
        if (!timeTab) {
            lines[6].append(QPointF(s->angleDeg, s->velocity));
            continue;
        }
        lines[0].append(QPointF(s->t, s->angleDeg));
        if (s->secondAngleDeg)
            lines[1].append(QPointF(s->t, *s->secondAngleDeg));
        lines[2].append(QPointF(s->t, s->velocity));
        lines[3].append(QPointF(s->t, s->energies.kinetic));
        lines[4].append(QPointF(s->t, s->energies.potential));
        lines[5].append(QPointF(s->t, s->energies.mechanical()));
    }
    pending_ = 0;
    QLineSeries* series[7] = {angle_,     secondAngle_, velocity_, kinetic_,
                              potential_, mechanical_,  phase_};
    for (int i = 0; i < 7; ++i)
        if (!lines[i].isEmpty())
            series[i]->append(lines[i]);
}

// Only at a change of tab or of window, never per tick: the lines of the tab
// shown are laid out again from the samples kept.
void LiveCurves::redrawShownTab() {
    pending_ = 0;
    ticks_ = 0;
    lastMoved_ = false;
    const bool timeTab = currentIndex() == 0;
    QList<QPointF> lines[7];
    for (const Sample& s : samples_) {
        if (!timeTab) {
            lines[6].append(QPointF(s.angleDeg, s.velocity));
            continue;
        }
        lines[0].append(QPointF(s.t, s.angleDeg));
        if (s.secondAngleDeg)
            lines[1].append(QPointF(s.t, *s.secondAngleDeg));
        lines[2].append(QPointF(s.t, s.velocity));
        lines[3].append(QPointF(s.t, s.energies.kinetic));
        lines[4].append(QPointF(s.t, s.energies.potential));
        lines[5].append(QPointF(s.t, s.energies.mechanical()));
    }
    QLineSeries* series[7] = {angle_,     secondAngle_, velocity_, kinetic_,
                              potential_, mechanical_,  phase_};
    for (int i = 0; i < 7; ++i)
        if ((i == 6) != timeTab)
            series[i]->replace(lines[i]);
}

bool LiveCurves::keepsLast(const Sample& s) const {
    if (samples_.size() < 2 || s.step || samples_.back().step)
        return true;
    const Sample& last = samples_.back();
    const Sample& before = samples_[samples_.size() - 2];
    const double spacing = windowS_ * 1.25 / kPointsPerSpan;
    const auto crossed = [](double a, double b) { return (a < 0) != (b < 0); };
    return last.t - before.t >= spacing - 1e-9 || crossed(last.velocity, s.velocity) ||
           crossed(last.angleDeg, s.angleDeg) ||
           s.secondAngleDeg.has_value() != last.secondAngleDeg.has_value() ||
           s.secondAngleDeg.has_value() != before.secondAngleDeg.has_value() ||
           (s.secondAngleDeg && (crossed(*last.secondAngleDeg, *s.secondAngleDeg) ||
                                 crossed(*last.secondAngleDeg - *before.secondAngleDeg,
                                         *s.secondAngleDeg - *last.secondAngleDeg)));
}

void LiveCurves::append(const Sample& s) {
    if (keepsLast(s)) {
        samples_.push_back(s);
        ++pending_;
    } else {
        samples_.back() = s;
        if (pending_ == 0)
            lastMoved_ = true;
    }
    secondAngle_->setVisible(s.secondAngleDeg.has_value());
    // The scales first, so that the point is laid out once, at its scale.
    if (s.secondAngleDeg)
        widen(angleAxis_, *s.secondAngleDeg, false);
    widen(angleAxis_, s.angleDeg, false);
    widen(velocityAxis_, s.velocity, false);
    widen(energyAxis_, std::max(s.energies.mechanical(), s.energies.potential), true);
    widen(phaseAngleAxis_, s.angleDeg, false);
    widen(phaseVelocityAxis_, s.velocity, false);
    // Points go to the lines two ticks at a time: Qt Charts lays a line out
    // and paints it whole at every change, whatever the number of new points.
    ++ticks_;
    if (slide(s.t) || ticks_ >= kTicksPerDrawing)
        flush();
}

QWidget* LiveCurves::currentPlots() const {
    return currentIndex() == 0 ? timePlots_ : static_cast<QWidget*>(phaseView_);
}

QImage LiveCurves::picture() const {
    return currentPlots()->grab().toImage();
}

void LiveCurves::render(QPainter& painter, const QRectF& place) const {
    QWidget* plots = currentPlots();
    QSizeF size = plots->size();
    size.scale(place.size(), Qt::KeepAspectRatio);
    const double scale = size.width() / plots->width();
    const QPointF corner(place.left() + (place.width() - size.width()) / 2, place.top());
    if (plots == phaseView_) {
        phaseView_->render(&painter, QRectF(corner, size), phaseView_->viewport()->rect());
        return;
    }
    for (QChartView* view : {angleView_, velocityView_, energyView_}) {
        const QRectF at(corner + QPointF(view->geometry().topLeft()) * scale,
                        QSizeF(view->size()) * scale);
        view->render(&painter, at, view->viewport()->rect());
    }
}
