// The main window's pendulum side: parameter changes, the drag of the sphere,
// the release and stop, the stopwatch and the timer tick.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "app/feuilleP.h"
#include "pendulum/PendulumView.h"
#include "pendulum/Picparam.h"
#include "pendulum/Planet.h"
#include "pendulum/SphereDrag.h"
#include "pendulum/defangle.h"
#include "ui/ClickableLabel.h"
#include "ui/UpDown.h"

namespace {

const char* const kMassTexts[] = {"500 g", "1 kg", "2 kg", "5 kg", "10 kg"};
constexpr int kShortMastMaxCm = 180;
constexpr int kTallMastMaxCm = 380;
constexpr int kMinLengthCm = 20;

}  // namespace

void feuilleP::connectParameters() {
    Picparam* p = picparam;
    connect(p->Combo1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            changePlace(index);
    });
    connect(p->UpDown1, &UpDown::valueChanged, this, &feuilleP::changeMass);
    connect(p->updown2, &QScrollBar::valueChanged, this, &feuilleP::changeLength);
    connect(p->Option1, &QRadioButton::clicked, this, [this] { changeMast(false); });
    connect(p->Option2, &QRadioButton::clicked, this, [this] { changeMast(true); });
    connect(p->Label8, &ClickableLabel::clicked, this, [this] { picparam->hide(); });
    connect(Image3, &ClickableLabel::clicked, this, [this] { picparam->show(); });

    SphereHandle* handle = Picture1->handle();
    connect(handle, &SphereHandle::pressed, this, &feuilleP::Image1_MouseDown);
    connect(handle, &SphereHandle::dragged, this, &feuilleP::Image1_MouseMove);
    connect(handle, &SphereHandle::released, this, [this] { Image1_MouseUp(); });
}

int feuilleP::placeIndex() const {
    return picparam->Combo1->currentIndex();
}
int feuilleP::massPosition() const {
    return picparam->UpDown1->value();
}
bool feuilleP::tallMast() const {
    return picparam->Option2->isChecked();
}

bool feuilleP::changePlace(int index) {
    if (index < 0 || index >= static_cast<int>(planets().size()))
        return false;
    if (picparam->Combo1->currentIndex() != index) {
        QSignalBlocker block(picparam->Combo1);
        picparam->Combo1->setCurrentIndex(index);
    }
    Commandstop_Click();
    pendulum.gravity = planets()[static_cast<size_t>(index)].gravity;
    rebuildBackground();
    return true;
}

void feuilleP::rebuildBackground() {
    const int index = std::max(0, placeIndex());
    scene_.rebuildBackground(loadPhotograph(planets()[static_cast<size_t>(index)].photograph),
                             pendulum.pivotY);
    Picture1->setPicture(scene_.picture());
}

bool feuilleP::changeMass(int position) {
    if (position < 1 || position > 5)
        return false;
    if (picparam->UpDown1->value() != position) {
        QSignalBlocker block(picparam->UpDown1);
        picparam->UpDown1->setValue(position);
    }
    picparam->Labmasse->setText(QString::fromUtf8(kMassTexts[position - 1]));
    loadMassPictures(position);
    Picture1->handle()->setPixmap(QPixmap::fromImage(sphere_));
    Commandstop_Click();
    return true;
}

void feuilleP::loadMassPictures(int position) {
    sphere_ = scene::keyedSprite(QImage(QStringLiteral(":/pictures/sphere%1.png").arg(position)));
    shadow_ = scene::keyedSprite(QImage(QStringLiteral(":/pictures/shadow%1.png").arg(position)));
}

bool feuilleP::changeLength(int lengthCm) {
    QScrollBar* bar = picparam->updown2;
    if (lengthCm < bar->minimum() || lengthCm > bar->maximum())
        return false;
    if (bar->value() != lengthCm) {
        QSignalBlocker block(bar);
        bar->setValue(lengthCm);
    }
    picparam->Labelong->setText(QLocale().toString(lengthCm / 100.0, 'f', 2) +
                                QStringLiteral(" m"));
    pendulum.lengthCm = static_cast<int16_t>(lengthCm);
    Commandstop_Click();
    return true;
}

