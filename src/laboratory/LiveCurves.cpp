// SPDX-License-Identifier: GPL-3.0-or-later
#include "laboratory/LiveCurves.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QTimer>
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
    chart->setMargins(QMargins(LiveCurves::kChartMargin, LiveCurves::kChartMargin,
                               LiveCurves::kChartMargin, LiveCurves::kChartMargin));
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
                     QValueAxis* y, Qt::PenStyle style = Qt::SolidLine) {
    auto* line = new QLineSeries(chart);
    line->setName(name);
    QPen pen(colour, 1, style);
    line->setPen(pen);
    chart->addSeries(line);
    line->attachAxis(x);
    line->attachAxis(y);
    return line;
}

// A line of the legend over a tab's charts: a pendulum in its colour, with
// what it is. Plain text, which a screen reader speaks as shown.
QLabel* newLegend(QWidget* parent, int pendulum, const QColor& colour) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("legend%1").arg(pendulum));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setContentsMargins(6, 1, 6, 1);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour.darker(120));
    label->setPalette(palette);
    QFont font = label->font();
    font.setPointSize(9);
    label->setFont(font);
    label->hide();
    return label;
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
    setObjectName(QStringLiteral("curves"));

    QChart* angleChart = newChart(QStringLiteral("θ (°) en fonction de t (s)"));
    timeAxes_[0] = newAxis(angleChart, Qt::AlignBottom, 0, windowS_);
    angleAxis_ = newAxis(angleChart, Qt::AlignLeft, -10, 10);
    angle_ = newLine(angleChart, QStringLiteral("θ pendule 1"), laboratory::kAngle, timeAxes_[0],
                     angleAxis_);
    secondAngle_ = newLine(angleChart, QStringLiteral("θ pendule 2"), laboratory::kSecondAngle,
                           timeAxes_[0], angleAxis_);
    angleChart->legend()->hide();

    QChart* velocityChart = newChart(QStringLiteral("ω (rad/s) en fonction de t (s)"));
    timeAxes_[1] = newAxis(velocityChart, Qt::AlignBottom, 0, windowS_);
    velocityAxis_ = newAxis(velocityChart, Qt::AlignLeft, -1, 1);
    velocity_ = newLine(velocityChart, QStringLiteral("ω"), laboratory::kVelocity, timeAxes_[1],
                        velocityAxis_);
    secondVelocity_ = newLine(velocityChart, QStringLiteral("ω pendule 2"), laboratory::kVelocity,
                              timeAxes_[1], velocityAxis_, Qt::DashLine);
    velocityChart->legend()->hide();

    // Qt Charts takes a title as rich text: the names of the lines in their
    // colours are the legend, and leave the plot its whole width.
    const auto named = [](const QString& name, const QColor& colour) {
        return QStringLiteral("<span style=\"color:%1\">%2</span>").arg(colour.name(), name);
    };
    QChart* energyChart =
        newChart(QStringLiteral("Énergies (J) en fonction de t (s)\u00a0: %1, %2, %3")
                     .arg(named(QStringLiteral("Ec"), laboratory::kKinetic),
                          named(QStringLiteral("Epp"), laboratory::kPotential),
                          named(QStringLiteral("Em"), laboratory::kMechanical)));
    timeAxes_[2] = newAxis(energyChart, Qt::AlignBottom, 0, windowS_);
    energyAxis_ = newAxis(energyChart, Qt::AlignLeft, 0, 1);
    kinetic_ =
        newLine(energyChart, QStringLiteral("Ec"), laboratory::kKinetic, timeAxes_[2], energyAxis_);
    potential_ = newLine(energyChart, QStringLiteral("Epp"), laboratory::kPotential, timeAxes_[2],
                         energyAxis_);
    mechanical_ = newLine(energyChart, QStringLiteral("Em"), laboratory::kMechanical, timeAxes_[2],
                          energyAxis_);
    secondKinetic_ = newLine(energyChart, QStringLiteral("Ec pendule 2"), laboratory::kKinetic,
                             timeAxes_[2], energyAxis_, Qt::DashLine);
    secondPotential_ = newLine(energyChart, QStringLiteral("Epp pendule 2"), laboratory::kPotential,
                               timeAxes_[2], energyAxis_, Qt::DashLine);
    secondMechanical_ = newLine(energyChart, QStringLiteral("Em pendule 2"),
                                laboratory::kMechanical, timeAxes_[2], energyAxis_, Qt::DashLine);
    // A legend beside the plot would narrow it: the title names the lines.
    energyChart->legend()->hide();

    timePlots_ = new QWidget(this);
    timePlots_->setObjectName(QStringLiteral("timeCurves"));
    QPalette white = timePlots_->palette();
    white.setColor(QPalette::Window, Qt::white);
    timePlots_->setPalette(white);
    timePlots_->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(timePlots_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (int i = 0; i < 2; ++i) {
        legends_[0][i] =
            newLegend(timePlots_, i + 1, i == 0 ? laboratory::kAngle : laboratory::kSecondAngle);
        column->addWidget(legends_[0][i]);
    }
    angleView_ = newView(angleChart, "CourbeAngle", QStringLiteral("Courbe θ(t)"), timePlots_);
    velocityView_ =
        newView(velocityChart, "CourbeVitesse", QStringLiteral("Courbe ω(t)"), timePlots_);
    energyView_ =
        newView(energyChart, "CourbeEnergies", QStringLiteral("Courbe des énergies"), timePlots_);
    column->addWidget(angleView_);
    column->addWidget(velocityView_);
    column->addWidget(energyView_);
    const QChartView* timeViews[] = {angleView_, velocityView_, energyView_};
    for (int i = 0; i < 3; ++i)
        connect(timeViews[i]->chart(), &QChart::plotAreaChanged, this,
                [this, i](const QRectF& plot) { notePlotArea(i, plot); });
    addTab(timePlots_, QStringLiteral("Courbes en fonction du temps"));

    QChart* phaseChart =
        newChart(QStringLiteral("Portrait de phase\u00a0: ω (rad/s) en fonction de θ (°)"));
    phaseAngleAxis_ = newAxis(phaseChart, Qt::AlignBottom, -10, 10, QStringLiteral("θ (°)"));
    phaseVelocityAxis_ = newAxis(phaseChart, Qt::AlignLeft, -1, 1, QStringLiteral("ω (rad/s)"));
    phase_ = newLine(phaseChart, QStringLiteral("ω(θ)"), laboratory::kAngle, phaseAngleAxis_,
                     phaseVelocityAxis_);
    secondPhase_ = newLine(phaseChart, QStringLiteral("ω(θ) pendule 2"), laboratory::kSecondAngle,
                           phaseAngleAxis_, phaseVelocityAxis_);
    phaseChart->legend()->hide();
    phasePlots_ = new QWidget(this);
    phasePlots_->setObjectName(QStringLiteral("phaseCurves"));
    phasePlots_->setPalette(white);
    phasePlots_->setAutoFillBackground(true);
    auto* phaseColumn = new QVBoxLayout(phasePlots_);
    phaseColumn->setContentsMargins(0, 0, 0, 0);
    phaseColumn->setSpacing(0);
    for (int i = 0; i < 2; ++i) {
        legends_[1][i] =
            newLegend(phasePlots_, i + 1, i == 0 ? laboratory::kAngle : laboratory::kSecondAngle);
        phaseColumn->addWidget(legends_[1][i]);
    }
    phaseView_ =
        newView(phaseChart, "PortraitPhase", QStringLiteral("Portrait de phase"), phasePlots_);
    phaseColumn->addWidget(phaseView_);
    addTab(phasePlots_, QStringLiteral("Portrait de phase"));
    connect(this, &QTabWidget::currentChanged, this, &LiveCurves::redrawShownTab);
    QLineSeries* const lines[kLineCount] = {
        angle_, secondAngle_,    velocity_,      kinetic_,         potential_,        mechanical_,
        phase_, secondVelocity_, secondKinetic_, secondPotential_, secondMechanical_, secondPhase_};
    std::copy(std::begin(lines), std::end(lines), lines_);
    for (QLineSeries* line : {secondAngle_, secondVelocity_, secondKinetic_, secondPotential_,
                              secondMechanical_, secondPhase_})
        line->setVisible(false);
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
    for (QLineSeries* line : lines_)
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
    for (int i = 0; i < kLineCount; ++i)
        if (!isPhaseLine(i))
            dropBefore(lines_[i], start);
    // The phase portrait's points hold no time: laid out again from the samples.
    if (currentIndex() != 0)
        lastMoved_ = true;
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
    QList<QPointF> lines[kLineCount];
    for (auto s = samples_.end() - std::min<int>(pending_, int(samples_.size()));
         s != samples_.end(); ++s)
        collect(*s, timeTab, lines);
    pending_ = 0;
    for (int i = 0; i < kLineCount; ++i)
        if (!lines[i].isEmpty())
            lines_[i]->append(lines[i]);
}

