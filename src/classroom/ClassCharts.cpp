// SPDX-License-Identifier: GPL-3.0-or-later
#include "classroom/ClassCharts.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

#include "files/PdfFile.h"
#include "table/HistogramChart.h"
#include "ui/Fonts.h"

namespace classroom {

namespace {

// removeAllSeries deletes the series, while removeAxis only releases the axis, which is therefore
// deleted here.
void clear(QChart& chart) {
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
}

struct Bounds {
    double low = 0;
    double high = 1;
};

// The range of values with a margin of a tenth on each side.
Bounds withMargin(double low, double high) {
    // Example: 2 to 3 gives 1.9 to 3.1. Equal values 2 and 2 take a span of max(0.001, 0.2) = 0.2,
    // giving 1.98 to 2.02; equal zeros take 0.001.
    const double span = high > low ? high - low : std::max(1e-3, std::abs(high) * 0.1);
    return {low - span / 10, high + span / 10};
}

// The series joins the chart before its axes are attached; the axes must already be on the chart.
void attach(QChart& chart, QAbstractSeries* series, QValueAxis* x, QValueAxis* y) {
    chart.addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

}  // namespace

// Without values or statistics the histogram is drawn with no values and no mean band.
void drawClassHistogram(QChart& chart, const std::optional<ClassValues>& values) {
    if (!values || !values->statistics) {
        table::drawHistogram(chart, {}, 0, {});
        return;
    }
    const table::Statistics& s = *values->statistics;
    table::drawHistogram(chart, values->values, 0,
                         {s.mean, s.standardUncertainty, QStringLiteral("Moyenne ± u"),
                          QStringLiteral("%1 (%2)").arg(values->symbol, values->unit)});
}

QChartView* newPooledView(QWidget* parent, int width, int height) {
    // The same look as the histogram beside it.
    return table::newHistogramView(parent, width, height);
}

// The chart is cleared first, so an empty pool leaves it with no series, which the PDF pages then
// skip.
void drawPooled(QChart& chart, const std::optional<PooledPoints>& pooled) {
    clear(chart);
    if (!pooled || pooled->points.empty())
        return;
    auto* points = new QScatterSeries();
    points->setName(QStringLiteral("Mesures des postes"));
    points->setMarkerSize(6);
    points->setColor(QColor(0x9d, 0xb7, 0xe0));
    points->setBorderColor(QColor(0x1f, 0x3a, 0x93));
    // The ranges start from the first point, which exists since the empty case returned above;
    // only the bench points set the axes' ranges.
    double lowX = pooled->points.front().x(), highX = lowX;
    double lowT = pooled->points.front().y(), highT = lowT;
    for (const QPointF& p : pooled->points) {
        points->append(p);
        lowX = std::min(lowX, p.x()), highX = std::max(highX, p.x());
        lowT = std::min(lowT, p.y()), highT = std::max(highT, p.y());
    }
    auto* means = new QLineSeries();
    means->setName(QStringLiteral("Moyenne de la classe ± u"));
    means->setPen(QPen(Qt::red, 2));
    means->setPointsVisible(true);
    std::vector<QLineSeries*> bars;
    // A group without statistics adds neither a mean nor a bar. Each bar is a two-point vertical
    // line from mean − u to mean + u at the group's x.
    for (const PooledGroup& g : pooled->groups) {
        if (!g.statistics)
            continue;
        means->append(g.x, g.statistics->mean);
        auto* bar = new QLineSeries();
        bar->setPen(QPen(Qt::red, 2));
        bar->append(g.x, g.statistics->mean - g.statistics->standardUncertainty);
        bar->append(g.x, g.statistics->mean + g.statistics->standardUncertainty);
        bars.push_back(bar);
    }
    const Bounds bx = withMargin(lowX, highX);
    const Bounds by = withMargin(lowT, highT);
    auto* x = new QValueAxis(&chart);
    auto* y = new QValueAxis(&chart);
    x->setRange(bx.low, bx.high);
    // applyNiceNumbers may widen the range so the ticks fall on round values.
    x->applyNiceNumbers();
    x->setTitleText(abscissaTitle(pooled->kind));
    x->setLabelFormat(QStringLiteral("%.1f"));
    y->setRange(by.low, by.high);
    y->applyNiceNumbers();
    y->setTitleText(QStringLiteral("T (s)"));
    y->setLabelFormat(QStringLiteral("%.3f"));
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    attach(chart, points, x, y);
    attach(chart, means, x, y);
    for (QLineSeries* bar : bars) {
        attach(chart, bar, x, y);
        // The bars' legend markers are hidden, so the legend names only the points and the means.
        for (QLegendMarker* marker : chart.legend()->markers(bar))
            marker->setVisible(false);
    }
}

namespace {

// Paints the pages of the results on a paged device, in its own pixels.
class ResultsPages {
  public:
    // The page is measured in device pixels at the writer's resolution; scale_ turns 96-per-inch
    // screen pixels into them: at 150 dpi it is 1.5625, so a 400 px wide chart is printed 625
    // pixels wide.
    ResultsPages(QPdfWriter& writer, QPainter& painter) : writer_(writer), painter_(painter) {
        const QRect page = writer.pageLayout().paintRectPixels(writer.resolution());
        width_ = page.width();
        height_ = page.height();
        scale_ = writer.resolution() / 96.0;
        painter_.setFont(ui::sansFont(8));
        line_ = painter_.fontMetrics().lineSpacing();
    }

