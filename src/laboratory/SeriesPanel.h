// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

#include <functional>
#include <optional>
#include <vector>

#include "lesson/AutomaticSeries.h"
#include "table/AidColumns.h"

class Lesson;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
namespace ui {
class Platform;
}

// The automatic series into the table: "Enregistrer θ(t)", "Énergies en
// fonction du temps" and "Série de longueurs", with their progress and their
// stop. Each writes into the columns
// the table's titles mean for its quantities (shown under the buttons). Where
// those columns already hold values the pupil chooses: the whole table
// replaced (titles, formulas, rows), or the series written after its rows.
class SeriesPanel : public QGroupBox {
    Q_OBJECT
  public:
    SeriesPanel(Lesson& lesson, ui::Platform& platform, QWidget* parent = nullptr);

    // The buttons' clicks: each starts its series, or stops it while it runs.
    void recordClicked();
    void energiesClicked();
    void lengthsClicked();
    lesson::RecordingPlan recordingPlan() const;
    lesson::LengthPlan lengthPlan() const;
    const lesson::AngleRecording& recording() const { return *recording_; }
    const lesson::EnergyRecording& energyRecording() const { return *energies_; }
    const lesson::LengthSeries& lengthSeries() const { return *lengths_; }

  private:
    // The columns of the quantities, asking where it is not clear; with no
    // room for one, the pupil may replace the table. Nothing when cancelled.
    std::optional<std::vector<int>> columnsFor(const std::vector<table::AidQuantity>& quantities);
    // When any of the `checked` columns holds values: the table replaced (and
    // `table` chosen again) on yes, kept on no; false when the pupil cancelled.
    bool mayWrite(const std::vector<table::AidQuantity>& quantities, std::vector<int>& columns,
                  const std::vector<int>& checked);
    // Starts a recording against time in the columns of its quantities, after
    // the questions, unless `problem` says why it cannot run; `start` is the
    // recording's own start on those columns. One recording runs at a time.
    void record(lesson::PendulumRecording& recording, const QString& problem,
                const std::vector<table::AidQuantity>& quantities,
                const std::function<bool(const std::vector<int>&)>& start);
    void showColumns();
    // Greys the buttons when the open exercise leaves the series to the
    // pupil's hands, and stops a series it catches running.
    void showAids();
    void refresh();

    Lesson& lesson_;
    ui::Platform& platform_;
    lesson::AngleRecording* recording_;
    lesson::EnergyRecording* energies_;
    lesson::LengthSeries* lengths_;
    QDoubleSpinBox* interval_ = nullptr;
    QLabel* recordColumns_ = nullptr;
    QPushButton* record_ = nullptr;
    QLabel* energyColumns_ = nullptr;
    QPushButton* energiesButton_ = nullptr;
    QDoubleSpinBox* from_ = nullptr;
    QDoubleSpinBox* to_ = nullptr;
    QDoubleSpinBox* step_ = nullptr;
    QSpinBox* angle_ = nullptr;
    QLabel* lengthColumns_ = nullptr;
    QPushButton* lengthsButton_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* progressText_ = nullptr;
    bool showingLengths_ = false;  // the progress shown is the length series'
    // Else the progress shown is this recording's: the last one started.
    const lesson::PendulumRecording* shownRecording_ = nullptr;
};