// Only at a change of tab or of window, never per tick: the lines of the tab
// shown are laid out again from the samples kept.
void LiveCurves::redrawShownTab() {
    pending_ = 0;
    ticks_ = 0;
    lastMoved_ = false;
    const bool timeTab = currentIndex() == 0;
    QList<QPointF> lines[kLineCount];
    for (const Sample& s : samples_)
        collect(s, timeTab, lines);
    for (int i = 0; i < kLineCount; ++i)
        if (isPhaseLine(i) != timeTab)
            lines_[i]->replace(lines[i]);
}

bool LiveCurves::isPhaseLine(int line) {
    return line == 6 || line == 11;
}

// The points a sample gives each line of the tab shown, in the order of lines_.
void LiveCurves::collect(const Sample& s, bool timeTab, QList<QPointF>* lines) {
    if (!timeTab) {
        lines[6].append(QPointF(s.angleDeg, s.velocity));
        if (s.secondAngleDeg && s.secondVelocity)
            lines[11].append(QPointF(*s.secondAngleDeg, *s.secondVelocity));
        return;
    }
    lines[0].append(QPointF(s.t, s.angleDeg));
    lines[2].append(QPointF(s.t, s.velocity));
    lines[3].append(QPointF(s.t, s.energies.kinetic));
    lines[4].append(QPointF(s.t, s.energies.potential));
    lines[5].append(QPointF(s.t, s.energies.mechanical()));
    if (s.secondAngleDeg)
        lines[1].append(QPointF(s.t, *s.secondAngleDeg));
    if (s.secondVelocity)
        lines[7].append(QPointF(s.t, *s.secondVelocity));
    if (s.secondEnergies) {
        lines[8].append(QPointF(s.t, s.secondEnergies->kinetic));
        lines[9].append(QPointF(s.t, s.secondEnergies->potential));
        lines[10].append(QPointF(s.t, s.secondEnergies->mechanical()));
    }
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

void LiveCurves::take(const Sample& s) {
    if (keepsLast(s)) {
        samples_.push_back(s);
        ++pending_;
    } else {
        samples_.back() = s;
        if (pending_ == 0)
            lastMoved_ = true;
    }
    const bool second = s.secondAngleDeg.has_value();
    for (QLineSeries* line : {secondAngle_, secondVelocity_, secondKinetic_, secondPotential_,
                              secondMechanical_, secondPhase_})
        if (line->isVisible() != second)
            line->setVisible(second);
    // The scales first, so that the point is laid out once, at its scale.
    if (s.secondAngleDeg) {
        widen(angleAxis_, *s.secondAngleDeg, false);
        widen(phaseAngleAxis_, *s.secondAngleDeg, false);
    }
    if (s.secondVelocity) {
        widen(velocityAxis_, *s.secondVelocity, false);
        widen(phaseVelocityAxis_, *s.secondVelocity, false);
    }
    if (s.secondEnergies)
        widen(energyAxis_, std::max(s.secondEnergies->mechanical(), s.secondEnergies->potential),
              true);
    widen(angleAxis_, s.angleDeg, false);
    widen(velocityAxis_, s.velocity, false);
    widen(energyAxis_, std::max(s.energies.mechanical(), s.energies.potential), true);
    widen(phaseAngleAxis_, s.angleDeg, false);
    widen(phaseVelocityAxis_, s.velocity, false);
}

void LiveCurves::append(const Sample& s) {
    take(s);
    // Points go to the lines two ticks at a time: Qt Charts lays a line out
    // and paints it whole at every change, whatever the number of new points.
    ++ticks_;
    if (slide(s.t) || ticks_ >= kTicksPerDrawing)
        flush();
}

void LiveCurves::load(const std::deque<Sample>& history) {
    clear();
    if (history.empty()) {
        redrawShownTab();
        return;
    }
    const double last = history.back().t;
    const double span = windowS_ * 1.25;
    // The axis as append() would have slid it: from 0 until the window and a
    // quarter are full, then the last window.
    const double start = last <= span ? 0.0 : last - windowS_;
    for (QValueAxis* axis : timeAxes_)
        axis->setRange(start, start + span);
    auto from = std::lower_bound(history.begin(), history.end(), start,
                                 [](const Sample& s, double t) { return s.t < t; });
    for (auto s = from; s != history.end(); ++s)
        take(*s);
    redrawShownTab();
}

// Qt Charts gives each chart the left edge its axis labels need: the time
// charts take the widest's, through their margins, so that one instant is one
// vertical line through them (on screen, in the copy and in print, which draw
// the same charts). Their right edges are lined up alike.
// The inset is the chart layout's contents margins, which take fractions of a
// pixel as the labels' widths do (the chart's own margins are whole pixels).
void LiveCurves::alignPlotAreas() {
    QChart* charts[] = {angleView_->chart(), velocityView_->chart(), energyView_->chart()};
    const double widestLeft = *std::max_element(std::begin(naturalLeft_), std::end(naturalLeft_));
    const double widestRight =
        *std::max_element(std::begin(naturalRight_), std::end(naturalRight_));
    for (int i = 0; i < 3; ++i) {
        QGraphicsLayout* layout = charts[i]->layout();
        qreal left, top, right, bottom;
        layout->getContentsMargins(&left, &top, &right, &bottom);
        const qreal wantedLeft = widestLeft - naturalLeft_[i];
        const qreal wantedRight = widestRight - naturalRight_[i];
        if (std::abs(left - wantedLeft) > 1e-6 || std::abs(right - wantedRight) > 1e-6)
            layout->setContentsMargins(wantedLeft, top, wantedRight, bottom);
    }
}

// What a chart's labels take beside its plot, read as the chart lays itself
// out (with the insets it lays out with); the insets change afterwards.
void LiveCurves::notePlotArea(int chart, const QRectF& plot) {
    const QChart* c = (chart == 0 ? angleView_ : chart == 1 ? velocityView_ : energyView_)->chart();
    qreal left, top, right, bottom;
    c->layout()->getContentsMargins(&left, &top, &right, &bottom);
    naturalLeft_[chart] = plot.left() - left;
    naturalRight_[chart] = c->size().width() - plot.right() - right;
    QTimer::singleShot(0, this, &LiveCurves::alignPlotAreas);
}

void LiveCurves::setLegend(const QStringList& pendulums) {
    for (auto& tab : legends_) {
        for (int i = 0; i < 2; ++i) {
            const QString text = i < pendulums.size() ? pendulums[i] : QString();
            if (tab[i]->text() != text)
                tab[i]->setText(text);
            tab[i]->setVisible(!text.isEmpty());
        }
    }
}

QStringList LiveCurves::legend() const {
    QStringList lines;
    for (QLabel* label : legends_[0])
        if (!label->text().isEmpty())
            lines << label->text();
    return lines;
}

QWidget* LiveCurves::currentPlots() const {
    return currentIndex() == 0 ? timePlots_ : phasePlots_;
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
    for (QLabel* legend : legends_[plots == timePlots_ ? 0 : 1]) {
        if (legend->isHidden())
            continue;
        painter.save();
        painter.translate(corner + QPointF(legend->geometry().topLeft()) * scale);
        painter.scale(scale, scale);
        legend->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.restore();
    }
    const auto views = plots == timePlots_
                           ? QList<QChartView*>{angleView_, velocityView_, energyView_}
                           : QList<QChartView*>{phaseView_};
    for (QChartView* view : views) {
        const QRectF at(corner + QPointF(view->geometry().topLeft()) * scale,
                        QSizeF(view->size()) * scale);
        view->render(&painter, at, view->viewport()->rect());
    }
}
