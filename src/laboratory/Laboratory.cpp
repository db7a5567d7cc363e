// SPDX-License-Identifier: GPL-3.0-or-later
#include "laboratory/Laboratory.h"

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
#include "laboratory/SeriesPanel.h"
#include "lesson/Lesson.h"
#include "pendulum/Energy.h"
#include "pendulum/Planet.h"
#include "pendulum/TwinScene.h"
#include "printing/ProgramPrinter.h"
#include "ui/Clipboard.h"
#include "ui/Platform.h"

const QString Laboratory::kTitle = QStringLiteral("Laboratoire");

namespace {

// One size is shared by the label and the image drawn into it, so the picture is never scaled.
constexpr QSize kSceneSize(300, 250);

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

// The period is written with three decimals in the default locale, e.g. 2.0064 shows as 2,006 s
// under a French locale. A pendulum with no measured period yet shows a dash.
QString periodText(int pendulum, const std::optional<double>& period) {
    const QString value = period ? QLocale().toString(*period, 'f', 3) + QStringLiteral("\u00a0s")
                                 : QStringLiteral("—");
    return QStringLiteral("Période du pendule %1\u00a0: %2").arg(pendulum).arg(value);
}

}  // namespace

Laboratory::Laboratory(Lesson& lesson, ui::Platform& platform, QPrinter& printer, QWidget* parent)
    : QWidget(parent, Qt::Window),
      lesson_(lesson),
      platform_(platform),
      printer_(printer),
      scene_(kSceneSize, QImage::Format_RGB32) {
    setObjectName(QStringLiteral("Laboratoire"));
    setWindowTitle(kTitle);

    sceneLabel_ = new QLabel(this);
    sceneLabel_->setObjectName(QStringLiteral("Scene"));
    sceneLabel_->setAccessibleName(QStringLiteral("Les deux pendules"));
    sceneLabel_->setFixedSize(kSceneSize);
    firstPeriod_ = new QLabel(this);
    firstPeriod_->setObjectName(QStringLiteral("Periode1"));
    secondPeriod_ = new QLabel(this);
    secondPeriod_->setObjectName(QStringLiteral("Periode2"));
    bars_ = new EnergyBars(this);
    // curves_ must exist before buildSimulationControls(), which reads its display window.
    curves_ = new LiveCurves(this);
    series_ = new SeriesPanel(lesson_, platform_, this);

    auto* left = new QVBoxLayout;
    left->addWidget(sceneLabel_);
    left->addWidget(firstPeriod_);
    left->addWidget(secondPeriod_);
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
    auto* content = new QWidget;
    // The content widget has no parent until setWidget() hands it to the scroll area, which then
    // owns it.
    auto* row = new QHBoxLayout(content);
    row->addLayout(left);
    row->addWidget(curves_, 1);
    row->addWidget(controls);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(scroll);
    // The window starts at 1180 × 700 unless the content needs more, e.g. a minimum of 1250 × 650
    // gives 1250 × 700.
    resize(QSize(1180, 700).expandedTo(content->minimumSizeHint()));

    // The lesson is connected first, then the widgets are filled from its current setup and
    // simulation. showSimulation() needs the speed, pause and step controls already built.
    connectLesson();
    showSetup();
    showSimulation();
}

