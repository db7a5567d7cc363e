// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/PeriodPanel.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <cmath>

#include "pendulum/PeriodMeter.h"
#include "table/AidColumns.h"
#include "table/ColumnChoiceWindow.h"
#include "table/TableNote.h"
#include "table/ValueTable.h"
#include "ui/Place.h"

namespace {

// The order matters: notePeriod and showColumns read places[0] as the length's column and
// places[1] as the period's, and report a missing column through kNoted[i] at the same index.
const std::vector<table::AidQuantity> kNoted = {table::AidQuantity::Length,
                                                table::AidQuantity::Period};

// The period as the meter has it, four significant figures: « 2,466 », « 0,8973 ».
QString periodText(double seconds) {
    // The decimals count leaves four significant figures: 2.466 has floor(log10) 0, so 3 decimals;
    // 0.8973 has -1, so 4; from 1000 on, 0. A rounded value of zero or less falls back to 3.
    const double rounded = table::periodFigures(seconds);
    const int decimals = rounded > 0 ? std::max(0, 3 - int(std::floor(std::log10(rounded)))) : 3;
    // A default QLocale takes the application's locale, which sets the decimal separator (the
    // comma in « 2,466 »).
    return QLocale().toString(rounded, 'f', decimals);
}

}  // namespace

PeriodPanel::PeriodPanel(const PeriodMeter& meter, ValueTable& table, table::AidColumns& columns,
                         ui::Platform& platform, QWidget* parent)
    : QFrame(parent), meter_(meter), table_(table), columns_(columns), platform_(platform) {
    setObjectName(QStringLiteral("periodPanel"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    periodReading = ui::place(new QLabel(this), "Labelperiode", 6, 6, 170, 18);
    countReading = ui::place(new QLabel(this), "Labelnombre", 180, 6, 175, 18);
    columnsReading = ui::place(new QLabel(this), "Labelcolonnes", 6, 30, 196, 22);
    noteButton = ui::place(new QPushButton(this), "Noter", 206, 30, 148, 22);
    connect(noteButton, &QPushButton::clicked, this, &PeriodPanel::notePeriod);
    // A title or a formula changed: the columns may be others.
    connect(&table_, &ValueTable::changed, this, &PeriodPanel::showColumns);
    // Both readings are filled here, so the labels and the button already have text before the
    // first tick or table change.
    refresh();
    showColumns();
}

void PeriodPanel::refresh() {
    const auto period = meter_.lastPeriod();
    // Before any full oscillation the meter has no period, and the reading shows a dash.
    const QString shown = period ? periodText(*period) + QStringLiteral(" s") : QStringLiteral("—");
    periodReading->setText(QStringLiteral("Période\u00a0: ") + shown);
    countReading->setText(QStringLiteral("Périodes comptées\u00a0: %1").arg(meter_.periodCount()));
}

void PeriodPanel::showColumns() {
    // The places come back in kNoted's order, length first, then period.
    const auto places = columns_.place(table_, kNoted);
    const auto where = [](const table::ColumnPlace& place) {
        // A column that cannot be settled shows as "?" rather than a guessed title.
        return place.unambiguous() ? ValueTable::defaultTitle(place.column) : QStringLiteral("?");
    };
    columnsReading->setText(
        QStringLiteral("L dans %1, T dans %2").arg(where(places[0]), where(places[1])));
    // The button names its column only when the period's column is unambiguous; otherwise it keeps
    // the plain "Noter…" label.
    noteButton->setText(places[1].unambiguous() ? QStringLiteral("Noter dans ") + where(places[1])
                                                : QStringLiteral("Noter…"));
}

void PeriodPanel::notePeriod() {
    const QString title = QStringLiteral("Noter la période");
    const auto period = meter_.lastPeriod();
    // This is checked before any column choice, so nothing is asked and the table is untouched
    // when there is no period.
    if (!period) {
        platform_.message(this, ui::Icon::Information, title,
                          QStringLiteral("Aucune période n'a encore été mesurée\u00a0: lâchez le "
                                         "pendule et attendez une oscillation complète."),
                          ui::Buttons::Ok);
        return;
    }
    const auto places = table::chooseColumns(platform_, this, title, columns_, table_, kNoted);
    // The label and button are refreshed whatever the choice gave, cancel included, because the
    // choice goes through columns_, which showColumns reads.
    showColumns();
    if (!places)
        return;
    // Every quantity needs a column before anything is written: the first one without room is
    // reported and the table is left unchanged.
    for (size_t i = 0; i < kNoted.size(); ++i) {
        if ((*places)[i].noRoom()) {
            platform_.message(
                this, ui::Icon::Warning, title,
                QStringLiteral("Le tableau n’a pas de colonne pour %1\u00a0: aucune colonne sans "
                               "formule ne porte ce nom, et aucune n’est vide. Videz une "
                               "colonne, ou donnez à une colonne sans formule le titre "
                               "«\u00a0%2\u00a0».")
                    .arg(table::quantityWords(kNoted[i]), table::quantityTitle(kNoted[i])),
                ui::Buttons::Ok);
            return;
        }
    }
    const int lengthColumn = (*places)[0].column;
    const int periodColumn = (*places)[1].column;
    // The batch lives to the end of the function, so it covers noteValues and both titleColumn
    // calls, and it is also left on the table-full return.
    ValueTable::UpdateBatch batch(table_);
    // The period is written through periodFigures, the same rounding the reading shows, beside the
    // meter's current length.
    if (table::noteValues(table_, lengthColumn, meter_.lengthM(), periodColumn,
                          table::periodFigures(*period)) == table::NoteResult::TableFull) {
        platform_.message(this, ui::Icon::Warning, title,
                          QStringLiteral("Le tableau est plein\u00a0: il ne peut pas contenir "
                                         "plus de 100 lignes."),
                          ui::Buttons::Ok);
        return;
    }
    // The columns computed from these (T², 4π²L/T²…) follow by themselves.
    table::titleColumn(table_, lengthColumn, table::AidQuantity::Length);
    table::titleColumn(table_, periodColumn, table::AidQuantity::Period);
}
