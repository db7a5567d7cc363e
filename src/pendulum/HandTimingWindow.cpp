// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/HandTimingWindow.h"

#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "pendulum/HandTiming.h"
#include "table/ColumnStatistics.h"
#include "table/HistogramChart.h"
#include "ui/Fonts.h"
#include "ui/Platform.h"

namespace {

// Shared by the window's title and the title of the clearing question.
QString windowTitleText() {
    return QStringLiteral("Mon chronométrage");
}

// The count, mean and spread of one kind of press; the mean of a single
// delay is that delay, a spread needs two.
QStringList statisticsCells(const std::vector<double>& delays) {
    // With no delays the count reads 0 and the mean and spread read as dashes. When describe gives
    // no statistics, the mean falls back to the single first delay and the spread to a dash: one
    // delay of 82 ms gives "1", "82,0 ms", "—".
    const QString none = QStringLiteral("—");
    if (delays.empty())
        return {QStringLiteral("0"), none, none};
    const std::optional<table::Statistics> s = table::describe(delays);
    return {QString::number(delays.size()),
            pendulum::millisecondsText(s ? s->mean : delays.front()),
            s ? pendulum::millisecondsText(s->standardDeviation) : none};
}

// The count of far presses is always shown, even at 0; the half-period line appears only when some
// stops were left out.
QString leftOutText(const HandTiming& timing) {
    QString text =
        QStringLiteral(
            "Appuis laissés de côté, loin de tout passage de la sphère à la verticale\u00a0: %1")
            .arg(timing.farPresses());
    if (timing.halfPeriodStops() > 0)
        text += QStringLiteral(
                    "\nArrêts laissés de côté, faits sur un passage dans l'autre sens (une "
                    "demi-période)\u00a0: %1")
                    .arg(timing.halfPeriodStops());
    return text;
}

// Three rows in the order showTimings fills them (starts, stops, all) by three columns. The table
// is read-only, has no selection or scroll bars, and its width of 360 matches the label and
// histogram stacked under it.
QTableWidget* newStatisticsTable(QWidget* parent) {
    auto* table = new QTableWidget(3, 3, parent);
    table->setHorizontalHeaderLabels(
        {QStringLiteral("Appuis"), QStringLiteral("Moyenne"), QStringLiteral("Écart-type s")});
    table->setVerticalHeaderLabels(
        {QStringLiteral("Marche"), QStringLiteral("Arrêt"), QStringLiteral("Ensemble")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setFixedWidth(360);
    return table;
}

}  // namespace

// Holds the timing by const reference: the window only reads it, and the HandTiming must outlive
// the window.
HandTimingWindow::HandTimingWindow(const HandTiming& timing, ui::Platform& platform,
                                   QWidget* parent)
    : QDialog(parent), timing_(timing), platform_(platform) {
    setObjectName(QStringLiteral("handTiming"));
    setWindowTitle(windowTitleText());
    setFont(ui::windowFont());

    auto* intro = new QLabel(
        QStringLiteral("Vos appuis sur «\u00a0Marche\u00a0» et «\u00a0Arrêt\u00a0» pendant la "
                       "leçon, comparés aux instants où la sphère passe vraiment à la verticale "
                       "(en retard\u00a0: +, en avance\u00a0: −)."),
        this);
    intro->setWordWrap(true);

    delayList = new QListWidget(this);
    delayList->setObjectName(QStringLiteral("delays"));
    delayList->setAccessibleName(QStringLiteral("Mes retards"));
    delayList->setFixedWidth(150);

    statisticsTable = newStatisticsTable(this);
    statisticsTable->setObjectName(QStringLiteral("statistics"));
    statisticsTable->setAccessibleName(QStringLiteral("Moyenne et écart-type de mes retards"));

    leftOutLabel = new QLabel(this);
    leftOutLabel->setObjectName(QStringLiteral("leftOut"));
    leftOutLabel->setWordWrap(true);
    leftOutLabel->setFixedWidth(360);

    histogramView = table::newHistogramView(this, 360, 220);
    histogramView->setObjectName(QStringLiteral("histogram"));
    histogramView->setAccessibleName(QStringLiteral("Histogramme des retards"));

    meaningLabel = new QLabel(this);
    meaningLabel->setObjectName(QStringLiteral("meaning"));
    meaningLabel->setWordWrap(true);
    // The explanation can be selected with the mouse.
    meaningLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    clearButton = new QPushButton(QStringLiteral("Effacer"), this);
    clearButton->setObjectName(QStringLiteral("clearButton"));
    clearButton->setToolTip(QStringLiteral("Vider la liste de vos appuis"));
    connect(clearButton, &QPushButton::clicked, this, &HandTimingWindow::askToClear);
    closeButton = new QPushButton(QStringLiteral("Fermer"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setDefault(true);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* right = new QVBoxLayout;
    right->addWidget(statisticsTable);
    right->addWidget(leftOutLabel);
    right->addWidget(histogramView);
    auto* middle = new QHBoxLayout;
    middle->addWidget(delayList);
    middle->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clearButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(middle);
    layout->addWidget(meaningLabel);
    layout->addLayout(buttons);
    intro->setFixedWidth(520);
    meaningLabel->setFixedWidth(520);
    // The dialog takes the layout's size hint, so its height follows the wrapped text of the
    // labels, while the fixed widths keep its width steady.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Filled once here; later changes appear only when showTimings is called again.
    showTimings();
}

void HandTimingWindow::showTimings() {
    // The list is rebuilt from scratch on each call, numbered from 1 in the order of the delays,
    // for example "3. Arrêt : +82 ms".
    delayList->clear();
    int n = 0;
    for (const HandTiming::Delay& d : timing_.delays())
        delayList->addItem(QStringLiteral("%1. %2\u00a0: %3")
                               .arg(++n)
                               .arg(d.stop ? QStringLiteral("Arrêt") : QStringLiteral("Marche"),
                                    pendulum::delayText(d.ms)));
    // Keeps the latest press in view.
    delayList->scrollToBottom();

    const std::vector<double> starts = timing_.delaysMs(HandTiming::Presses::Starts);
    const std::vector<double> stops = timing_.delaysMs(HandTiming::Presses::Stops);
    const std::vector<double> all = timing_.delaysMs();
    // Indexed by row so that starts, stops and all land under the vertical headers Marche, Arrêt
    // and Ensemble.
    const std::vector<double>* rows[] = {&starts, &stops, &all};
    for (int row = 0; row < 3; ++row) {
        const QStringList cells = statisticsCells(*rows[row]);
        for (int column = 0; column < 3; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            statisticsTable->setItem(row, column, item);
        }
    }
    leftOutLabel->setText(leftOutText(timing_));

    // The statistics of all delays together draw the histogram with its « Moyenne ± s » marking;
    // without them an empty data set leaves the chart blank.
    const std::optional<table::Statistics> s = table::describe(all);
    if (s)
        table::drawHistogram(*histogramView->chart(), all, 1,
                             {s->mean, s->standardDeviation, QStringLiteral("Moyenne ± s"),
                              QStringLiteral("Retard (ms)")});
    else
        table::drawHistogram(*histogramView->chart(), {}, 0, {});  // an empty chart
    // Only starts and stops are passed; with fewer than two of either, the sentence asks for more
    // presses.
    meaningLabel->setText(pendulum::periodMeaning(starts, stops));
    // Enabled whenever clear() would reset something: delays, presses still waiting, or a nonzero
    // count of left-out presses.
    clearButton->setEnabled(!all.empty() || timing_.waitingPresses() > 0 ||
                            timing_.farPresses() > 0 || timing_.halfPeriodStops() > 0);
}

void HandTimingWindow::askToClear() {
    // Only placed delays call for confirmation. With 0 delays but, say, 3 far presses, the request
    // is emitted at once.
    const size_t count = timing_.delays().size();
    // The delays are the lesson's measures: they go only when the pupil says so.
    if (count > 0) {
        const QString question =
            count == 1 ? QStringLiteral("Effacer votre appui chronométré\u202f?")
                       : QStringLiteral("Effacer vos %1 appuis chronométrés\u202f?").arg(count);
        // The default answer is No, so Enter does not erase; any answer other than Yes keeps the
        // delays.
        if (platform_.message(this, ui::Icon::Question, windowTitleText(), question,
                              ui::Buttons::YesNo, ui::Answer::No) != ui::Answer::Yes)
            return;
    }
    // The window does not touch timing_ itself; the emptied timings appear only once showTimings
    // runs again.
    emit clearRequested();
}