QWidget* Laboratory::buildSimulationControls() {
    auto* box = new QGroupBox(QStringLiteral("Simulation"), this);
    box->setObjectName(QStringLiteral("Simulation"));
    auto* form = new QFormLayout(box);
    form->setContentsMargins(6, 6, 6, 6);
    form->setVerticalSpacing(3);

    speed_ = new QComboBox(box);
    speed_->setObjectName(QStringLiteral("Vitesse"));
    speed_->setAccessibleName(QStringLiteral("Vitesse de la simulation"));
    // Each item's data is its divisor, read back by currentData() and found again by findData() in
    // showSimulation().
    for (int divisor : {1, 2, 4, 10})
        speed_->addItem(divisor == 1 ? QStringLiteral("×1") : QStringLiteral("×1/%1").arg(divisor),
                        divisor);
    pause_ = button(box, "Pause", QStringLiteral("Pause"));
    pause_->setCheckable(true);
    step_ = button(box, "UnPas", QStringLiteral("Un pas"));
    step_->setToolTip(QStringLiteral("Avancer la simulation d’un pas"));
    auto* speedRow = new QHBoxLayout;
    speedRow->addWidget(speed_);
    speedRow->addWidget(pause_);
    speedRow->addWidget(step_);
    form->addRow(QStringLiteral("Vitesse\u00a0:"), speedRow);

    friction_ = new QDoubleSpinBox(box);
    friction_->setObjectName(QStringLiteral("Frottement"));
    friction_->setAccessibleName(QStringLiteral("Coefficient de frottement"));
    friction_->setDecimals(2);
    friction_->setRange(0, 2);
    friction_->setSingleStep(0.05);
    friction_->setSuffix(QStringLiteral("\u00a0s⁻¹"));
    // At the minimum, 0, the box reads "aucun" instead of a number.
    friction_->setSpecialValueText(QStringLiteral("aucun"));
    form->addRow(QStringLiteral("Frottement γ\u00a0:"), friction_);

    window_ = new QSpinBox(box);
    window_->setObjectName(QStringLiteral("Fenetre"));
    window_->setAccessibleName(QStringLiteral("Durée affichée"));
    window_->setRange(LiveCurves::kMinWindowS, LiveCurves::kMaxWindowS);
    window_->setSingleStep(5);
    // The starting value is set before the connection below, so it does not reach
    // setWindowSeconds().
    window_->setValue(curves_->windowSeconds());
    window_->setSuffix(QStringLiteral("\u00a0s"));
    form->addRow(QStringLiteral("Durée affichée\u00a0:"), window_);

    // These handlers only pass values to the lesson. Its simulationChanged then runs
    // showSimulation(), which only touches widgets whose value differs, so no loop forms.
    connect(speed_, &QComboBox::currentIndexChanged, this,
            [this] { lesson_.setSpeedDivisor(speed_->currentData().toInt()); });
    connect(pause_, &QPushButton::toggled, this, [this](bool on) { lesson_.setPaused(on); });
    connect(step_, &QPushButton::clicked, this, [this] { lesson_.stepOnce(); });
    connect(friction_, &QDoubleSpinBox::valueChanged, this,
            [this](double gamma) { lesson_.setFriction(gamma); });
    connect(window_, &QSpinBox::valueChanged, curves_, &LiveCurves::setWindowSeconds);
    return box;
}

