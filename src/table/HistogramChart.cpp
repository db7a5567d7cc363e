// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/HistogramChart.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "table/ColumnStatistics.h"

namespace table {

namespace {

// The band of the mean's uncertainty: the mean's red, see-through.
const QColor kBandColour(255, 0, 0, 70);

// A printf format with the decimals a class width needs.
QString labelFormat(double width) {
    // Draws a histogram into a `QChart` and builds the view that holds one. `drawHistogram` first
    // clears the chart by removing every series and deleting every axis. It then builds the class
    // bars as a staircase area, an optional uncertainty band, the mean line and optional dashed
    // spread lines. Next it adds two value axes whose range covers both the classes and the marks,
    // and attaches every series to both axes. Last, it hides legend markers so that each mark has
    // only one entry.
    const int decimals = std::clamp(int(std::ceil(-std::log10(width) - 1e-9)), 0, 6);
    // `decimals` is the ceiling of `-log10(width)`, kept between 0 and 6. A width of 0.01 gives 2
    // and `"%.2f"`, 0.05 gives 1.30 → 2, and 5 gives −0.70 → 0. The `1e-9` stops a value that
    // should be exactly 2 but comes out slightly above it from being rounded up to 3.
    return QStringLiteral("%.%1f").arg(decimals);
}

QLineSeries* verticalLine(QChart* chart, double x, double top, const QPen& pen) {
    auto* line = new QLineSeries(chart);
    // Runs from the baseline up to `top`, which is the full height of the y axis.
    line->append(x, 0);
    line->append(x, top);
    line->setPen(pen);
    return line;
}

void clear(QChart& chart) {
    // `removeAllSeries` deletes the series. A removed axis goes back to the caller, so each one is
    // deleted here.
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
}

}  // namespace

QChartView* newHistogramView(QWidget* parent, int width, int height) {
    auto* chart = new QChart();
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale(QLocale::French, QLocale::France));
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFixedSize(width, height);
    return view;
}

void drawHistogram(QChart& chart, std::span<const double> values, double step,
                   const HistogramMarks& marks) {
    clear(chart);
    const Histogram h = histogram(values, step);
    // With no classes, the chart is left empty after `clear`.
    if (h.counts.empty())
        return;
    const int most = *std::max_element(h.counts.begin(), h.counts.end());
    // One count of headroom above the tallest bar: a tallest class of 4 gives a y axis from 0 to
    // 5.
    const double top = most + 1;

    // The bars as one filled staircase over the baseline.
    auto* outline = new QLineSeries();
    auto* base = new QLineSeries();
    const double end = h.start + h.width * double(h.counts.size());
    outline->append(h.start, 0);
    // Each class adds three points after the first one. With a start of 1.0, a width of 0.5 and
    // counts {2,3}, the points are (1,0) (1,2) (1.5,2) (1.5,0) (1.5,3) (2,3) (2,0).
    for (size_t i = 0; i < h.counts.size(); ++i) {
        const double left = h.start + h.width * double(i);
        outline->append(left, h.counts[i]);
        outline->append(left + h.width, h.counts[i]);
        outline->append(left + h.width, 0);
    }
    base->append(h.start, 0);
    base->append(end, 0);
    auto* bars = new QAreaSeries(outline, base);
    // An area does not own its two lines: they go with it.
    outline->setParent(bars);
    base->setParent(bars);
    bars->setName(QStringLiteral("Effectifs"));
    bars->setBrush(QColor(0x9d, 0xb7, 0xe0));
    bars->setPen(QPen(QColor(0x1f, 0x3a, 0x93), 1));

    // The uncertainty of the mean belongs to the mean, not to the values: a
    // band about its line, under it.
    QAreaSeries* band = nullptr;
    if (marks.meanUncertainty > 0) {
        auto* upper = new QLineSeries();
        upper->append(marks.mean - marks.meanUncertainty, top);
        upper->append(marks.mean + marks.meanUncertainty, top);
        auto* lower = new QLineSeries();
        lower->append(marks.mean - marks.meanUncertainty, 0);
        lower->append(marks.mean + marks.meanUncertainty, 0);
        band = new QAreaSeries(upper, lower);
        upper->setParent(band);
        lower->setParent(band);
        band->setName(marks.meanUncertaintyName);
        band->setBrush(kBandColour);
        band->setPen(Qt::NoPen);
    }

    auto* meanLine = verticalLine(&chart, marks.mean, top, QPen(Qt::red, 2));
    meanLine->setName(QStringLiteral("Moyenne"));
    QPen dashed(Qt::red, 1, Qt::DashLine);
    QList<QLineSeries*> series = {meanLine};
    // `series` holds the mean line alone, or the mean line followed by the lower and upper dashed
    // lines. The legend code below depends on that order.
    if (marks.spread > 0) {
        auto* below = verticalLine(&chart, marks.mean - marks.spread, top, dashed);
        below->setName(marks.spreadName);
        auto* above = verticalLine(&chart, marks.mean + marks.spread, top, dashed);
        series << below << above;
    }

    auto* x = new QValueAxis(&chart);
    auto* y = new QValueAxis(&chart);
    // Half a class, or 1.2 times the spread or the uncertainty, whichever is largest. With a width
    // of 0.1, s = 0.2 and u = 0.05, the margin is 0.24 and the x range reaches mean ± 0.24 at
    // least.
    const double margin = std::max({h.width / 2, marks.spread * 1.2, marks.meanUncertainty * 1.2});
    x->setRange(std::min(h.start, marks.mean - margin), std::max(end, marks.mean + margin));
    x->setLabelFormat(labelFormat(h.width));
    x->setTickCount(5);
    x->setTitleText(marks.axisTitle);
    y->setRange(0, top);
    // While `top` is 7 or less, there is one tick per whole count (`top` 5 → 6 ticks). Above that
    // there are 5 ticks.
    y->setTickCount(int(top) + 1 <= 8 ? int(top) + 1 : 5);
    y->setLabelFormat(QStringLiteral("%.0f"));
    y->setTitleText(QStringLiteral("Effectif"));
    // The axes are added to the chart before any series attaches to them, which `attachAxis`
    // needs.
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    chart.addSeries(bars);
    bars->attachAxis(x);
    bars->attachAxis(y);
    if (band != nullptr) {
        chart.addSeries(band);
        band->attachAxis(x);
        band->attachAxis(y);
    }
    for (QLineSeries* line : series) {
        chart.addSeries(line);
        line->attachAxis(x);
        line->attachAxis(y);
    }
    // One legend entry for the two dashed lines.
    if (series.size() == 3) {
        // `series[2]` is the upper dashed line. It has no name, and its marker is hidden so that
        // only the lower line's marker, named after the spread, stays.
        for (QLegendMarker* marker : chart.legend()->markers(series[2]))
            marker->setVisible(false);
    }
    // With both marks the legend is full: the bars, read on the axis of the
    // counts, go without an entry.
    if (band != nullptr && series.size() == 3) {
        for (QLegendMarker* marker : chart.legend()->markers(bars))
            marker->setVisible(false);
    }
}

}  // namespace table
