// SPDX-License-Identifier: GPL-3.0-or-later
#include "laboratory/LaboratoryWindow.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "laboratory/EnergyBars.h"
#include "laboratory/LiveCurves.h"
#include "laboratory/QuantityText.h"
#include "laboratory/SeriesPanel.h"
#include "laboratory/SwingHistory.h"
#include "lesson/Lesson.h"
#include "pendulum/Energy.h"
#include "pendulum/Planet.h"
#include "pendulum/TwinScene.h"
#include "printing/ProgramPrinter.h"
#include "ui/Clipboard.h"
#include "ui/Platform.h"

// Builds the laboratory window: a fixed-size picture of the pendulums with their release and
// stopwatch controls, the period lines, the energy bars, the live curves, and a column of
// settings, all inside a scroll area. The window's widgets write to the Lesson (setup, pace,
// pause, friction, second pendulum, stopwatch). The Lesson's signals, wired in connectLesson,
// drive the show* methods, which read that state back into the widgets. Drawing for each tick is
// skipped while the window is hidden, so showEvent and changes of the shown duration reload the
// curves whole from the SwingHistory. The constructor wires the signals before it runs the first
// show* calls, so the window starts in step with the lesson.
const QString LaboratoryWindow::kTitle = QStringLiteral("Laboratoire");

namespace {

// scene_ is allocated at this size, the label showing it is fixed to it, and the pendulum box is
// capped to its width.
constexpr QSize kSceneSize(300, 250);

// setAutoDefault(false) keeps the button from acting as the default button when it has focus. The
// object name gives the button a fixed name to be found by.
QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

// « L = 1,50 m ; m = 1 kg ; Terre ; frottement fluide γ = 0,1 s⁻¹ »
QString parametersText(int lengthCm, int massPosition, int placeIndex, double friction) {
    const auto& places = planets();
    const QString place = placeIndex >= 0 && placeIndex < int(places.size())
                              ? places[size_t(placeIndex)].name
                              : QString();
    const QString rubbing = friction > 0
                                ? QStringLiteral("frottement fluide γ\u00a0=\u00a0%1\u00a0s⁻¹")
                                      .arg(laboratory::number(friction))
                                : QStringLiteral("sans frottement");
    return QStringLiteral("L\u00a0=\u00a0%1\u00a0m\u00a0; m\u00a0=\u00a0%2\u00a0; %3\u00a0; %4")
        .arg(QLocale().toString(pendulum::metres(lengthCm), 'f', 2),
             PendulumSetup::massText(massPosition).replace(u' ', QChar(0x00a0)), place, rubbing);
}

// A missing period shows a dash. A measured one has three decimals in the default locale's number
// format and is followed by « s ».
QString periodText(int pendulum, const std::optional<double>& period) {
    const QString value = period ? QLocale().toString(*period, 'f', 3) + QStringLiteral("\u00a0s")
                                 : QStringLiteral("—");
    return QStringLiteral("Période du pendule %1\u00a0: %2").arg(pendulum).arg(value);
}

}  // namespace