void feuilleP::changeMast(bool tall) {
    {
        QSignalBlocker block1(picparam->Option1);
        QSignalBlocker block2(picparam->Option2);
        (tall ? picparam->Option2 : picparam->Option1)->setChecked(true);
    }
    QScrollBar* bar = picparam->updown2;
    if (!tall) {
        pendulum.pivotY = pendulum::kPivotYShortMast;
        if (bar->value() > kShortMastMaxCm)
            changeLength(kShortMastMaxCm);
        QSignalBlocker block(bar);
        bar->setMaximum(kShortMastMaxCm);
    } else {
        pendulum.pivotY = pendulum::kPivotYTallMast;
        QSignalBlocker block(bar);
        bar->setMaximum(kTallMastMaxCm);
    }
    Picture1->hide();
    changePlace(std::max(0, placeIndex()));
    Picture1->show();
    Commandstop_Click();
}

void feuilleP::tige() {
    scene_.drawPendulum(pendulum, sphere_, shadow_);
    Picture1->setPicture(scene_.picture());
    Labelangle->setText(scene::angleLabelText(pendulum.angle));
}

void feuilleP::placeHandleOnSphere() {
    SphereHandle* handle = Picture1->handle();
    handle->move(pendulum.bobX - handle->width() / 2, pendulum.bobY - handle->height() / 2);
}

void feuilleP::Commandstop_Click() {
    Commandstop->hide();
    stopPendulum(pendulum);
    tige();
    placeHandleOnSphere();
    Labelangle->setText(QStringLiteral("0°"));
    Picture1->handle()->show();
}

void feuilleP::Image1_MouseUp() {
    if (!releasePendulum(pendulum, random_))
        return;
    Commandstop->show();
    Picture1->handle()->hide();
}

void feuilleP::Image1_MouseDown(QPointF position, Qt::MouseButton button) {
    if (button != Qt::LeftButton)
        return;
    grabX = static_cast<int16_t>(std::nearbyint(position.x()));
    grabY = static_cast<int16_t>(std::nearbyint(position.y()));
}

void feuilleP::Image1_MouseMove(QPointF position, Qt::MouseButtons buttons) {
    if (buttons != Qt::LeftButton)
        return;
    SphereHandle* handle = Picture1->handle();
    SphereDrag drag;
    drag.sphereX = static_cast<float>(position.x()) + handle->x() - grabX + 16;
    drag.sphereY = static_cast<float>(position.y()) + handle->y() - grabY + 16;
    drag.tallMast = tallMast();
    dragSphere(pendulum, drag);
    tige();
    placeHandleOnSphere();
}

void feuilleP::Command3_Click() {
    Commandstop_Click();
    defangle dialog(
        dialogAngleDeg,
        [this](double angle) {
            pendulum.angle = angle;
            Image1_MouseUp();
        },
        this);
    showModal(dialog);
}

void feuilleP::Timer1_Timer() {
    const int interval = Timer1.interval();
    if (stopwatch::tick(chrono, interval))
        labelchro->setText(stopwatch::displayText(chrono));
    if (!pendulum.running)
        return;
    stepPendulum(pendulum, interval);
    tige();
}

void feuilleP::showMarret() {
    marret->setText(chrono.running ? QStringLiteral("Arrêt") : QStringLiteral("Marche"));
    marret->setStyleSheet(
        chrono.running
            ? QStringLiteral("background-color: rgb(255,233,100); border: 1px solid gray;")
            : QStringLiteral("background-color: rgb(128,255,128); border: 1px solid gray;"));
}

void feuilleP::marret_Click() {
    chrono.running = !chrono.running;
    showMarret();
}

void feuilleP::RAZ_Click() {
    stopwatch::reset(chrono);
    labelchro->setText(stopwatch::resetText());
}