QGroupBox* Laboratory::buildSecondPendulum() {
    second_ = new QGroupBox(QStringLiteral("Second pendule"), this);
    second_->setObjectName(QStringLiteral("SecondPendule"));
    second_->setCheckable(true);
    // Every value is taken from the lesson before the connections at the end, so filling the
    // controls does not run changeSecondPendulum().
    second_->setChecked(lesson_.secondPendulum().enabled());
    auto* grid = new QGridLayout(second_);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setVerticalSpacing(3);
    secondLength_ = new QDoubleSpinBox(second_);
    secondLength_->setObjectName(QStringLiteral("Longueur2"));
    secondLength_->setAccessibleName(QStringLiteral("Longueur du second pendule"));
    secondLength_->setDecimals(2);
    // The limits are kept in centimetres and shown in metres.
    secondLength_->setRange(SecondPendulum::kMinLengthCm / 100.0,
                            SecondPendulum::kMaxLengthCm / 100.0);
    secondLength_->setSingleStep(0.1);
    secondLength_->setValue(lesson_.secondPendulum().lengthCm() / 100.0);
    secondLength_->setSuffix(QStringLiteral("\u00a0m"));
    secondMass_ = new QComboBox(second_);
    secondMass_->setObjectName(QStringLiteral("Masse2"));
    secondMass_->setAccessibleName(QStringLiteral("Masse du second pendule"));
    for (int position = PendulumSetup::kMinMass; position <= PendulumSetup::kMaxMass; ++position)
        secondMass_->addItem(PendulumSetup::massText(position), position);
    // The items were added in order from kMinMass, so a position's row is its offset from that
    // minimum.
    secondMass_->setCurrentIndex(lesson_.secondPendulum().massPosition() - PendulumSetup::kMinMass);
    secondAngle_ = new QSpinBox(second_);
    secondAngle_->setObjectName(QStringLiteral("Angle2"));
    secondAngle_->setAccessibleName(QStringLiteral("Angle de lâcher du second pendule"));
    secondAngle_->setRange(-SecondPendulum::kMaxAngleDeg, SecondPendulum::kMaxAngleDeg);
    secondAngle_->setValue(int(std::lround(lesson_.secondPendulum().releaseAngleDeg())));
    secondAngle_->setSuffix(QStringLiteral("°"));
    grid->addWidget(new QLabel(QStringLiteral("Longueur\u00a0:"), second_), 0, 0);
    grid->addWidget(secondLength_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Masse\u00a0:"), second_), 0, 2);
    grid->addWidget(secondMass_, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Lâché à\u00a0:"), second_), 1, 0);
    grid->addWidget(secondAngle_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("avec le premier"), second_), 1, 2, 1, 2);

    // Any change of any control rewrites the whole of the second pendulum's settings, then redraws
    // the scene and the periods.
    connect(second_, &QGroupBox::toggled, this, &Laboratory::changeSecondPendulum);
    connect(secondLength_, &QDoubleSpinBox::valueChanged, this, &Laboratory::changeSecondPendulum);
    connect(secondMass_, &QComboBox::currentIndexChanged, this, &Laboratory::changeSecondPendulum);
    connect(secondAngle_, &QSpinBox::valueChanged, this, &Laboratory::changeSecondPendulum);
    return second_;
}

QWidget* Laboratory::buildButtons() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QPushButton* print = button(row, "Imprimer", QStringLiteral("Imprimer"));
    print->setToolTip(QStringLiteral("Imprimer les courbes"));
    QPushButton* copy = button(row, "Copier", QStringLiteral("Copier"));
    copy->setToolTip(QStringLiteral("Placer les courbes dans le presse-papiers"));
    QPushButton* close = button(row, "Fermer", QStringLiteral("Fermer"));
    layout->addWidget(print);
    layout->addWidget(copy);
    layout->addStretch(1);
    layout->addWidget(close);
    connect(print, &QPushButton::clicked, this, &Laboratory::printCurves);
    connect(copy, &QPushButton::clicked, this, &Laboratory::copyCurves);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    return row;
}

void Laboratory::connectLesson() {
    connect(&lesson_, &Lesson::ticked, this, &Laboratory::showTick);
    connect(&lesson_, &Lesson::setupChanged, this, &Laboratory::showSetup);
    connect(&lesson_, &Lesson::simulationChanged, this, &Laboratory::showSimulation);
    // A release starts the curves again at t = 0.
    connect(&lesson_.setup(), &PendulumSetup::released, this, [this] {
        // The release time becomes the origin, so the first sample after it has t = 0.
        originMs_ = lesson_.simulatedMs();
        curves_->clear();
    });
}

void Laboratory::changeSecondPendulum() {
    SecondPendulum& second = lesson_.secondPendulum();
    // Enabling is only touched when it differs from the box.
    if (second.enabled() != second_->isChecked())
        second.setEnabled(second_->isChecked());
    // Metres back to whole centimetres, e.g. 0.35 gives 35.
    second.setLength(int(std::lround(secondLength_->value() * 100)));
    second.setMass(secondMass_->currentData().toInt());
    second.setReleaseAngleDeg(secondAngle_->value());
    drawScene();
    showPeriods();
}

void Laboratory::showSimulation() {
    const int index = speed_->findData(lesson_.speedDivisor());
    // A divisor absent from the list (findData() gives −1) leaves the combo as it is.
    if (index >= 0 && index != speed_->currentIndex())
        speed_->setCurrentIndex(index);
    if (pause_->isChecked() != lesson_.paused())
        pause_->setChecked(lesson_.paused());
    step_->setEnabled(lesson_.paused());
    // The tolerance avoids setting the box again over a rounding difference, which would send
    // valueChanged back to the lesson.
    if (std::abs(friction_->value() - lesson_.friction()) > 1e-9)
        friction_->setValue(lesson_.friction());
}

