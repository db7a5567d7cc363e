// SPDX-License-Identifier: GPL-3.0-or-later
#include "laboratory/SeriesPanel.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

#include "lesson/Lesson.h"
#include "table/ColumnChoiceWindow.h"
#include "table/ColumnName.h"
#include "table/ValueTable.h"
#include "ui/Platform.h"

namespace {

// The group's title, also the title of every question and warning the panel shows and of the
// column choice window it opens.
const QString kTitle = QStringLiteral("Séries automatiques");
const QString kRecordText = QStringLiteral("Enregistrer θ(t)");
const QString kEnergiesText = QStringLiteral("Énergies en fonction du temps");
const QString kLengthsText = QStringLiteral("Série de longueurs");
const QString kStopText = QStringLiteral("Arrêter");
// The order of each list is the order of the columns handed on: recordingPlan and recordClicked
// read index 0 as time, 1 as angle and 2 as angular velocity.
const std::vector<table::AidQuantity> kRecorded = {
    table::AidQuantity::Time, table::AidQuantity::Angle, table::AidQuantity::AngularVelocity};
// Indices 0 to 3 become the time, kinetic, potential and mechanical columns of the energy plan in
// energiesClicked.
const std::vector<table::AidQuantity> kEnergies = {
    table::AidQuantity::Time, table::AidQuantity::KineticEnergy,
    table::AidQuantity::PotentialEnergy, table::AidQuantity::MechanicalEnergy};
// Index 0 is the length column and 1 the period column; lengthsClicked leaves index 0 out of the
// columns it checks for values.
const std::vector<table::AidQuantity> kLengthSeries = {table::AidQuantity::Length,
                                                       table::AidQuantity::Period};

// « C1, C3 », with « ? » for a column the pupil will be asked about.
QString columnNames(const std::vector<table::ColumnPlace>& places) {
    // One name per place, in the order of the quantities, so each label lists its columns in the
    // order of the quantities written before it.
    QStringList names;
    for (const table::ColumnPlace& place : places)
        names << (place.unambiguous() ? ValueTable::defaultTitle(place.column)
                                      : QStringLiteral("?"));
    return names.join(QStringLiteral(", "));
}

// The box takes 0.01 m to 3.80 m in steps of 0.1 m; whether a length fits the mast in use is
// judged later by checkLengths, so a value the box accepts can still be refused.
QDoubleSpinBox* metres(QWidget* parent, const char* name, double value, const QString& accessible) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(accessible);
    box->setDecimals(2);
    box->setRange(0.01, 3.8);
    box->setSingleStep(0.1);
    box->setValue(value);
    box->setSuffix(QStringLiteral("\u00a0m"));
    return box;
}

// Rounds to the nearest centimetre: 0.29 m times 100 gives 28.999… in binary, which a plain int
// conversion would make 28 and lround makes 29.
int centimetres(const QDoubleSpinBox* box) {
    return int(std::lround(box->value() * 100));
}

}  // namespace