// content_ must exist before readableSize is called, and every show* method needs the widgets that
// the build* calls create, so the order of these steps matters.
LaboratoryWindow::LaboratoryWindow(Lesson& lesson, const SwingHistory& history,
                                   ui::Platform& platform, QPrinter& printer, QWidget* parent)
    : QWidget(parent, Qt::Window),
      lesson_(lesson),
      history_(history),
      platform_(platform),
      printer_(printer),
      scene_(kSceneSize, QImage::Format_RGB32) {
    setObjectName(QStringLiteral("laboratory"));
    setWindowTitle(kTitle);

    sceneLabel_ = new QLabel(this);
    sceneLabel_->setObjectName(QStringLiteral("scene"));
    sceneLabel_->setAccessibleName(QStringLiteral("Les deux pendules"));
    sceneLabel_->setFixedSize(kSceneSize);
    firstPeriod_ = new QLabel(this);
    firstPeriod_->setObjectName(QStringLiteral("period1"));
    secondPeriod_ = new QLabel(this);
    secondPeriod_->setObjectName(QStringLiteral("period2"));
    bars_ = new EnergyBars(this);
    curves_ = new LiveCurves(this);
    series_ = new SeriesPanel(lesson_, platform_, this);

    auto* left = new QVBoxLayout;
    left->addWidget(sceneLabel_);
    // Under the scene, in sight at any size of the window: the laboratory may
    // have to cover the main window's own controls.
    left->addWidget(buildPendulumControls());
    left->addWidget(firstPeriod_);
    left->addWidget(secondPeriod_);
    // Stretch factor 1 gives the energy bars whatever height the left column has left over.
    left->addWidget(bars_, 1);
    // The controls keep to their own width: the room left goes to the curves.
    auto* controls = new QWidget(this);
    controls->setMaximumWidth(350);
    auto* right = new QVBoxLayout(controls);
    right->setContentsMargins(0, 0, 0, 0);
    right->addWidget(buildSimulationControls());
    right->addWidget(buildSecondPendulum());
    right->addWidget(series_);
    right->addStretch(1);
    right->addWidget(buildButtons());
    // On a small screen (a netbook, or the projector's zoom) the window keeps
    // to the screen and its content scrolls instead of leaving the screen.
    content_ = new QWidget;
    auto* row = new QHBoxLayout(content_);
    row->addLayout(left);
    // Curves narrower than this are not read: on a small screen the settings
    // on the right scroll out of sight before the curves get that thin.
    // At 400 they still hold their 0 to 25 s scale, and the window fits beside
    // the main window on a 1920-pixel screen.
    curves_->setMinimumWidth(400);
    row->addWidget(curves_, 1);
    row->addWidget(controls);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // With a resizable widget the content fills the viewport when there is room. Scroll bars
    // appear only when the viewport is smaller than the content's minimum size.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content_);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(scroll);
    // expandedTo takes the larger value of each dimension. If the content needs 1250×680, the
    // window starts at 1250×700.
    resize(QSize(1180, 700).expandedTo(readableSize()));

    connectLesson();
    // showStopwatch returns at once here, since the window is not yet visible; showEvent shows the
    // stopwatch later.
    showSetup();
    showSimulation();
    showStopwatch();
}

