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

    Resultats = new QLabel(lines_.mid(1).join(u'\n'), this);
    Resultats->setObjectName(QStringLiteral("Resultats"));
    Resultats->setFont(ui::arial(10));
    Resultats->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Resultats->setAccessibleName(QStringLiteral("Résultats"));
    Explication = new QLabel(table::kUncertaintyExplanation, this);
    Explication->setObjectName(QStringLiteral("Explication"));
    Explication->setWordWrap(true);
    Explication->setFixedWidth(340);

    ColonneMoyenne = new QComboBox(this);
    ColonneMoyenne->setObjectName(QStringLiteral("ColonneMoyenne"));
    ColonneMoyenne->setAccessibleName(QStringLiteral("Colonne de la moyenne"));
    for (int c = 0; c < ValueTable::kColumnCount; ++c)
        ColonneMoyenne->addItem(QStringLiteral("C%1").arg(c + 1));
    LigneMoyenne = new QSpinBox(this);
    LigneMoyenne->setObjectName(QStringLiteral("LigneMoyenne"));
    LigneMoyenne->setAccessibleName(QStringLiteral("Ligne de la moyenne"));
    LigneMoyenne->setRange(1, table.rowCount() - 1);
    const auto [row, cellColumn] = freeCell(table, column);
    ColonneMoyenne->setCurrentIndex(cellColumn);
    LigneMoyenne->setValue(row);

    Reporter = new QPushButton(QStringLiteral("Reporter la moyenne"), this);
    Reporter->setObjectName(QStringLiteral("Reporter"));
    Copier = new QPushButton(QStringLiteral("Copier"), this);
    Copier->setObjectName(QStringLiteral("Copier"));
    Fermer = new QPushButton(QStringLiteral("Fermer"), this);
    Fermer->setObjectName(QStringLiteral("Fermer"));
    Fermer->setDefault(true);

    auto* cell = new QHBoxLayout;
    cell->addWidget(Reporter);
    cell->addWidget(new QLabel(QStringLiteral("dans la colonne"), this));
    cell->addWidget(ColonneMoyenne);
    cell->addWidget(new QLabel(QStringLiteral("ligne"), this));
    cell->addWidget(LigneMoyenne);
    cell->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Copier);
    buttons->addWidget(Fermer);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Resultats);
    layout->addWidget(Explication);
    layout->addLayout(cell);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Copier, &QPushButton::clicked, this, &StatisticsWindow::Copier_Click);
    connect(Reporter, &QPushButton::clicked, this, &StatisticsWindow::Reporter_Click);
    connect(Fermer, &QPushButton::clicked, this, &QDialog::accept);
}

QString StatisticsWindow::text() const {
    return lines_.join(u'\n') + u'\n' + table::kUncertaintyExplanation + u'\n';
}

void StatisticsWindow::Copier_Click() {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text());
}

void StatisticsWindow::Reporter_Click() {
    const int column = ColonneMoyenne->currentIndex();
    const int row = LigneMoyenne->value();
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