    // A heading, kept on one page with the `lines` lines and the chart that follow it.
    void heading(const QString& text, int lines = 1, const QChartView* chart = nullptr) {
        QFont bold = ui::sansFont(11);
        bold.setBold(true);
        painter_.save();
        painter_.setFont(bold);
        const int height = painter_.fontMetrics().lineSpacing();
        // Room is asked for twice the heading's height (half a line above it, its own line, spare)
        // plus the following lines and chart, so a heading is never left alone at the foot of a
        // page.
        room(height * 2 + lines * line_ + (chart ? chartHeight(*chart) : 0));
        y_ += height / 2;
        painter_.drawText(QRect(0, y_, width_, height), Qt::AlignLeft, text);
        y_ += height;
        painter_.restore();
    }

    void text(const QString& line) {
        room(line_);
        painter_.drawText(QRect(0, y_, width_, line_), Qt::AlignLeft, line);
        y_ += line_;
    }

    // One row of the table, its cells in columns of the given shares of the width.
    void row(const QStringList& cells, const std::vector<double>& shares, bool bold) {
        room(line_);
        painter_.save();
        QFont font = painter_.font();
        font.setBold(bold);
        painter_.setFont(font);
        int x = 0;
        // The loop stops at whichever of cells and shares ends first; each cell is elided to its
        // width less a third of a line, which keeps a gap between columns.
        for (int i = 0; i < cells.size() && size_t(i) < shares.size(); ++i) {
            const int w = int(width_ * shares[size_t(i)]);
            const QString shown =
                painter_.fontMetrics().elidedText(cells[i], Qt::ElideRight, w - line_ / 3);
            painter_.drawText(QRect(x, y_, w, line_), Qt::AlignLeft | Qt::AlignVCenter, shown);
            x += w;
        }
        painter_.restore();
        y_ += line_;
        // The rule below each row is drawn after y_ moves down, at the top edge of the next line.
        painter_.drawLine(0, y_, width_, y_);
    }

    // The chart as the screen shows it, at its size on the screen.
    void chart(QChartView& view) {
        // A chart with no series is skipped without taking room, as chartHeight gives it 0.
        if (view.chart()->series().isEmpty())
            return;
        const int h = chartHeight(view);
        room(h);
        const int w = int(view.width() * scale_);
        // The whole scene is rendered into a rectangle scaled from the view's size on screen.
        view.scene()->render(&painter_, QRectF(0, y_, w, h), view.sceneRect());
        y_ += h + line_;
    }

  private:
    int chartHeight(const QChartView& view) const {
        return view.chart()->series().isEmpty() ? 0 : int(view.height() * scale_) + line_;
    }
    // A new page is started only when the block does not fit and the page already has something on
    // it; a block taller than a page is drawn from the top of the current one.
    void room(int height) {
        if (y_ + height > height_ && y_ > 0) {
            writer_.newPage();
            y_ = 0;
        }
    }

    QPdfWriter& writer_;
    QPainter& painter_;
    int width_ = 0;
    int height_ = 0;
    int line_ = 0;
    int y_ = 0;
    double scale_ = 1;  // page pixels per screen pixel
};

// Shares of the page's width for the columns of the results table.
const std::vector<double> kColumnShares = {0.15, 0.15, 0.07, 0.04, 0.04, 0.17, 0.07, 0.09, 0.22};

}  // namespace

// Writes the title, folder, date and table rows, then the statistics section only when classValues
// gives values and the pooled section only when pooledPoints gives points. The charts are printed
// as their views currently show them. False when the painter cannot begin on the writer.
bool writeResultsPdf(const QString& path, const QString& folder, const std::vector<BenchRow>& rows,
                     QChartView& histogram, QChartView& pooled) {
    const QString title = QStringLiteral("Résultats de la classe");
    return writePdfFile(path, title, [&](QPdfWriter& writer) {
        // Resolution and layout are set before painter.begin so the first page already has them.
        writer.setResolution(150);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                         QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        ResultsPages pages(writer, painter);
        pages.heading(title);
        pages.text(QStringLiteral("Dossier\u00a0: ") + folder);
        // A French locale gives French month names whatever the system's locale.
        pages.text(QLocale(QLocale::French, QLocale::France)
                       .toString(QDateTime::currentDateTime(),
                                 QStringLiteral("'Le' d MMMM yyyy 'à' HH' h 'mm")));
        pages.row(tableTitles(), kColumnShares, true);
        for (const BenchRow& row : rows)
            pages.row(tableCells(row), kColumnShares, false);
        if (const std::optional<ClassValues> values = classValues(rows)) {
            const QStringList lines = statisticsLines(*values);
            pages.heading(QStringLiteral("Statistiques de la classe"), int(lines.size()),
                          &histogram);
            for (const QString& line : lines)
                pages.text(line);
            pages.chart(histogram);
        }
        if (const std::optional<PooledPoints> points = pooledPoints(rows)) {
            const QStringList lines = pooledLines(*points);
            pages.heading(QStringLiteral("Points de la classe\u00a0: ") + kindText(points->kind),
                          int(lines.size()), &pooled);
            for (const QString& line : lines)
                pages.text(line);
            pages.chart(pooled);
        }
        return painter.end();
    });
}

}  // namespace classroom