// The three series objects are children of the panel, so they live as long as it does, and they
// work on the same lesson.
SeriesPanel::SeriesPanel(Lesson& lesson, ui::Platform& platform, QWidget* parent)
    : QGroupBox(kTitle, parent),
      lesson_(lesson),
      platform_(platform),
      recording_(new lesson::AngleRecording(lesson, this)),
      energies_(new lesson::EnergyRecording(lesson, this)),
      lengths_(new lesson::LengthSeries(lesson, this)) {
    setObjectName(QStringLiteral("series"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setVerticalSpacing(3);

    interval_ = new QDoubleSpinBox(this);
    interval_->setObjectName(QStringLiteral("interval"));
    interval_->setAccessibleName(QStringLiteral("Intervalle d’enregistrement"));
    interval_->setDecimals(2);
    // The same limits bound intervalProblem, so any value the box allows passes that check.
    interval_->setRange(lesson::kMinIntervalS, lesson::kMaxIntervalS);
    interval_->setSingleStep(0.02);
    interval_->setValue(0.1);
    interval_->setSuffix(QStringLiteral("\u00a0s"));
    recordColumns_ = new QLabel(this);
    recordColumns_->setObjectName(QStringLiteral("thetaColumns"));
    record_ = new QPushButton(kRecordText, this);
    record_->setObjectName(QStringLiteral("recordTheta"));
    record_->setAutoDefault(false);

    energyColumns_ = new QLabel(this);
    energyColumns_->setObjectName(QStringLiteral("energyColumns"));
    energiesButton_ = new QPushButton(kEnergiesText, this);
    energiesButton_->setObjectName(QStringLiteral("recordEnergies"));
    energiesButton_->setAutoDefault(false);

    // Both recordings take a sample at the interval chosen on the first line.
    grid->addWidget(new QLabel(QStringLiteral("Toutes les"), this), 0, 0);
    grid->addWidget(interval_, 0, 1);
    grid->addWidget(record_, 0, 2, 1, 2);
    grid->addWidget(recordColumns_, 1, 0, 1, 4);
    grid->addWidget(energiesButton_, 2, 1, 1, 3);
    grid->addWidget(energyColumns_, 3, 0, 1, 4);

    from_ = metres(this, "lengthFrom", 0.2, QStringLiteral("Première longueur"));
    to_ = metres(this, "lengthTo", 1.8, QStringLiteral("Dernière longueur"));
    step_ = metres(this, "lengthStep", 0.2, QStringLiteral("Pas des longueurs"));
    angle_ = new QSpinBox(this);
    angle_->setObjectName(QStringLiteral("seriesAngle"));
    angle_->setAccessibleName(QStringLiteral("Angle de lâcher de la série"));
    // The range lets 0° through, which checkLengths refuses before a length series starts.
    angle_->setRange(-90, 90);
    angle_->setValue(5);
    angle_->setSuffix(QStringLiteral("°"));
    lengthColumns_ = new QLabel(this);
    lengthColumns_->setObjectName(QStringLiteral("lengthColumns"));
    lengthsButton_ = new QPushButton(kLengthsText, this);
    lengthsButton_->setObjectName(QStringLiteral("lengthSeries"));
    lengthsButton_->setAutoDefault(false);

    grid->addWidget(new QLabel(QStringLiteral("L de"), this), 4, 0);
    grid->addWidget(from_, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("à"), this), 4, 2, Qt::AlignRight);
    grid->addWidget(to_, 4, 3);
    grid->addWidget(new QLabel(QStringLiteral("par pas de"), this), 5, 0);
    grid->addWidget(step_, 5, 1);
    grid->addWidget(new QLabel(QStringLiteral("lâcher à"), this), 5, 2, Qt::AlignRight);
    grid->addWidget(angle_, 5, 3);
    grid->addWidget(lengthColumns_, 6, 0, 1, 3);
    grid->addWidget(lengthsButton_, 6, 3);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setAccessibleName(QStringLiteral("Progression de la série"));
    // A range of 0 to 1 until refresh sets the real one from the series shown.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    progressText_ = new QLabel(this);
    progressText_->setObjectName(QStringLiteral("progressText"));
    grid->addWidget(progress_, 7, 0, 1, 2);
    grid->addWidget(progressText_, 7, 2, 1, 2);
    // No progress to show before a first series: an empty bar looks like a field.
    progress_->hide();
    progressText_->hide();
    // Each button as wide as its longer caption: the panel does not move when
    // it becomes « Arrêter ».
    for (QPushButton* b : {record_, energiesButton_, lengthsButton_}) {
        // Each button's size hint is measured with the stop caption and then with its own, and its
        // own caption is put back before the wider of the two is kept.
        const QString caption = b->text();
        b->setText(kStopText);
        const int stopWidth = b->sizeHint().width();
        b->setText(caption);
        b->setMinimumWidth(std::max(stopWidth, b->sizeHint().width()));
    }

    // Every progress or end of any series goes through refresh, which redraws all three captions
    // and the bar together.
    connect(record_, &QPushButton::clicked, this, &SeriesPanel::recordClicked);
    connect(lengthsButton_, &QPushButton::clicked, this, &SeriesPanel::lengthsClicked);
    connect(recording_, &lesson::AngleRecording::progressed, this, &SeriesPanel::refresh);
    connect(recording_, &lesson::AngleRecording::finished, this, &SeriesPanel::refresh);
    connect(energiesButton_, &QPushButton::clicked, this, &SeriesPanel::energiesClicked);
    connect(energies_, &lesson::EnergyRecording::progressed, this, &SeriesPanel::refresh);
    connect(energies_, &lesson::EnergyRecording::finished, this, &SeriesPanel::refresh);
    connect(lengths_, &lesson::LengthSeries::progressed, this, &SeriesPanel::refresh);
    connect(lengths_, &lesson::LengthSeries::finished, this, &SeriesPanel::refresh);
    // A change of titles in the table can move the columns a series would use, so the labels are
    // worked out again on each change.
    connect(&lesson_.table(), &ValueTable::changed, this, &SeriesPanel::showColumns);
    connect(&lesson_, &Lesson::exerciseChanged, this, &SeriesPanel::showAids);
    // Run once here so the labels and the buttons' state match the lesson before any signal
    // arrives.
    showColumns();
    showAids();
}

void SeriesPanel::showAids() {
    const bool allowed = lesson_.exercise().aids.series;
    // Turning the aid off stops whatever runs; stop does nothing for a series not running. An
    // empty tip when allowed clears one left by an exercise that had the aid off.
    if (!allowed) {
        recording_->stop();
        energies_->stop();
        lengths_->stop();
    }
    const QString tip = allowed ? QString() : QString::fromUtf16(kAidTurnedOffTip);
    for (QPushButton* button : {record_, energiesButton_, lengthsButton_}) {
        button->setEnabled(allowed);
        button->setStatusTip(tip);
        button->setToolTip(tip);
    }
}

// Places the columns without asking; an ambiguous place shows « ? » and is asked about only when a
// button is pressed.
void SeriesPanel::showColumns() {
    const ValueTable& table = lesson_.table();
    recordColumns_->setText(QStringLiteral("t, θ, ω dans ") +
                            columnNames(lesson_.aidColumns().place(table, kRecorded)));
    energyColumns_->setText(QStringLiteral("t, Ec, Epp, Em dans ") +
                            columnNames(lesson_.aidColumns().place(table, kEnergies)));
    lengthColumns_->setText(QStringLiteral("L, T dans ") +
                            columnNames(lesson_.aidColumns().place(table, kLengthSeries)));
}

// Reads the columns the table's titles give now, in the order of kRecorded, with the interval from
// the spin box; nothing is asked of the pupil.
lesson::RecordingPlan SeriesPanel::recordingPlan() const {
    const auto places = lesson_.aidColumns().place(lesson_.table(), kRecorded);
    return {interval_->value(), places[0].column, places[1].column, places[2].column};
}

// Lengths go out in whole centimetres (0.20 m to 1.80 m by 0.20 m gives 20, 180 and 20) and the
// angle as the spin box's whole degrees.
lesson::LengthPlan SeriesPanel::lengthPlan() const {
    const auto places = lesson_.aidColumns().place(lesson_.table(), kLengthSeries);
    return {centimetres(from_),      centimetres(to_), centimetres(step_),
            double(angle_->value()), places[0].column, places[1].column};
}

std::optional<std::vector<int>> SeriesPanel::columnsFor(
    const std::vector<table::AidQuantity>& quantities) {
    // chooseColumns may ask the pupil where a column is ambiguous; a cancelled choice ends here
    // with nothing.
    ValueTable& table = lesson_.table();
    auto places =
        table::chooseColumns(platform_, this, kTitle, lesson_.aidColumns(), table, quantities);
    if (!places)
        return std::nullopt;
    // Only the first quantity with no room leads to a question: on yes the table is reset and
    // every quantity is placed again without asking, so one answer covers them all. The default
    // answer is no.
    for (size_t i = 0; i < quantities.size(); ++i) {
        if (!(*places)[i].noRoom())
            continue;
        if (platform_.message(this, ui::Icon::Question, kTitle,
                              QStringLiteral("Le tableau n’a pas de colonne libre pour %1. "
                                             "Remplacer tout le tableau (titres, formules et "
                                             "lignes)\u00a0?")
                                  .arg(table::quantityWords(quantities[i])),
                              ui::Buttons::YesNo, ui::Answer::No) != ui::Answer::Yes)
            return std::nullopt;
        table.resetTable();
        places = lesson_.aidColumns().place(table, quantities);
        break;
    }
    // One column per place, in the order of the quantities, which is the order the callers index
    // them by.
    std::vector<int> columns;
    for (const table::ColumnPlace& place : *places)
        columns.push_back(place.column);
    return columns;
}

bool SeriesPanel::mayWrite(const std::vector<table::AidQuantity>& quantities,
                           std::vector<int>& columns, const std::vector<int>& checked) {
    // Rows from 1 down are looked at, through holdsValues; a column whose cells are all blank
    // after trimming is not named.
    QStringList labels;
    for (int column : checked)
        if (lesson::holdsValues(lesson_.table(), {column}))
            labels << table::columnName(lesson_.table(), column);
    // No value in any checked column: nothing to ask, and the columns stay as chosen.
    if (labels.isEmpty())
        return true;
    // One named column takes the singular sentence, two or more the plural with the names joined
    // by commas; the default answer is no, which keeps the table.
    const ui::Answer answer = platform_.message(
        this, ui::Icon::Question, kTitle,
        (labels.size() > 1 ? QStringLiteral("Les colonnes %1 contiennent")
                           : QStringLiteral("La colonne %1 contient"))
                .arg(labels.join(QStringLiteral(", "))) +
            QStringLiteral(" déjà des valeurs. Remplacer tout le tableau (titres, formules et "
                           "lignes)\u00a0?\n\nOui\u00a0: tout le tableau est remplacé par la "
                           "série.\nNon\u00a0: la série s’écrit à la suite des lignes "
                           "remplies."),
        ui::Buttons::YesNoCancel, ui::Answer::No);
    if (answer == ui::Answer::Cancel)
        return false;
    // On yes the columns are placed again in the reset table and written back into `columns` for
    // the caller. On no they stay as chosen, and the recording's begin writes after the last
    // filled row.
    if (answer == ui::Answer::Yes) {
        lesson_.table().resetTable();
        const auto places = lesson_.aidColumns().place(lesson_.table(), quantities);
        for (size_t i = 0; i < places.size(); ++i)
            columns[i] = places[i].column;
    }
    return true;
}

// The check runs before any column is chosen, on columns 0, 1 and 2; the recording's own start
// checks the plan again with the chosen columns.
void SeriesPanel::recordClicked() {
    const double interval = interval_->value();
    record(*recording_, lesson::checkRecording({interval, 0, 1, 2}), kRecorded,
           [this, interval](const std::vector<int>& c) {
               return recording_->start({interval, c[0], c[1], c[2]});
           });
}

void SeriesPanel::energiesClicked() {
    const double interval = interval_->value();
    // The same with four columns; an interval problem is reported before the place's one, and
    // start checks the place again.
    QString problem = lesson::checkEnergyRecording({interval, 0, 1, 2, 3});
    if (problem.isEmpty())
        problem = lesson::energyPlaceProblem(lesson_);
    record(*energies_, problem, kEnergies, [this, interval](const std::vector<int>& c) {
        return energies_->start({interval, c[0], c[1], c[2], c[3]});
    });
}

// The button of a running recording stops it before anything else is looked at, so a second click
// always ends what the first began.
void SeriesPanel::record(lesson::PendulumRecording& recording, const QString& problem,
                         const std::vector<table::AidQuantity>& quantities,
                         const std::function<bool(const std::vector<int>&)>& start) {
    if (recording.active()) {
        recording.stop();
        return;
    }
    if (!lesson_.exercise().aids.series)
        return;
    // While the length series runs no recording starts; the pupil is told to wait or stop it, and
    // nothing else changes.
    if (lengths_->active()) {
        platform_.message(
            this, ui::Icon::Information, kTitle,
            QStringLiteral("Attendez la fin de la série de longueurs, ou arrêtez-la."),
            ui::Buttons::Ok);
        return;
    }
    if (!problem.isEmpty()) {
        platform_.message(this, ui::Icon::Warning, kTitle, problem, ui::Buttons::Ok);
        return;
    }
    // The other recording would write into the rows this one takes, or into
    // a table replaced under it.
    recording_->stop();
    energies_->stop();
    // A cancel in either question ends here, leaving the table as it was; only the stops just made
    // remain.
    auto columns = columnsFor(quantities);
    // The columns checked for values here are the table's columns 0 to 4.
    if (!columns || !mayWrite(quantities, *columns, {0, 1, 2, 3, 4}))
        return;
    // The progress is switched to this recording before it starts, so refresh shows its rows from
    // the first one.
    showingLengths_ = false;
    shownRecording_ = &recording;
    // A false return from start is reported to the pupil as a full table.
    if (!start(*columns))
        platform_.message(this, ui::Icon::Warning, kTitle,
                          QStringLiteral("Le tableau est plein\u00a0: il ne peut pas contenir "
                                         "plus de 100 lignes."),
                          ui::Buttons::Ok);
    // refresh runs even after a failed start, so the captions and the bar match what now runs.
    refresh();
}

void SeriesPanel::lengthsClicked() {
    if (lengths_->active()) {
        lengths_->stop();
        return;
    }
    if (!lesson_.exercise().aids.series)
        return;
    recording_->stop();
    energies_->stop();
    lesson::LengthPlan plan = lengthPlan();
    // Columns 0 and 1 are set so that checkLengths can be called before any column is chosen; its
    // verdict then bears on the lengths, step, angle and count.
    plan.lengthColumn = 0;
    plan.periodColumn = 1;
    // The mast chosen in the settings sets the longest length allowed.
    if (const QString problem = lesson::checkLengths(plan, lesson_.setup().tallMast());
        !problem.isEmpty()) {
        platform_.message(this, ui::Icon::Warning, kTitle, problem, ui::Buttons::Ok);
        return;
    }
    // The lengths the table already holds are matched row by row (an
    // exercise's lengths get their periods); any other value is the pupil's
    // to keep or replace.
    auto columns = columnsFor(kLengthSeries);
    if (!columns)
        return;
    // Every column but the length column is checked, so values in the period column or anywhere
    // else lead to the question; lengths already there are kept for matching.
    std::vector<int> others;
    for (int c = 0; c < ValueTable::kColumnCount; ++c)
        if (c != (*columns)[0])
            others.push_back(c);
    if (!mayWrite(kLengthSeries, *columns, others))
        return;
    // The columns are read only now, since a yes in mayWrite may have placed them again.
    plan.lengthColumn = (*columns)[0];
    plan.periodColumn = (*columns)[1];
    showingLengths_ = true;
    // start checks the plan once more with these columns; its result is not looked at here.
    lengths_->start(plan);
    refresh();
}

void SeriesPanel::refresh() {
    // Until a recording is started through record, the angle recording is the one read.
    const lesson::PendulumRecording& recorded = shownRecording_ ? *shownRecording_ : *recording_;
    // The bar appears once anything has run or been written, and stays after a series ends so its
    // count can still be read.
    const bool started = recorded.active() || lengths_->active() || recorded.rowsWritten() > 0 ||
                         lengths_->done() > 0;
    progress_->setVisible(started);
    progressText_->setVisible(started);
    // Each caption follows its own series, so only a running one reads « Arrêter ».
    record_->setText(recording_->active() ? kStopText : kRecordText);
    energiesButton_->setText(energies_->active() ? kStopText : kEnergiesText);
    lengthsButton_->setText(lengths_->active() ? kStopText : kLengthsText);
    if (showingLengths_) {
        progress_->setRange(0, lengths_->count());
        progress_->setValue(lengths_->done());
        // The text counts the length being measured: with 9 lengths, 3 done and the series running
        // it reads « Longueur 4 sur 9 »; once all 9 are done, min keeps it at 9.
        const int shown =
            std::min(lengths_->done() + (lengths_->active() ? 1 : 0), lengths_->count());
        progressText_->setText(
            QStringLiteral("Longueur %1 sur %2").arg(shown).arg(lengths_->count()));
    } else {
        // A capacity of 0, as for a recording never begun, gives kMaxRowCount − 1 as the bar's
        // length.
        const int capacity =
            recorded.capacity() > 0 ? recorded.capacity() : ValueTable::kMaxRowCount - 1;
        progress_->setRange(0, capacity);
        progress_->setValue(recorded.rowsWritten());
        const int rows = recorded.rowsWritten();
        // 0 or 1 row takes the singular « ligne », more the plural.
        progressText_->setText(
            (rows > 1 ? QStringLiteral("%1 lignes sur %2") : QStringLiteral("%1 ligne sur %2"))
                .arg(rows)
                .arg(capacity));
    }
}
