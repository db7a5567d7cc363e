// SPDX-License-Identifier: GPL-3.0-or-later
#include "laboratory/SeriesPanel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <cmath>

#include "lesson/Lesson.h"
#include "table/ValueTable.h"
#include "ui/Platform.h"

namespace {

const QString kTitle = QStringLiteral("Séries automatiques");
const QString kRecordText = QStringLiteral("Enregistrer θ(t)");
const QString kLengthsText = QStringLiteral("Série de longueurs");
const QString kStopText = QStringLiteral("Arrêter");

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

int centimetres(const QDoubleSpinBox* box) {
    return int(std::lround(box->value() * 100));
}

}  // namespace

SeriesPanel::SeriesPanel(Lesson& lesson, ui::Platform& platform, QWidget* parent)
    : QGroupBox(kTitle, parent),
      lesson_(lesson),
      platform_(platform),
      recording_(new series::AngleRecording(lesson, this)),
      lengths_(new series::LengthSeries(lesson, this)) {
    setObjectName(QStringLiteral("Series"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setVerticalSpacing(3);

    interval_ = new QDoubleSpinBox(this);
    interval_->setObjectName(QStringLiteral("Intervalle"));
    interval_->setAccessibleName(QStringLiteral("Intervalle d’enregistrement"));
    interval_->setDecimals(2);
    interval_->setRange(series::kMinIntervalS, series::kMaxIntervalS);
    interval_->setSingleStep(0.02);
    interval_->setValue(0.1);
    interval_->setSuffix(QStringLiteral("\u00a0s"));
    timeColumn_ = columnList("ColonneT", 0);
    angleColumn_ = columnList("ColonneTheta", 1);
    velocityColumn_ = columnList("ColonneOmega", 2);
    record_ = new QPushButton(kRecordText, this);
    record_->setObjectName(QStringLiteral("EnregistrerTheta"));
    record_->setAutoDefault(false);

    grid->addWidget(new QLabel(QStringLiteral("Toutes les"), this), 0, 0);
    grid->addWidget(interval_, 0, 1);
    grid->addWidget(record_, 0, 2, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("t, θ, ω dans"), this), 1, 0);
    grid->addWidget(timeColumn_, 1, 1);
    grid->addWidget(angleColumn_, 1, 2);
    grid->addWidget(velocityColumn_, 1, 3);

    from_ = metres(this, "LongueurDe", 0.2, QStringLiteral("Première longueur"));
    to_ = metres(this, "LongueurA", 1.8, QStringLiteral("Dernière longueur"));
    step_ = metres(this, "LongueurPas", 0.2, QStringLiteral("Pas des longueurs"));
    angle_ = new QSpinBox(this);
    angle_->setObjectName(QStringLiteral("AngleSerie"));
    angle_->setAccessibleName(QStringLiteral("Angle de lâcher de la série"));
    angle_->setRange(-90, 90);
    angle_->setValue(5);
    angle_->setSuffix(QStringLiteral("°"));
    lengthColumn_ = columnList("ColonneL", 0);
    periodColumn_ = columnList("ColonnePeriode", 1);
    lengthsButton_ = new QPushButton(kLengthsText, this);
    lengthsButton_->setObjectName(QStringLiteral("SerieLongueurs"));
    lengthsButton_->setAutoDefault(false);

    grid->addWidget(new QLabel(QStringLiteral("L de"), this), 2, 0);
    grid->addWidget(from_, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("à"), this), 2, 2, Qt::AlignRight);
    grid->addWidget(to_, 2, 3);
    grid->addWidget(new QLabel(QStringLiteral("par pas de"), this), 3, 0);
    grid->addWidget(step_, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("lâcher à"), this), 3, 2, Qt::AlignRight);
    grid->addWidget(angle_, 3, 3);
    grid->addWidget(new QLabel(QStringLiteral("L, T dans"), this), 4, 0);
    grid->addWidget(lengthColumn_, 4, 1);
    grid->addWidget(periodColumn_, 4, 2);
    grid->addWidget(lengthsButton_, 4, 3);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("Progression"));
    progress_->setAccessibleName(QStringLiteral("Progression de la série"));
    progress_->setRange(0, 1);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    progressText_ = new QLabel(this);
    progressText_->setObjectName(QStringLiteral("TexteProgression"));
    grid->addWidget(progress_, 5, 0, 1, 2);
    grid->addWidget(progressText_, 5, 2, 1, 2);

    connect(record_, &QPushButton::clicked, this, &SeriesPanel::recordClicked);
    connect(lengthsButton_, &QPushButton::clicked, this, &SeriesPanel::lengthsClicked);
    connect(recording_, &series::AngleRecording::progressed, this, &SeriesPanel::refresh);
    connect(recording_, &series::AngleRecording::finished, this, &SeriesPanel::refresh);
    connect(lengths_, &series::LengthSeries::progressed, this, &SeriesPanel::refresh);
    connect(lengths_, &series::LengthSeries::finished, this, &SeriesPanel::refresh);
}

