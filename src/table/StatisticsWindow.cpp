// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/StatisticsWindow.h"

#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "table/CellNumber.h"
#include "table/ColumnName.h"
#include "table/HistogramChart.h"
#include "table/ValueTable.h"
#include "ui/Fonts.h"

namespace {

// The first empty data cell to the right of the column, else below its values.
std::pair<int, int> freeCell(const ValueTable& table, int column) {
    // A dialog that shows the statistics of one column from a precomputed `outcome_`. `refresh` is
    // the only writer of `text_`. It runs at construction and on every edit of the step field: it
    // rebuilds `text_` through `statisticsText`, fills both labels and redraws the histogram with
    // the uncertainty for the typed step. `text()` turns the same `text_` into what Copier puts on
    // the clipboard. `writeMean` writes the mean into the chosen cell, asking first if that cell
    // holds text, then closes the dialog. The free-cell search below looks first along row 1 to
    // the right of the column.
    for (int c = column + 1; c < ValueTable::kColumnCount; ++c) {
        if (table.cellText(1, c).isEmpty())
            return {1, c};
    }
    // Scans up from the last row for the column's last non-empty cell and proposes the row below
    // it, capped at the last row. With rows 1–10 and values in rows 1–6, this gives row 7. If row
    // 10 is filled, it gives row 10 itself, which is occupied.
    for (int r = table.rowCount() - 1; r >= 1; --r) {
        if (!table.cellText(r, column).isEmpty())
            return {std::min(r + 1, table.rowCount() - 1), column};
    }
    // Reached when the column has no text in any data row.
    return {1, column};
}

// A step as the pupil would type it: "0,01".
QString stepText(double step) {
    return formatCellNumber(step, table::kFreeFormat);
}

}  // namespace

