// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/HandTimingWindow.h"

#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "pendulum/HandTiming.h"
#include "table/ColumnStatistics.h"
#include "table/HistogramChart.h"
#include "ui/Fonts.h"

namespace {

QStringList resultLines(const std::vector<double>& delays) {
    QStringList lines = {QStringLiteral("Appuis chronométrés\u00a0: %1").arg(delays.size())};
    if (const std::optional<table::Statistics> s = table::describe(delays)) {
        lines << QStringLiteral("Retard moyen (biais)\u00a0: %1")
                     .arg(pendulum::millisecondsText(s->mean))
              << QStringLiteral("Écart-type\u00a0: s = %1")
                     .arg(pendulum::millisecondsText(s->standardDeviation));
    }
    return lines;
}

}  // namespace

HandTimingWindow::HandTimingWindow(const HandTiming& timing, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("handTiming"));
    setWindowTitle(QStringLiteral("Mon chronométrage"));
    setFont(ui::windowFont());
    const std::vector<double> delays = timing.delaysMs();

    auto* intro = new QLabel(
        QStringLiteral("Vos appuis sur «\u00a0Marche\u00a0» et «\u00a0Arrêt\u00a0», comparés aux "
                       "instants où la sphère passe vraiment à la verticale (en retard\u00a0: +, "
                       "en avance\u00a0: −)."),
        this);
    intro->setWordWrap(true);

    delayList = new QListWidget(this);
    delayList->setObjectName(QStringLiteral("delays"));
    delayList->setAccessibleName(QStringLiteral("Mes retards"));
    delayList->setFixedWidth(150);
    int n = 0;
    for (const HandTiming::Delay& d : timing.delays())
        delayList->addItem(QStringLiteral("%1. %2\u00a0: %3")
                               .arg(++n)
                               .arg(d.stop ? QStringLiteral("Arrêt") : QStringLiteral("Marche"),
                                    pendulum::delayText(d.ms)));

    resultsLabel = new QLabel(resultLines(delays).join(u'\n'), this);
    resultsLabel->setObjectName(QStringLiteral("results"));
    resultsLabel->setFont(ui::sansFont(10));
    resultsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    resultsLabel->setAccessibleDescription(QStringLiteral("Résultats"));

    histogramView = table::newHistogramView(this, 360, 220);
    histogramView->setObjectName(QStringLiteral("histogram"));
    histogramView->setAccessibleName(QStringLiteral("Histogramme des retards"));
    if (const std::optional<table::Statistics> s = table::describe(delays))
        table::drawHistogram(*histogramView->chart(), delays, 1,
                             {s->mean, s->standardDeviation, QStringLiteral("Moyenne ± s"),
                              QStringLiteral("Retard (ms)")});

    meaningLabel = new QLabel(pendulum::periodMeaning(delays), this);
    meaningLabel->setObjectName(QStringLiteral("meaning"));
    meaningLabel->setWordWrap(true);
    meaningLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    closeButton = new QPushButton(QStringLiteral("Fermer"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setDefault(true);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* right = new QVBoxLayout;
    right->addWidget(resultsLabel);
    right->addWidget(histogramView);
    auto* middle = new QHBoxLayout;
    middle->addWidget(delayList);
    middle->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(middle);
    layout->addWidget(meaningLabel);
    layout->addLayout(buttons);
    intro->setFixedWidth(520);
    meaningLabel->setFixedWidth(520);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
