// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

class EnergyBars;
class Lesson;
class LiveCurves;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPrinter;
class QPushButton;
class QSpinBox;
class SeriesPanel;
class SwingHistory;
namespace ui {
class Platform;
}

// The « Laboratoire » window: the lesson's pendulum seen through its energies
// and its live curves, with friction, slow motion, pause and step, a second
// pendulum beside a copy of the first, and the automatic series into the
// table. It drives the same lesson as the main window and stays open beside
// it; where the screen leaves no room beside it, the laboratory covers the
// main window and so carries the release, the stop and the stopwatch itself.
class LaboratoryWindow : public QWidget {
    Q_OBJECT
  public:
    static const QString kTitle;

    // history: the swing's since its release, kept while the window is closed.
    LaboratoryWindow(Lesson& lesson, const SwingHistory& history, ui::Platform& platform,
                     QPrinter& printer, QWidget* parent = nullptr);

    LiveCurves& curves() const { return *curves_; }
    EnergyBars& energyBars() const { return *bars_; }
    SeriesPanel& seriesPanel() const { return *series_; }
    // The scene of both pendulums as last drawn.
    const QImage& scene() const { return scene_; }
    // The smallest size, frame excluded, at which the scene, the curves and the
    // controls all show side by side without scrolling.
    QSize readableSize() const;

    // "Copier" and "Imprimer": the curves of the tab shown.
    void copyCurves();
    void printCurves();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* content_ = nullptr;
    // Since the last tick was shown: when the pupil pressed « Marche » or « Arrêt ».
    QElapsedTimer sinceTick_;

    QGroupBox* buildPendulumControls();
    void showStopwatch();
    QWidget* buildSimulationControls();
    QGroupBox* buildSecondPendulum();
    QWidget* buildButtons();
    void connectLesson();
    // The view's side of each tick: curves, bars, scene and periods.
    void showTick();
    void showSetup();
    // Each pendulum's length, mass, place and friction over the curves.
    void showLegend();
    void drawScene();
    void showPeriods();
    void showSimulation();
    void changeSecondPendulum();
    void printPage();

    Lesson& lesson_;
    const SwingHistory& history_;
    ui::Platform& platform_;
    QPrinter& printer_;
    QImage scene_;
    QLabel* sceneLabel_ = nullptr;
    QLabel* firstPeriod_ = nullptr;
    QLabel* secondPeriod_ = nullptr;
    EnergyBars* bars_ = nullptr;
    LiveCurves* curves_ = nullptr;
    SeriesPanel* series_ = nullptr;
    QComboBox* speed_ = nullptr;
    QPushButton* pause_ = nullptr;
    QPushButton* step_ = nullptr;
    QDoubleSpinBox* friction_ = nullptr;
    QSpinBox* window_ = nullptr;
    QGroupBox* second_ = nullptr;
    QDoubleSpinBox* secondLength_ = nullptr;
    QComboBox* secondMass_ = nullptr;
    QSpinBox* secondAngle_ = nullptr;
    QSpinBox* releaseAngle_ = nullptr;
    QLabel* stopwatchReading_ = nullptr;
    QPushButton* startStop_ = nullptr;
};
