// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

#include "lesson/AutomaticSeries.h"

class Lesson;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
namespace ui {
class Platform;
}

// The automatic series into the table: "Enregistrer θ(t)" and "Série de
// longueurs", with their columns, their progress and their stop. Nothing is
// written over a text of the table without the pupil's yes.
class SeriesPanel : public QGroupBox {
    Q_OBJECT
  public:
    SeriesPanel(Lesson& lesson, ui::Platform& platform, QWidget* parent = nullptr);

    // The buttons' clicks: each starts its series, or stops it while it runs.
    void recordClicked();
    void lengthsClicked();
    series::RecordingPlan recordingPlan() const;
    series::LengthPlan lengthPlan() const;
    const series::AngleRecording& recording() const { return *recording_; }
    const series::LengthSeries& lengthSeries() const { return *lengths_; }

  private:
    QComboBox* columnList(const char* name, int column);
    // True when nothing would be written over, or the pupil agreed to it.
    bool mayWrite(const std::vector<int>& columns, int rows);
    void refresh();

    Lesson& lesson_;
    ui::Platform& platform_;
    series::AngleRecording* recording_;
    series::LengthSeries* lengths_;
    QDoubleSpinBox* interval_ = nullptr;
    QComboBox* timeColumn_ = nullptr;
    QComboBox* angleColumn_ = nullptr;
    QComboBox* velocityColumn_ = nullptr;
    QPushButton* record_ = nullptr;
    QDoubleSpinBox* from_ = nullptr;
    QDoubleSpinBox* to_ = nullptr;
    QDoubleSpinBox* step_ = nullptr;
    QSpinBox* angle_ = nullptr;
    QComboBox* lengthColumn_ = nullptr;
    QComboBox* periodColumn_ = nullptr;
    QPushButton* lengthsButton_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* progressText_ = nullptr;
    bool showingLengths_ = false;  // the progress shown is the length series'
};
