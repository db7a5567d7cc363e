// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/StatisticsWindow.h"

#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "table/CellNumber.h"
#include "table/ValueTable.h"
#include "ui/Fonts.h"

namespace {

// The first empty data cell to the right of the column, else below its values.
std::pair<int, int> freeCell(const ValueTable& table, int column) {
    for (int c = column + 1; c < ValueTable::kColumnCount; ++c) {
        if (table.cellText(1, c).isEmpty())
            return {1, c};
    }
    for (int r = table.rowCount() - 1; r >= 1; --r) {
        if (!table.cellText(r, column).isEmpty())
            return {std::min(r + 1, table.rowCount() - 1), column};
    }
    return {1, column};
}

}  // namespace

StatisticsWindow::StatisticsWindow(ValueTable& table, int column,
                                   const table::ColumnStatistics& outcome, ui::Platform& platform,
                                   QWidget* parent)
    : QDialog(parent),
      table_(table),
      platform_(platform),
      lines_(table::statisticsLines(outcome, column, table.numberFormat())),
      mean_(outcome.statistics ? outcome.statistics->mean : 0) {
    setObjectName(QStringLiteral("Statistiques"));
    setWindowTitle(QStringLiteral("Statistiques de C%1").arg(column + 1));
    setFont(ui::windowFont());

    resultsLabel = new QLabel(lines_.mid(1).join(u'\n'), this);
    resultsLabel->setObjectName(QStringLiteral("Resultats"));
    resultsLabel->setFont(ui::arial(10));
    resultsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A screen reader speaks the results themselves (the label's text is its
    // name); "Résultats" says what they are.
    resultsLabel->setAccessibleDescription(QStringLiteral("Résultats"));
    explanationLabel = new QLabel(table::kUncertaintyExplanation, this);
    explanationLabel->setObjectName(QStringLiteral("Explication"));
    explanationLabel->setWordWrap(true);
    explanationLabel->setFixedWidth(340);

    meanColumnBox = new QComboBox(this);
    meanColumnBox->setObjectName(QStringLiteral("ColonneMoyenne"));
    meanColumnBox->setAccessibleName(QStringLiteral("Colonne de la moyenne"));
    for (int c = 0; c < ValueTable::kColumnCount; ++c)
        meanColumnBox->addItem(QStringLiteral("C%1").arg(c + 1));
    meanRowBox = new QSpinBox(this);
    meanRowBox->setObjectName(QStringLiteral("LigneMoyenne"));
    meanRowBox->setAccessibleName(QStringLiteral("Ligne de la moyenne"));
    meanRowBox->setRange(1, table.rowCount() - 1);
    const auto [row, cellColumn] = freeCell(table, column);
    meanColumnBox->setCurrentIndex(cellColumn);
    meanRowBox->setValue(row);

    writeMeanButton = new QPushButton(QStringLiteral("Reporter la moyenne"), this);
    writeMeanButton->setObjectName(QStringLiteral("Reporter"));
    copyButton = new QPushButton(QStringLiteral("Copier"), this);
    copyButton->setObjectName(QStringLiteral("Copier"));
    closeButton = new QPushButton(QStringLiteral("Fermer"), this);
    closeButton->setObjectName(QStringLiteral("Fermer"));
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
    layout->addWidget(explanationLabel);
    layout->addLayout(cell);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(copyButton, &QPushButton::clicked, this, &StatisticsWindow::copyStatistics);
    connect(writeMeanButton, &QPushButton::clicked, this, &StatisticsWindow::writeMean);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

QString StatisticsWindow::text() const {
    return lines_.join(u'\n') + u'\n' + table::kUncertaintyExplanation + u'\n';
}

void StatisticsWindow::copyStatistics() {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text());
}

void StatisticsWindow::writeMean() {
    const int column = meanColumnBox->currentIndex();
    const int row = meanRowBox->value();
    const QString held = table_.cellText(row, column);
    if (!held.isEmpty() &&
        platform_.message(this, ui::Icon::Question, QStringLiteral("Reporter la moyenne"),
                          QStringLiteral("La case de la colonne C%1, ligne %2, contient déjà "
                                         "%3. La remplacer par la moyenne\u202f?")
                              .arg(column + 1)
                              .arg(row)
                              .arg(held),
                          ui::Buttons::OkCancel) != ui::Answer::Ok)
        return;
    table_.setCellText(row, column, formatCellNumber(float(mean_), table_.numberFormat()));
    accept();
}