QComboBox* SeriesPanel::columnList(const char* name, int column) {
    auto* list = new QComboBox(this);
    list->setObjectName(QLatin1String(name));
    list->setAccessibleName(QStringLiteral("Colonne"));
    for (int c = 0; c < ValueTable::kColumnCount; ++c)
        list->addItem(QStringLiteral("C%1").arg(c + 1), c);
    list->setCurrentIndex(column);
    list->setMaximumWidth(64);
    return list;
}

series::RecordingPlan SeriesPanel::recordingPlan() const {
    return {interval_->value(), timeColumn_->currentIndex(), angleColumn_->currentIndex(),
            velocityColumn_->currentIndex()};
}

series::LengthPlan SeriesPanel::lengthPlan() const {
    return {centimetres(from_),
            centimetres(to_),
            centimetres(step_),
            double(angle_->value()),
            lengthColumn_->currentIndex(),
            periodColumn_->currentIndex()};
}

bool SeriesPanel::mayWrite(const std::vector<int>& columns, int rows) {
    if (!series::wouldOverwrite(lesson_.table(), columns, rows))
        return true;
    return platform_.message(this, ui::Icon::Question, kTitle,
                             QStringLiteral("Les colonnes choisies contiennent déjà des valeurs. "
                                            "Les remplacer\u202f?"),
                             ui::Buttons::YesNo, ui::Answer::No) == ui::Answer::Yes;
}

void SeriesPanel::recordClicked() {
    if (recording_->active()) {
        recording_->stop();
        return;
    }
    if (lengths_->active()) {
        platform_.message(this, ui::Icon::Information, kTitle,
                          QStringLiteral("Attendre la fin de la série de longueurs ou l’arrêter."),
                          ui::Buttons::Ok);
        return;
    }
    const series::RecordingPlan plan = recordingPlan();
    const QString problem = series::checkRecording(plan);
    if (!problem.isEmpty()) {
        platform_.message(this, ui::Icon::Warning, kTitle, problem, ui::Buttons::Ok);
        return;
    }
    if (!mayWrite({plan.timeColumn, plan.angleColumn, plan.velocityColumn},
                  ValueTable::kMaxRowCount - 1))
        return;
    showingLengths_ = false;
    recording_->start(plan);
    refresh();
}

void SeriesPanel::lengthsClicked() {
    if (lengths_->active()) {
        lengths_->stop();
        return;
    }
    if (recording_->active())
        recording_->stop();
    const series::LengthPlan plan = lengthPlan();
    const QString problem =
        series::checkLengths(plan, PendulumSetup::kMinLengthCm, lesson_.setup().maxLengthCm());
    if (!problem.isEmpty()) {
        platform_.message(this, ui::Icon::Warning, kTitle, problem, ui::Buttons::Ok);
        return;
    }
    if (!mayWrite({plan.lengthColumn, plan.periodColumn}, int(series::lengthsOf(plan).size())))
        return;
    showingLengths_ = true;
    lengths_->start(plan);
    refresh();
}

void SeriesPanel::refresh() {
    record_->setText(recording_->active() ? kStopText : kRecordText);
    lengthsButton_->setText(lengths_->active() ? kStopText : kLengthsText);
    if (showingLengths_) {
        progress_->setRange(0, lengths_->count());
        progress_->setValue(lengths_->done());
        const int shown =
            std::min(lengths_->done() + (lengths_->active() ? 1 : 0), lengths_->count());
        progressText_->setText(
            QStringLiteral("Longueur %1 sur %2").arg(shown).arg(lengths_->count()));
    } else {
        progress_->setRange(0, ValueTable::kMaxRowCount - 1);
        progress_->setValue(recording_->rowsWritten());
        const int rows = recording_->rowsWritten();
        progressText_->setText(
            (rows > 1 ? QStringLiteral("%1 lignes sur 100") : QStringLiteral("%1 ligne sur 100"))
                .arg(rows));
    }
}