StatisticsWindow::StatisticsWindow(ValueTable& table, int column,
                                   const table::ColumnStatistics& outcome, ui::Platform& platform,
                                   QWidget* parent)
    : QDialog(parent),
      table_(table),
      platform_(platform),
      outcome_(outcome),
      column_(column),
      title_(table.cellText(0, column)) {
    setObjectName(QStringLiteral("statistics"));
    setWindowTitle(QStringLiteral("Statistiques de C%1").arg(column + 1));
    setFont(ui::windowFont());

    resultsLabel = new QLabel(this);
    resultsLabel->setObjectName(QStringLiteral("results"));
    resultsLabel->setFont(ui::sansFont(10));
    resultsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A screen reader speaks the results themselves (the label's text is its
    // name); "Résultats" says what they are.
    resultsLabel->setAccessibleDescription(QStringLiteral("Résultats"));

    stepRow = new QWidget(this);
    stepRow->setObjectName(QStringLiteral("stepRow"));
    // Starts with the shown step, written as the free format writes it.
    stepEdit = new QLineEdit(stepText(outcome.sample.shownStep), stepRow);
    stepEdit->setObjectName(QStringLiteral("step"));
    stepEdit->setAccessibleName(QStringLiteral("Pas de l'instrument"));
    stepEdit->setMaximumWidth(80);
    // The field starts at the place of the values' last figure, which the
    // table's format may have set: the instrument's own step is the pupil's
    // to type.
    stepEdit->setToolTip(QStringLiteral(
        "Au départ, le rang du dernier chiffre affiché\u202f; tapez le pas de l'instrument "
        "(0,06\u00a0s pour dix périodes au chronomètre, 0,006\u00a0s pour T = C2/10)."));
    auto* stepLayout = new QHBoxLayout(stepRow);
    stepLayout->setContentsMargins(0, 0, 0, 0);
    stepLayout->addWidget(new QLabel(QStringLiteral("Pas de l'instrument\u00a0:"), stepRow));
    stepLayout->addWidget(stepEdit);
    const QString unit = table::quantityOfTitle(title_, column).unit;
    if (!unit.isEmpty())
        stepLayout->addWidget(new QLabel(unit, stepRow));
    stepLayout->addStretch();
    // The step row is shown only when the outcome's spread is below its resolution, which is when
    // the typed step changes the results.
    stepRow->setVisible(table::spreadBelowResolution(outcome));

    explanationLabel = new QLabel(this);
    explanationLabel->setObjectName(QStringLiteral("explanation"));
    explanationLabel->setWordWrap(true);
    explanationLabel->setFixedWidth(360);

    histogramView = table::newHistogramView(this, 360, 220);
    histogramView->setObjectName(QStringLiteral("histogram"));
    histogramView->setAccessibleName(QStringLiteral("Histogramme des valeurs"));
    chart_ = histogramView->chart();

    meanColumnBox = new QComboBox(this);
    meanColumnBox->setObjectName(QStringLiteral("meanColumn"));
    meanColumnBox->setAccessibleName(QStringLiteral("Colonne de la moyenne"));
    for (int c = 0; c < ValueTable::kColumnCount; ++c)
        meanColumnBox->addItem(table::columnName(table, c));
    meanRowBox = new QSpinBox(this);
    meanRowBox->setObjectName(QStringLiteral("meanLine"));
    meanRowBox->setAccessibleName(QStringLiteral("Ligne de la moyenne"));
    // Row 0 holds the titles, so only data rows can receive the mean.
    meanRowBox->setRange(1, table.rowCount() - 1);
    const auto [row, cellColumn] = freeCell(table, column);
    // The box gets one item per column, in order, so an item's index is the column number.
    meanColumnBox->setCurrentIndex(cellColumn);
    meanRowBox->setValue(row);

    writeMeanButton = new QPushButton(QStringLiteral("Reporter la moyenne"), this);
    writeMeanButton->setObjectName(QStringLiteral("writeToTableButton"));
    copyButton = new QPushButton(QStringLiteral("Copier"), this);
    copyButton->setObjectName(QStringLiteral("copyButton"));
    copyButton->setToolTip(
        QStringLiteral("Copier les résultats et les valeurs non arrondies dans le presse-papiers"));
    closeButton = new QPushButton(QStringLiteral("Fermer"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setDefault(true);

    auto* cell = new QHBoxLayout;
    cell->addWidget(writeMeanButton);
    cell->addWidget(new QLabel(QStringLiteral("dans la colonne"), this));
    cell->addWidget(meanColumnBox);
    cell->addWidget(new QLabel(QStringLiteral("ligne"), this));
    cell->addWidget(meanRowBox);
    cell->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copyButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(resultsLabel);
    layout->addWidget(stepRow);
    layout->addWidget(explanationLabel);
    layout->addWidget(histogramView);
    layout->addLayout(cell);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(copyButton, &QPushButton::clicked, this, &StatisticsWindow::copyStatistics);
    connect(writeMeanButton, &QPushButton::clicked, this, &StatisticsWindow::writeMean);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(stepEdit, &QLineEdit::textChanged, this, &StatisticsWindow::refresh);
    refresh();
}

double StatisticsWindow::step() const {
    const std::optional<float> typed = parseCellNumber(stepEdit->text());
    // Text that does not parse, or parses to zero or a negative number, gives 0, which
    // `drawHistogram` treats as no typed step.
    return typed && *typed > 0 ? double(*typed) : 0;
}

void StatisticsWindow::refresh() {
    text_ = table::statisticsText(outcome_, column_, title_, table_.numberFormat(column_), step());
    // The label leaves out the first line of `text_`, while `text()` keeps every line.
    resultsLabel->setText(text_.lines.mid(1).join(u'\n'));
    explanationLabel->setText(text_.explanation);
    drawHistogram(table::resultUncertainty(outcome_, step()));
}

void StatisticsWindow::drawHistogram(double uncertainty) {
    if (!outcome_.statistics) {
        // Without statistics, this call only clears the chart, because no values means no classes.
        table::drawHistogram(*chart_, {}, 0, {});  // an empty chart
        return;
    }
    // The typed step sets the class width only when the spread is below resolution and the step is
    // positive. Otherwise the classes are as wide as the shown step.
    const double classStep =
        table::spreadBelowResolution(outcome_) && step() > 0 ? step() : outcome_.sample.shownStep;
    // The values spread by s about the mean; the mean itself is known to u.
    table::drawHistogram(
        *chart_, outcome_.sample.values, classStep,
        {outcome_.statistics->mean, outcome_.statistics->standardDeviation,
         QStringLiteral("Moyenne ± s"),
         title_.isEmpty() ? QStringLiteral("C%1").arg(column_ + 1) : title_, uncertainty});
}

QString StatisticsWindow::text() const {
    return text_.lines.join(u'\n') + u'\n' + text_.explanation + u'\n' + text_.unrounded + u'\n';
}

void StatisticsWindow::copyStatistics() {
    // When there is no clipboard, nothing is copied.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text());
}

void StatisticsWindow::writeMean() {
    const int column = meanColumnBox->currentIndex();
    const int row = meanRowBox->value();
    const QString held = table_.cellText(row, column);
    // The question is asked only for a non-empty cell. Any answer other than OK leaves the cell
    // alone and keeps the window open.
    if (!held.isEmpty() &&
        platform_.message(this, ui::Icon::Question, QStringLiteral("Reporter la moyenne"),
                          QStringLiteral("La case de la colonne C%1, ligne %2, contient déjà "
                                         "%3. La remplacer par la moyenne\u202f?")
                              .arg(column + 1)
                              .arg(row)
                              .arg(held),
                          ui::Buttons::OkCancel, ui::Answer::Cancel) != ui::Answer::Ok)
        return;
    // Without statistics, 0 is written.
    const double mean = outcome_.statistics ? outcome_.statistics->mean : 0;
    // The mean is narrowed to `float` before it goes to `formatCellNumber`. The cell is written in
    // the target column's number format, not the source column's.
    table_.setCellText(row, column, formatCellNumber(float(mean), table_.numberFormat(column)));
    accept();
}