void Laboratory::showSetup() {
    const PendulumState& state = lesson_.setup().pendulum();
    // Joules are hidden together on the bars and on the curves for places where gravityShown() is
    // false.
    const bool joules = gravityShown(lesson_.setup().placeIndex());
    bars_->setJoulesShown(joules);
    curves_->setEnergyValuesShown(joules);
    const double mass = pendulum::massKg(lesson_.setup().massPosition());
    bars_->show(pendulum::energies(state, mass),
                state.running ? pendulum::releaseEnergy(state, mass) : 1);
    drawScene();
    showPeriods();
}

void Laboratory::showTick() {
    // A closed laboratory costs the swing nothing.
    if (!isVisible())
        return;
    const PendulumState& state = lesson_.setup().pendulum();
    if (state.running) {
        const double mass = pendulum::massKg(lesson_.setup().massPosition());
        LiveCurves::Sample sample;
        sample.t = (lesson_.simulatedMs() - originMs_) / 1000.0;
        sample.angleDeg = state.angle * pendulum::kDegreesPerRadian;
        sample.velocity = state.angularVelocity;
        sample.energies = pendulum::energies(state, mass);
        // A sample taken while paused comes from a single step and is marked as one.
        sample.step = lesson_.paused();
        const SecondPendulum& second = lesson_.secondPendulum();
        // The second angle is set only while the second pendulum is enabled and swinging;
        // otherwise it stays unset in the sample.
        if (second.enabled() && second.state().running)
            sample.secondAngleDeg = second.state().angle * pendulum::kDegreesPerRadian;
        curves_->append(sample);
        bars_->show(sample.energies, pendulum::releaseEnergy(state, mass));
    }
    drawScene();
    showPeriods();
}

void Laboratory::drawScene() {
    const SecondPendulum& second = lesson_.secondPendulum();
    pendulum::draw(scene_, {&lesson_.setup().pendulum(), lesson_.setup().massPosition()},
                   {second.enabled() ? &second.state() : nullptr, second.massPosition()});
    sceneLabel_->setPixmap(QPixmap::fromImage(scene_));
}

void Laboratory::showPeriods() {
    const QString first = periodText(1, lesson_.periodMeter().lastPeriod());
    // Texts are only set when they change.
    if (firstPeriod_->text() != first)
        firstPeriod_->setText(first);
    const SecondPendulum& second = lesson_.secondPendulum();
    // The second period is hidden while that pendulum is off, but its text is still kept current.
    secondPeriod_->setVisible(second.enabled());
    const QString other = periodText(2, second.periodMeter().lastPeriod());
    if (secondPeriod_->text() != other)
        secondPeriod_->setText(other);
}

void Laboratory::copyCurves() {
    ui::copyImage(curves_->picture());
}

void Laboratory::printCurves() {
    // A cancelled printer choice prints nothing.
    if (!printing::choosePrinter(printer_, platform_, this))
        return;
    printing::printWithOutput(printer_, platform_, this, [this] { printPage(); });
}

// A heading, then the curves at the page's width, drawn through the painter so
// that lines and texts keep the printer's resolution.
void Laboratory::printPage() {
    QPainter painter;
    // A printer that cannot be opened leaves the page unprinted.
    if (!painter.begin(&printer_))
        return;
    const QRect page = painter.viewport();
    painter.setFont(QFont(QStringLiteral("Arial"), 11));
    const QString heading =
        QStringLiteral("Laboratoire\u00a0: %1").arg(curves_->tabText(curves_->currentIndex()));
    const QRect box = painter.boundingRect(page, Qt::AlignLeft | Qt::AlignTop, heading);
    painter.drawText(page, Qt::AlignLeft | Qt::AlignTop, heading);
    // The curves begin one fortieth of the page's height below the heading, e.g. 165 pixels on a
    // page 6600 pixels high.
    const int top = box.bottom() + page.height() / 40;
    // The curves take the full width and the rest of the page's height.
    curves_->render(painter, QRectF(page.left(), top, page.width(), page.bottom() - top));
    painter.end();
}