// Row 0 holds the angle, Lâcher and the stop button; row 1 the stopwatch reading across all three
// columns; row 2 Marche/Arrêt over two columns, then the reset.
QGroupBox* LaboratoryWindow::buildPendulumControls() {
    auto* box = new QGroupBox(QStringLiteral("Pendule"), this);
    box->setObjectName(QStringLiteral("pendulum"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setVerticalSpacing(3);
    releaseAngle_ = new QSpinBox(box);
    releaseAngle_->setObjectName(QStringLiteral("releaseAngle"));
    releaseAngle_->setAccessibleName(QStringLiteral("Angle de lâcher"));
    // The range is symmetric so the pendulum can be released on either side.
    releaseAngle_->setRange(-PendulumSetup::kMaxReleaseAngleDeg,
                            PendulumSetup::kMaxReleaseAngleDeg);
    releaseAngle_->setValue(10);
    releaseAngle_->setSuffix(QStringLiteral("°"));
    QPushButton* release = button(box, "releaseButton", QStringLiteral("Lâcher"));
    release->setToolTip(QStringLiteral("Lâchez le pendule à l’angle choisi"));
    QPushButton* stop = button(box, "stopPendulumButton", QStringLiteral("Arrêter le pendule"));
    stopwatchReading_ = new QLabel(box);
    stopwatchReading_->setObjectName(QStringLiteral("stopwatchReading"));
    stopwatchReading_->setAccessibleDescription(QStringLiteral("Chronomètre"));
    startStop_ = button(box, "startStopButton", QStringLiteral("Marche"));
    QPushButton* reset = button(box, "resetButton", QStringLiteral("Remise à zéro"));
    // At the scene's width, so that the curves keep the room.
    box->setMaximumWidth(kSceneSize.width());
    releaseAngle_->setToolTip(releaseAngle_->accessibleName());
    grid->addWidget(releaseAngle_, 0, 0);
    grid->addWidget(release, 0, 1);
    grid->addWidget(stop, 0, 2);
    grid->addWidget(stopwatchReading_, 1, 0, 1, 3);
    grid->addWidget(startStop_, 2, 0, 1, 2);
    grid->addWidget(reset, 2, 2);
    connect(release, &QPushButton::clicked, this, [this] {
        // The spin box holds degrees; dividing by kDegreesPerRadian gives the radians that
        // releaseAt receives.
        lesson_.setup().releaseAt(releaseAngle_->value() / pendulum::kDegreesPerRadian);
    });
    connect(stop, &QPushButton::clicked, this, [this] { lesson_.setup().stop(); });
    // Timed like the main window's « Marche », for « Mon chronométrage »: the
    // laboratory shows each tick as it comes, so the press came this long after it.
    connect(startStop_, &QPushButton::clicked, this, [this] {
        // sinceTick_ is restarted on each lesson tick in showTick. Before the first tick it is
        // invalid, and the press is reported as 0 ms after one.
        lesson_.pressStopwatch(sinceTick_.isValid() ? double(sinceTick_.elapsed()) : 0);
    });
    connect(reset, &QPushButton::clicked, this, [this] { lesson_.resetStopwatch(); });
    return box;
}

void LaboratoryWindow::showStopwatch() {
    // While hidden the reading is left stale; showEvent refreshes it when the window opens.
    if (!isVisible())
        return;
    const Stopwatch& watch = lesson_.stopwatch();
    stopwatchReading_->setText(QStringLiteral("Chronomètre\u00a0: %1")
                                   .arg(watch.elapsedMs == 0 && !watch.running
                                            ? pendulum::resetText()
                                            : pendulum::displayText(watch)));
    startStop_->setText(watch.running ? QStringLiteral("Arrêt") : QStringLiteral("Marche"));
}

// The curves missed nothing while the window was closed: they are drawn
// again from the history.
void LaboratoryWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    curves_->load(history_.samples());
    showStopwatch();
}

// Each pace item carries its divisor as item data: ×1, ×1/2, ×1/4 and ×1/10. showSimulation looks
// the lesson's divisor up by that data.
QWidget* LaboratoryWindow::buildSimulationControls() {
    auto* box = new QGroupBox(QStringLiteral("Simulation"), this);
    box->setObjectName(QStringLiteral("simulation"));
    auto* form = new QFormLayout(box);
    form->setContentsMargins(6, 6, 6, 6);
    form->setVerticalSpacing(3);

    speed_ = new QComboBox(box);
    speed_->setObjectName(QStringLiteral("pace"));
    speed_->setAccessibleName(QStringLiteral("Ralenti de la simulation"));
    for (int divisor : {1, 2, 4, 10})
        speed_->addItem(divisor == 1 ? QStringLiteral("×1") : QStringLiteral("×1/%1").arg(divisor),
                        divisor);
    pause_ = button(box, "pauseButton", QStringLiteral("Pause"));
    pause_->setCheckable(true);
    step_ = button(box, "stepButton", QStringLiteral("Un pas"));
    step_->setToolTip(QStringLiteral("Avancer la simulation d’un pas"));
    auto* speedRow = new QHBoxLayout;
    speedRow->addWidget(speed_);
    speedRow->addWidget(pause_);
    speedRow->addWidget(step_);
    form->addRow(QStringLiteral("Ralenti\u00a0:"), speedRow);

    friction_ = new QDoubleSpinBox(box);
    friction_->setObjectName(QStringLiteral("friction"));
    friction_->setAccessibleName(QStringLiteral("Frottement fluide γ"));
    friction_->setDecimals(2);
    // At the minimum of 0 the special value text « aucun » is shown instead of the number.
    friction_->setRange(0, 2);
    friction_->setSingleStep(0.05);
    friction_->setSuffix(QStringLiteral("\u00a0s⁻¹"));
    friction_->setSpecialValueText(QStringLiteral("aucun"));
    form->addRow(QStringLiteral("Frottement fluide\u00a0: γ\u00a0="), friction_);

    window_ = new QSpinBox(box);
    window_->setObjectName(QStringLiteral("shownDuration"));
    window_->setAccessibleName(QStringLiteral("Durée affichée"));
    window_->setRange(LiveCurves::kMinWindowS, LiveCurves::kMaxWindowS);
    window_->setSingleStep(5);
    // The spin box starts at the curves' own duration, so both agree before any change.
    window_->setValue(curves_->windowSeconds());
    window_->setSuffix(QStringLiteral("\u00a0s"));
    form->addRow(QStringLiteral("Durée affichée\u00a0:"), window_);

    connect(speed_, &QComboBox::currentIndexChanged, this,
            [this] { lesson_.setSpeedDivisor(speed_->currentData().toInt()); });
    // The button stays checked for as long as the simulation is paused, and showSimulation checks
    // it the same way when the pause comes from elsewhere.
    connect(pause_, &QPushButton::toggled, this, [this](bool on) {
        // The caption says what a click does next.
        pause_->setText(on ? QStringLiteral("Reprendre") : QStringLiteral("Pause"));
        lesson_.setPaused(on);
    });
    connect(step_, &QPushButton::clicked, this, [this] { lesson_.stepOnce(); });
    connect(friction_, &QDoubleSpinBox::valueChanged, this,
            [this](double gamma) { lesson_.setFriction(gamma); });
    connect(window_, &QSpinBox::valueChanged, this, [this](int seconds) {
        // Without the reload the curves would keep only the samples they already held; the history
        // holds the whole swing for the new duration.
        curves_->setWindowSeconds(seconds);
        curves_->load(history_.samples());
    });
    return box;
}

// Checking or unchecking the group turns the second pendulum on or off. Each of its four controls
// calls changeSecondPendulum, which rewrites every value at once.
QGroupBox* LaboratoryWindow::buildSecondPendulum() {
    second_ = new QGroupBox(QStringLiteral("Second pendule"), this);
    second_->setObjectName(QStringLiteral("secondPendulum"));
    second_->setCheckable(true);
    second_->setChecked(lesson_.secondPendulum().enabled());
    auto* grid = new QGridLayout(second_);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setVerticalSpacing(3);
    secondLength_ = new QDoubleSpinBox(second_);
    secondLength_->setObjectName(QStringLiteral("length2"));
    secondLength_->setAccessibleName(QStringLiteral("Longueur du second pendule"));
    secondLength_->setDecimals(2);
    // The spin box works in metres while the second pendulum stores centimetres;
    // changeSecondPendulum converts back.
    secondLength_->setRange(pendulum::metres(SecondPendulum::kMinLengthCm),
                            pendulum::metres(SecondPendulum::kMaxLengthCm));
    secondLength_->setSingleStep(0.1);
    secondLength_->setValue(pendulum::metres(lesson_.secondPendulum().lengthCm()));
    secondLength_->setSuffix(QStringLiteral("\u00a0m"));
    secondMass_ = new QComboBox(second_);
    secondMass_->setObjectName(QStringLiteral("mass2"));
    secondMass_->setAccessibleName(QStringLiteral("Masse du second pendule"));
    for (int position = PendulumSetup::kMinMass; position <= PendulumSetup::kMaxMass; ++position)
        secondMass_->addItem(PendulumSetup::massText(position), position);
    // The items were added in order from kMinMass, so the index is the mass position minus
    // kMinMass.
    secondMass_->setCurrentIndex(lesson_.secondPendulum().massPosition() - PendulumSetup::kMinMass);
    secondAngle_ = new QSpinBox(second_);
    secondAngle_->setObjectName(QStringLiteral("angle2"));
    secondAngle_->setAccessibleName(QStringLiteral("Angle de lâcher du second pendule"));
    secondAngle_->setRange(-SecondPendulum::kMaxAngleDeg, SecondPendulum::kMaxAngleDeg);
    // The stored angle is a double; it is rounded to the nearest whole degree for the spin box.
    secondAngle_->setValue(int(std::lround(lesson_.secondPendulum().releaseAngleDeg())));
    secondAngle_->setSuffix(QStringLiteral("°"));
    grid->addWidget(new QLabel(QStringLiteral("Longueur\u00a0:"), second_), 0, 0);
    grid->addWidget(secondLength_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Masse\u00a0:"), second_), 0, 2);
    grid->addWidget(secondMass_, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Lâché à\u00a0:"), second_), 1, 0);
    grid->addWidget(secondAngle_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("avec le premier"), second_), 1, 2, 1, 2);

    connect(second_, &QGroupBox::toggled, this, &LaboratoryWindow::changeSecondPendulum);
    connect(secondLength_, &QDoubleSpinBox::valueChanged, this,
            &LaboratoryWindow::changeSecondPendulum);
    connect(secondMass_, &QComboBox::currentIndexChanged, this,
            &LaboratoryWindow::changeSecondPendulum);
    connect(secondAngle_, &QSpinBox::valueChanged, this, &LaboratoryWindow::changeSecondPendulum);
    return second_;
}

QWidget* LaboratoryWindow::buildButtons() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QPushButton* print = button(row, "printButton", QStringLiteral("Imprimer"));
    print->setToolTip(QStringLiteral("Imprimer les courbes"));
    QPushButton* copy = button(row, "copyButton", QStringLiteral("Copier"));
    copy->setToolTip(QStringLiteral("Placer les courbes dans le presse-papiers"));
    QPushButton* close = button(row, "closeButton", QStringLiteral("Fermer"));
    layout->addWidget(print);
    layout->addWidget(copy);
    // The stretch pushes Fermer to the right, away from the two output buttons.
    layout->addStretch(1);
    layout->addWidget(close);
    connect(print, &QPushButton::clicked, this, &LaboratoryWindow::printCurves);
    connect(copy, &QPushButton::clicked, this, &LaboratoryWindow::copyCurves);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    return row;
}

// Ticks, setup changes, simulation changes and both stopwatch signals each land on the matching
// show* method of this window.
void LaboratoryWindow::connectLesson() {
    connect(&lesson_, &Lesson::ticked, this, &LaboratoryWindow::showTick);
    connect(&lesson_, &Lesson::setupChanged, this, &LaboratoryWindow::showSetup);
    connect(&lesson_, &Lesson::simulationChanged, this, &LaboratoryWindow::showSimulation);
    connect(&lesson_, &Lesson::stopwatchTicked, this, &LaboratoryWindow::showStopwatch);
    connect(&lesson_, &Lesson::stopwatchChanged, this, &LaboratoryWindow::showStopwatch);
    // A release starts the curves again at t = 0.
    connect(&history_, &SwingHistory::restarted, curves_, &LiveCurves::clear);
}

// The window redraws the scene, the periods and the legend itself after the writes.
void LaboratoryWindow::changeSecondPendulum() {
    SecondPendulum& second = lesson_.secondPendulum();
    // setEnabled is only called when the state differs from the group box.
    if (second.enabled() != second_->isChecked())
        second.setEnabled(second_->isChecked());
    // Metres times 100, rounded: 0.75 m gives 75 cm.
    second.setLength(int(std::lround(secondLength_->value() * 100)));
    second.setMass(secondMass_->currentData().toInt());
    second.setReleaseAngleDeg(secondAngle_->value());
    drawScene();
    showPeriods();
    showLegend();
}

// Each widget is set only when it differs from the lesson. This keeps the widgets' own change
// signals from sending back to the lesson the value it already holds.
void LaboratoryWindow::showSimulation() {
    showLegend();
    const int index = speed_->findData(lesson_.speedDivisor());
    // findData gives -1 for a divisor that is not one of the four items, and the combo is then
    // left as it is.
    if (index >= 0 && index != speed_->currentIndex())
        speed_->setCurrentIndex(index);
    if (pause_->isChecked() != lesson_.paused())
        pause_->setChecked(lesson_.paused());
    // A single step is only offered while the simulation is paused.
    step_->setEnabled(lesson_.paused());
    // The tolerance compares the two doubles without asking for exact equality.
    if (std::abs(friction_->value() - lesson_.friction()) > 1e-9)
        friction_->setValue(lesson_.friction());
}

// The second pendulum's line uses the first pendulum's place and the lesson's single friction,
// which both pendulums share.
void LaboratoryWindow::showLegend() {
    const PendulumSetup& setup = lesson_.setup();
    QStringList lines{QStringLiteral("Pendule 1\u00a0: ") +
                      parametersText(setup.lengthCm(), setup.massPosition(), setup.placeIndex(),
                                     lesson_.friction())};
    const SecondPendulum& second = lesson_.secondPendulum();
    if (second.enabled())
        lines << QStringLiteral("Pendule 2 (tirets sur ω et les énergies)\u00a0: ") +
                     parametersText(second.lengthCm(), second.massPosition(), setup.placeIndex(),
                                    lesson_.friction());
    curves_->setLegend(lines);
}

void LaboratoryWindow::showSetup() {
    showLegend();
    const PendulumState& state = lesson_.setup().pendulum();
    // Energies are shown in joules only where gravityShown says so for the chosen place; the bars
    // and the curves follow the same choice.
    const bool joules = gravityShown(lesson_.setup().placeIndex());
    bars_->setJoulesShown(joules);
    curves_->setEnergyValuesShown(joules);
    const double mass = pendulum::massKg(lesson_.setup().massPosition());
    bars_->show(pendulum::energies(state, mass),
                state.running ? pendulum::releaseEnergy(state, mass) : 1);
    drawScene();
    showPeriods();
}

void LaboratoryWindow::showTick() {
    // The timer restarts before the visibility check, so a press of Marche is always timed from
    // the latest tick.
    sinceTick_.start();
    // A closed laboratory draws nothing: the history keeps the swing meanwhile.
    if (!isVisible())
        return;
    const PendulumState& state = lesson_.setup().pendulum();
    // Only the newest sample is appended, one per tick. The check on the history keeps back() from
    // being called on an empty list.
    if (state.running && !history_.samples().empty()) {
        const double mass = pendulum::massKg(lesson_.setup().massPosition());
        const SwingSample& sample = history_.samples().back();
        curves_->append(sample);
        bars_->show(sample.energies, pendulum::releaseEnergy(state, mass));
    }
    drawScene();
    showPeriods();
}

void LaboratoryWindow::drawScene() {
    const SecondPendulum& second = lesson_.secondPendulum();
    // A disabled second pendulum is passed with a null state, while its mass position is still
    // passed.
    pendulum::draw(scene_, {&lesson_.setup().pendulum(), lesson_.setup().massPosition()},
                   {second.enabled() ? &second.state() : nullptr, second.massPosition()});
    sceneLabel_->setPixmap(QPixmap::fromImage(scene_));
}

// This runs on every tick, so each label is set only when its text changes.
void LaboratoryWindow::showPeriods() {
    // The period lines measure what the period meter measures: an exercise
    // that leaves the timing to the pupil turns them off with it.
    if (!lesson_.exercise().aids.periodMeter) {
        for (int pendulum : {1, 2}) {
            QLabel* line = pendulum == 1 ? firstPeriod_ : secondPeriod_;
            const QString off =
                QStringLiteral("Période du pendule %1\u00a0: désactivée pour cet exercice")
                    .arg(pendulum);
            if (line->text() != off)
                line->setText(off);
        }
        // Even when disabled for the exercise, the second line is only visible while the second
        // pendulum is on.
        secondPeriod_->setVisible(lesson_.secondPendulum().enabled());
        return;
    }
    QString first = periodText(1, lesson_.periodMeter().lastPeriod());
    // A series of lengths lets the pendulum go again at each length: its last
    // measure is what there is to read meanwhile.
    const lesson::LengthSeries& lengths = series_->lengthSeries();
    // The series text is used only while a series is active, the meter has no period yet and the
    // series holds a measure. It then shows that measure's period together with its length.
    if (lengths.active() && !lesson_.periodMeter().lastPeriod() && lengths.lastMeasure())
        first =
            periodText(1, lengths.lastMeasure()->periodS) +
            QStringLiteral(" (L\u00a0=\u00a0%1\u00a0m)")
                .arg(QLocale().toString(pendulum::metres(lengths.lastMeasure()->lengthCm), 'f', 2));
    if (firstPeriod_->text() != first)
        firstPeriod_->setText(first);
    const SecondPendulum& second = lesson_.secondPendulum();
    secondPeriod_->setVisible(second.enabled());
    const QString other = periodText(2, second.periodMeter().lastPeriod());
    if (secondPeriod_->text() != other)
        secondPeriod_->setText(other);
}

// The content's minimum size hint is the size at which nothing needs to scroll.
QSize LaboratoryWindow::readableSize() const {
    return content_->minimumSizeHint();
}

void LaboratoryWindow::copyCurves() {
    ui::copyImage(curves_->picture());
}

void LaboratoryWindow::printCurves() {
    // If no printer is chosen, nothing is printed. Otherwise printWithOutput runs printPage to
    // draw the page.
    if (!printing::choosePrinter(printer_, platform_, this))
        return;
    printing::printWithOutput(printer_, platform_, this, [this] { printPage(); });
}

// A heading, then the curves at the page's width, drawn through the painter so
// that lines and texts keep the printer's resolution.
void LaboratoryWindow::printPage() {
    QPainter painter;
    // If the printer cannot be opened, nothing is drawn.
    if (!painter.begin(&printer_))
        return;
    const QRect page = painter.viewport();
    painter.setFont(QFont(QStringLiteral("Arial"), 11));
    const QString heading =
        QStringLiteral("Laboratoire\u00a0: %1").arg(curves_->tabText(curves_->currentIndex()));
    const QRect box = painter.boundingRect(page, Qt::AlignLeft | Qt::AlignTop, heading);
    painter.drawText(page, Qt::AlignLeft | Qt::AlignTop, heading);
    // The gap under the heading is 1/40 of the page height: on a page 4000 pixels high, 100
    // pixels.
    const int top = box.bottom() + page.height() / 40;
    // The curves take the page's full width and all the height from that gap down to the bottom of
    // the page.
    curves_->render(painter, QRectF(page.left(), top, page.width(), page.bottom() - top));
    painter.end();
}
