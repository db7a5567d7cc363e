// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendulum/ParameterPanel.h"
#include "ui/Place.h"

#include <QComboBox>
#include <QEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <utility>

#include "pendulum/LengthField.h"
#include "pendulum/PendulumSetup.h"
#include "pendulum/Planet.h"
#include "pendulum/TypedLength.h"
#include "ui/ClickableLabel.h"
#include "ui/Platform.h"
#include "ui/UpDown.h"

using ui::place;

namespace {

// Gives a reading label the white, bordered, centred look of a field. It returns the same label,
// so it can wrap place() in one expression.
QLabel* whiteBox(QLabel* label) {
    label->setAutoFillBackground(true);
    label->setStyleSheet(QStringLiteral("background-color: white; border: 1px solid gray;"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

// The panel holds only references to the set-up and the platform, so both must outlive it.
ParameterPanel::ParameterPanel(PendulumSetup& setup, ui::Platform& platform, QWidget* parent)
    : QFrame(parent), setup_(setup), platform_(platform) {
    setObjectName(QStringLiteral("Picparam"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    setFrameShape(QFrame::Box);
    // A click on the panel's captions or background takes the keyboard focus
    // here, away from the control that had it: keys typed next never go to
    // the table's active cell behind the pupil's back.
    setFocusPolicy(Qt::ClickFocus);

    titleBar =
        place(new ClickableLabel(QStringLiteral(" Paramètres"), this), "Label8", 0, 0, 217, 17);
    titleBar->setStyleSheet(QStringLiteral("background-color: rgb(0,0,128); color: white;"));
    titleBar->setCursor(Qt::PointingHandCursor);
    titleBar->setToolTip(QStringLiteral("Cacher les paramètres"));

    placeCaption = place(new QLabel(QStringLiteral("Lieu :"), this), "Label1", 8, 28, 33, 17);
    placeList = place(new QComboBox(this), "Combo1", 48, 24, 145, 21);
    placeList->setEditable(false);
    placeList->setAccessibleName(QStringLiteral("Lieu"));

    massCaption =
        place(new QLabel(QStringLiteral("Masse du pendule :"), this), "Label5", 8, 58, 105, 17);
    massReading = whiteBox(place(new QLabel(this), "Labmasse", 112, 56, 65, 17));
    massUpDown = place(new UpDown(this), "UpDown1", 176, 56, 16, 17);
    // The up-down counts mass positions, not masses. PendulumSetup::massText turns a position into
    // the reading shown beside it.
    massUpDown->setRange(PendulumSetup::kMinMass, PendulumSetup::kMaxMass);
    massUpDown->setAccessibleName(QStringLiteral("Masse du pendule"));

    mastCaption =
        place(new QLabel(QStringLiteral("Hauteur du mât :"), this), "Label2", 8, 80, 89, 17);
    shortMast = place(new QRadioButton(QStringLiteral("2 m"), this), "Option1", 104, 80, 65, 17);
    tallMast = place(new QRadioButton(QStringLiteral("4 m"), this), "Option2", 104, 96, 65, 17);
    // This is only a first state: showMast in bindToSetup checks the set-up's own mast right
    // after.
    shortMast->setChecked(true);

    lengthCaption =
        place(new QLabel(QStringLiteral("Longueur du pendule, mesurée entre l'axe de rotation "
                                        "et le centre de la sphère :"),
                         this),
              "Label7", 8, 120, 185, 41);
    lengthCaption->setWordWrap(true);
    lengthReading = place(new LengthField(this), "Labelong", 8, 164, 57, 17);
    lengthReading->setAccessibleName(QStringLiteral("Longueur du pendule en mètres"));
    lengthReading->setStyleSheet(
        QStringLiteral("background-color: white; border: 1px solid gray;"));
    lengthBar = place(new QScrollBar(Qt::Horizontal, this), "updown2", 72, 164, 121, 17);
    // The bar starts with the short mast's maximum. showMast later sets whatever maximum the
    // set-up gives for the mast in use.
    lengthBar->setRange(PendulumSetup::kMinLengthCm, PendulumSetup::kShortMastMaxCm);
    lengthBar->setSingleStep(PendulumSetup::kLengthArrowStep);
    lengthBar->setPageStep(PendulumSetup::kLengthPageStep);
    // This runs before valueChanged is connected, so it never reaches the set-up. showLength then
    // moves the bar to the set-up's actual length.
    lengthBar->setValue(PendulumSetup::kStartLengthCm);
    lengthBar->setAccessibleName(QStringLiteral("Longueur du pendule"));
    // A scroll bar takes no focus by itself, and its arrow keys go against its
    // values (Right lowers them); this bar is a value, greater to the right.
    lengthBar->setFocusPolicy(Qt::StrongFocus);
    lengthBar->setInvertedControls(false);

    // Rows are added in the order of planets(), so a row index is the place index the set-up uses,
    // kPlanetXIndex included.
    for (const Planet& planet : planets())
        placeList->addItem(planet.listText);
    // The list is filled before binding because adding the first item moves its index from -1 to
    // 0. If choosePlace were already connected, that change would reach it.
    bindToSetup();
    explainControls();
}

namespace {

const QString kMassText = QStringLiteral("Modifier la masse du pendule");
const QString kLengthLabelText =
    QStringLiteral("Utiliser le curseur pour modifier la longueur du pendule");
const QString kLengthBarText =
    QStringLiteral("Utiliser ce curseur pour modifier la longueur du pendule");
const QString kPlaceText = QStringLiteral("Modifier la planète");
const QString kTypingLengthText =
    QStringLiteral("Tapez la longueur en mètres puis appuyez sur Entrée, ou utilisez le curseur");

}  // namespace

void ParameterPanel::explainControls() {
    // Status tips show while the pointer is over a control. The focus gets its texts through the
    // event filter installed below.
    for (QWidget* control : {static_cast<QWidget*>(massCaption), static_cast<QWidget*>(massReading),
                             static_cast<QWidget*>(massUpDown)})
        control->setStatusTip(kMassText);
    for (QWidget* control :
         {static_cast<QWidget*>(lengthCaption), static_cast<QWidget*>(lengthReading)})
        control->setStatusTip(kLengthLabelText);
    // What the keyboard's focus shows.
    placeList->installEventFilter(this);
    lengthBar->installEventFilter(this);
    // Dragging the slider repeats the bar's text even when the bar already has the focus, for
    // example after another text replaced it.
    connect(lengthBar, &QScrollBar::sliderMoved, this, [this] { emit statusText(kLengthBarText); });
}

// Only a FocusIn of the two watched controls emits a text. Every event still goes on to QFrame's
// filter, so none is stopped here.
bool ParameterPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == placeList)
            emit statusText(kPlaceText);
        else if (watched == lengthBar)
            emit statusText(kLengthBarText);
    }
    return QFrame::eventFilter(watched, event);
}

void ParameterPanel::bindToSetup() {
    // Each control runs the set-up's own operation, and every control follows
    // the set-up, whoever changed it (a file, an exercise, the keyboard).
    connect(placeList, &QComboBox::currentIndexChanged, this, &ParameterPanel::choosePlace);
    // currentIndexChanged is not emitted when the row already chosen is picked again, but
    // activated is. placeJustChosen_ tells the two cases apart.
    connect(placeList, &QComboBox::activated, this, &ParameterPanel::chooseSamePlace);
    // Controls call the set-up's operations directly. The panel learns the outcome only through
    // the set-up's signals connected below.
    connect(massUpDown, &UpDown::valueChanged, &setup_, &PendulumSetup::changeMass);
    connect(lengthBar, &QScrollBar::valueChanged, &setup_, &PendulumSetup::changeLength);
    connect(shortMast, &QRadioButton::clicked, this, [this] { setup_.changeMast(false); });
    connect(tallMast, &QRadioButton::clicked, this, [this] { setup_.changeMast(true); });
    connect(titleBar, &ClickableLabel::clicked, this, &QWidget::hide);
    connect(lengthReading, &LengthField::lengthTyped, this, &ParameterPanel::takeTypedLength);
    connect(lengthReading, &LengthField::focused, this,
            [this] { emit statusText(kTypingLengthText); });

    connect(&setup_, &PendulumSetup::placeChanged, this, &ParameterPanel::showPlace);
    connect(&setup_, &PendulumSetup::massChanged, this, &ParameterPanel::showMass);
    connect(&setup_, &PendulumSetup::lengthChanged, this, &ParameterPanel::showLength);
    connect(&setup_, &PendulumSetup::mastChanged, this, &ParameterPanel::showMast);
    // The set-up as it stands now.
    showMast(setup_.tallMast());
    // The mast goes first because it sets the bar's maximum. With a tall mast and a length above
    // the short mast's maximum, setValue would otherwise be clipped.
    showPlace(setup_.placeIndex());
    showMass(setup_.massPosition());
    showLength(setup_.lengthCm());
}

void ParameterPanel::showPlace(int index) {
    if (placeList->currentIndex() != index) {
        // The signal is blocked so that showing the set-up's place does not call choosePlace
        // again. Without it, the panel would ask for a code or rerun changePlace.
        QSignalBlocker block(placeList);
        placeList->setCurrentIndex(index);
    }
    // A new code of Planète X comes as a change of place too.
    placeList->setItemText(kPlanetXIndex, placeListText(kPlanetXIndex, index, setup_.planetCode()));
}

void ParameterPanel::choosePlace(int index) {
    // An index of -1 means no row is current, so there is nothing to choose.
    if (index < 0)
        return;
    // The flag is set before any dialog, so the activated signal that follows this same choice
    // does not ask for the code a second time.
    placeJustChosen_ = true;
    if (index == kPlanetXIndex) {
        const std::optional<int> code = askPlanetCode();
        if (!code) {
            // When the code is cancelled, the list goes back to the set-up's place, with its
            // signal blocked by showPlace.
            showPlace(setup_.placeIndex());
            return;
        }
        // The code is set before the place, so by the time changePlace runs, Planète X already
        // carries the new code.
        setup_.changePlanetCode(*code);
    }
    setup_.changePlace(index);
}

void ParameterPanel::chooseSamePlace(int index) {
    // std::exchange clears the flag in every case, so only the first activated after a change is
    // skipped. Picking any other place again does nothing.
    if (std::exchange(placeJustChosen_, false) || index != kPlanetXIndex)
        return;
    if (const std::optional<int> code = askPlanetCode())
        setup_.changePlanetCode(*code);
}

std::optional<int> ParameterPanel::askPlanetCode() {
    const QString title = QStringLiteral("Code de la planète");
    // The dialog opens on the current code as text.
    QString typed = planetCodeText(setup_.planetCode());
    // The loop runs until the text gives a code or the dialog is cancelled. After a refusal, the
    // warning names the trimmed text and the dialog reopens on what was typed, ready to be
    // corrected.
    for (;;) {
        const std::optional<QString> answer = platform_.inputText(
            this, title,
            QStringLiteral("Planète X\u00A0: tapez le code à quatre chiffres donné par le "
                           "professeur."),
            typed);
        if (!answer)
            return std::nullopt;
        if (const std::optional<int> code = readPlanetCode(*answer))
            return code;
        platform_.message(
            this, ui::Icon::Warning, title,
            QStringLiteral("Le code de la planète est formé de quatre chiffres, "
                           "de 0000 à 9999 (par exemple 0427)\u202F; «\u00A0%1\u00A0» "
                           "n'en est pas un.")
                .arg(answer->trimmed()),
            ui::Buttons::Ok);
        typed = *answer;
    }
}

void ParameterPanel::showMass(int position) {
    // The up-down is blocked for the same reason as the list: the position shown must not go back
    // to changeMass.
    if (massUpDown->value() != position) {
        QSignalBlocker block(massUpDown);
        massUpDown->setValue(position);
    }
    massReading->setText(PendulumSetup::massText(position));
}

void ParameterPanel::showLength(int lengthCm) {
    if (lengthBar->value() != lengthCm) {
        QSignalBlocker block(lengthBar);
        lengthBar->setValue(lengthCm);
    }
    // The field stores this text as its shown length. Escape restores it, and a later edit is
    // compared against it.
    lengthReading->showLength(PendulumSetup::lengthText(lengthCm));
}

void ParameterPanel::takeTypedLength(const QString& text) {
    const TypedLength typed = readTypedLength(text, setup_);
    // An empty lengthCm means the text was refused, and refusal holds the reason put in the status
    // line.
    if (typed.lengthCm) {
        setup_.changeLength(*typed.lengthCm);
        // The reason of an earlier refusal holds no more.
        if (std::exchange(lengthRefused_, false))
            emit statusText(kTypingLengthText);
    } else {
        emit statusText(typed.refusal);
        lengthRefused_ = true;
    }
    // The field shows the pendulum's length again, whatever was typed.
    showLength(setup_.lengthCm());
}

void ParameterPanel::showMast(bool tall) {
    {
        // Both buttons are blocked so that checking one, which unchecks the other, emits nothing
        // from either.
        QSignalBlocker block1(shortMast);
        QSignalBlocker block2(tallMast);
        (tall ? tallMast : shortMast)->setChecked(true);
    }
    QSignalBlocker block(lengthBar);
    // If the new maximum lies below the bar's value, the bar clamps it with valueChanged blocked,
    // so changeLength is not called from here.
    lengthBar->setMaximum(setup_.maxLengthCm());
}
