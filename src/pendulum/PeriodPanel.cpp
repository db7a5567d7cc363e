// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/PeriodPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include "pendulum/PeriodMeter.h"
#include "table/TableNote.h"
#include "table/ValueTable.h"
#include "ui/Place.h"

namespace {

QComboBox* columnChoice(QWidget* parent, const char* name, int left, int column,
                        const QString& accessibleName) {
    auto* box = ui::place(new QComboBox(parent), name, left, 30, 48, 22);
    for (int c = 0; c < ValueTable::kColumnCount; ++c)
        box->addItem(ValueTable::defaultTitle(c));
    box->setCurrentIndex(column);
    box->setAccessibleName(accessibleName);
    return box;
}

}  // namespace

PeriodPanel::PeriodPanel(const PeriodMeter& meter, ValueTable& table, ui::Platform& platform,
                         QWidget* parent)
    : QFrame(parent), meter_(meter), table_(table), platform_(platform) {
    setObjectName(QStringLiteral("Frameperiode"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    periodReading = ui::place(new QLabel(this), "Labelperiode", 6, 6, 170, 18);
    countReading = ui::place(new QLabel(this), "Labelnombre", 180, 6, 175, 18);
    ui::place(new QLabel(QStringLiteral("Longueur dans"), this), "Labellongueur", 6, 30, 82, 22);
    lengthColumnList =
        columnChoice(this, "Combolongueur", 88, 0, QStringLiteral("Colonne des longueurs"));
    ui::place(new QLabel(QStringLiteral("période dans"), this), "Labeldans", 142, 30, 72, 22);
    periodColumnList =
        columnChoice(this, "Comboperiode", 214, 1, QStringLiteral("Colonne des périodes"));
    noteButton =
        ui::place(new QPushButton(QStringLiteral("Noter"), this), "Noter", 276, 30, 78, 22);
    connect(noteButton, &QPushButton::clicked, this, &PeriodPanel::notePeriod);
    refresh();
}

void PeriodPanel::refresh() {
    const auto period = meter_.lastPeriod();
    const QString periodText =
        period ? QLocale().toString(*period, 'f', 3) + QStringLiteral(" s") : QStringLiteral("—");
    periodReading->setText(QStringLiteral("Période : ") + periodText);
    countReading->setText(QStringLiteral("Périodes comptées : %1").arg(meter_.periodCount()));
}

void PeriodPanel::notePeriod() {
    const QString title = QStringLiteral("Noter la période");
    const auto period = meter_.lastPeriod();
    if (!period) {
        platform_.message(this, ui::Icon::Information, title,
                          QStringLiteral("Aucune période n'a encore été mesurée : lâcher le "
                                         "pendule et attendre une oscillation complète."),
                          ui::Buttons::Ok);
        return;
    }
    switch (table::noteValues(table_, lengthColumnList->currentIndex(), meter_.lengthM(),
                              periodColumnList->currentIndex(), *period)) {
        case table::NoteResult::Written:
            // The columns computed from these (T², 4π²L/T²…) follow by themselves.
            break;
        case table::NoteResult::SameColumn:
            platform_.message(this, ui::Icon::Warning, title,
                              QStringLiteral("Choisir deux colonnes différentes pour la longueur "
                                             "et la période."),
                              ui::Buttons::Ok);
            break;
        case table::NoteResult::TableFull:
            platform_.message(this, ui::Icon::Warning, title,
                              QStringLiteral("Le tableau est plein : il n'a pas plus de 100 "
                                             "lignes."),
                              ui::Buttons::Ok);
            break;
    }
}
