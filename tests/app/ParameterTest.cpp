// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "Controls.h"
#include "MainWindowFixture.h"
#include "app/PendulumStage.h"
#include "app/WindowCommands.h"
#include "pendulum/AngleWindow.h"
#include "pendulum/ParameterPanel.h"
#include "pendulum/PendulumView.h"
#include "pendulum/Planet.h"
#include "ui/ClickableLabel.h"
#include "ui/UpDown.h"

namespace {

// Runs the dialog that "Définir" opens, acting on it while it is shown.
void defineAngle(MainWindow& window, ScriptedPlatform& platform,
                 const std::function<void(AngleWindow&)>& act) {
    // opened records that the button really reached a modal dialog; without it, a click that
    // opened nothing would pass silently.
    bool opened = false;
    platform.onModal = [&](QDialog& shown) {
        auto* dialog = qobject_cast<AngleWindow*>(&shown);
        ASSERT_NE(dialog, nullptr);
        opened = true;
        // The dialog is shown here so that act can check its visibility; otherwise it would never
        // be visible inside the scripted modal call.
        dialog->show();
        act(*dialog);
        // If act left the dialog open, it is rejected so that the scripted modal call can return.
        if (dialog->isVisible())
            dialog->reject();
    };
    window.findChild<QPushButton*>("Command3")->click();
    // onModal is cleared so that later dialogs in the same test are not handled by this script.
    platform.onModal = nullptr;
    EXPECT_TRUE(opened);
}

}  // namespace

TEST_F(MainWindowTest, DraggingTheSphereWithTheMouseAndLettingGo) {
    window->show();
    SphereHandle* handle = window->findChild<PendulumView*>("Picture1")->handle();
    // The press lands 16 pixels into the handle; the view records that grab point so that moving
    // the mouse keeps the bob under the same spot.
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(16, 16));
    EXPECT_EQ(window->findChild<PendulumView*>("Picture1")->grabPoint().x(), 16);
    // Pull the sphere 75 pixels right and 20 up: the rod turns, keeping its length.
    QTest::mouseMove(handle, QPoint(16 + 75, 16 - 20));
    // The bob is at (200, 370) below a pivot at y 220; moving 75 right and 20 up puts it 75 across
    // and 130 below the pivot, so the angle is atan(75 / 130), about 30°.
    EXPECT_NEAR(app->lesson().setup().pendulum().angle, std::atan(75.0 / 130.0), 1e-6);
    const pendulum::PendulumPixels shown = window->pendulumStage().shownPendulum();
    // The handle follows the redrawn bob, with its corner 16 pixels up and left of the bob's
    // centre.
    EXPECT_EQ(handle->pos(), QPoint(shown.bobX - 16, shown.bobY - 16));
    EXPECT_EQ(window->findChild<ReadoutLabel*>("Labelangle")->text(), QStringLiteral("30,0°"));
    // Releasing the left button after a drag starts the swing from the angle reached.
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(16, 16));

    EXPECT_TRUE(app->lesson().setup().pendulum().running);
    EXPECT_TRUE(handle->isHidden());
    EXPECT_FALSE(window->findChild<QPushButton*>("Commandstop")->isHidden());
    app->lesson().tick();
    // One tick already brings the angle back below the release angle, so the swing has started.
    EXPECT_LT(app->lesson().setup().pendulum().angle,
              app->lesson().setup().pendulum().releaseAngle);

    // « Commandstop » stops the swing, shows the handle again and returns the angle readout to 0°.
    window->findChild<QPushButton*>("Commandstop")->click();
    EXPECT_FALSE(app->lesson().setup().pendulum().running);
    EXPECT_FALSE(handle->isHidden());
    EXPECT_TRUE(window->findChild<QPushButton*>("Commandstop")->isHidden());
    EXPECT_EQ(window->findChild<ReadoutLabel*>("Labelangle")->text(), QStringLiteral("0°"));
}

TEST_F(MainWindowTest, AClickWithoutADragReleasesNothing) {
    window->show();
    SphereHandle* handle = window->findChild<PendulumView*>("Picture1")->handle();
    // A press and release without a move changes no angle, so nothing is released.
    QTest::mouseClick(handle, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(app->lesson().setup().pendulum().running);
    QTest::mousePress(handle, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mouseMove(handle, QPoint(60, 10));
    EXPECT_EQ(app->lesson().setup().pendulum().angle, 0) << "only the left button drags";
}

TEST_F(MainWindowTest, ShortMastClampsTheLengthBeforeLoweringTheMaximum) {
    // « Option2 » raises the pivot to y 20 and lets the length bar reach 380 cm.
    control<QRadioButton>(*window, "Picparam/Option2")->click();
    EXPECT_EQ(window->pendulumStage().shownPendulum().pivotY, 20);
    EXPECT_EQ(control<QScrollBar>(*window, "Picparam/updown2")->maximum(), 380);
    control<QScrollBar>(*window, "Picparam/updown2")->setValue(350);
    EXPECT_EQ(app->lesson().setup().lengthCm(), 350);

    // Back on « Option1 », the 350 cm length is first cut to 180 cm and then the maximum drops to
    // 180; the bob sits at 220 + 180 = 400 and the pendulum stays at rest.
    control<QRadioButton>(*window, "Picparam/Option1")->click();
    EXPECT_EQ(window->pendulumStage().shownPendulum().pivotY, 220);
    EXPECT_EQ(app->lesson().setup().lengthCm(), 180);
    EXPECT_EQ(control<LengthField>(*window, "Picparam/Labelong")->text(), QStringLiteral("1,80 m"));
    EXPECT_EQ(control<QScrollBar>(*window, "Picparam/updown2")->maximum(), 180);
    EXPECT_EQ(window->pendulumStage().shownPendulum().bobY, 400);
    EXPECT_FALSE(app->lesson().setup().pendulum().running);
}

TEST_F(MainWindowTest, ParameterChangesStopThePendulumAndRefuseValuesOutOfRange) {
    const QImage lightSphere =
        window->findChild<PendulumView*>("Picture1")->handle()->pixmap().toImage();
    // The pendulum is set swinging first so that the parameter change below can be seen to stop
    // it.
    app->lesson().setup().releaseAt(0.4);
    ASSERT_TRUE(app->lesson().setup().pendulum().running);

    EXPECT_TRUE(app->lesson().setup().changeMass(5));
    EXPECT_FALSE(app->lesson().setup().pendulum().running);
    // The mass list's index 5 reads « 10 kg », and the sphere's picture changes with the mass.
    EXPECT_EQ(control<QLabel>(*window, "Picparam/Labmasse")->text(), QStringLiteral("10 kg"));
    EXPECT_NE(window->findChild<PendulumView*>("Picture1")->handle()->pixmap().toImage(),
              lightSphere);

    // Selecting an entry in the list applies the place at once: index 1 gives g = 1.62 and index 2
    // gives 3.71.
    control<QComboBox>(*window, "Picparam/Combo1")->setCurrentIndex(1);
    EXPECT_EQ(app->lesson().setup().pendulum().gravity, 1.62f);
    EXPECT_TRUE(app->lesson().setup().changePlace(2));
    EXPECT_EQ(app->lesson().setup().pendulum().gravity, 3.71f);

    // Each out-of-range value returns false and leaves the list, the mass control and the length
    // as they were, without showing a message.
    EXPECT_FALSE(app->lesson().setup().changePlace(4));
    EXPECT_FALSE(app->lesson().setup().changePlace(-1));
    EXPECT_FALSE(app->lesson().setup().changeMass(0));
    EXPECT_FALSE(app->lesson().setup().changeMass(6));
    EXPECT_FALSE(app->lesson().setup().changeLength(19));
    EXPECT_FALSE(app->lesson().setup().changeLength(181)) << "the short mast's bar stops at 180";
    EXPECT_EQ(control<QComboBox>(*window, "Picparam/Combo1")->currentIndex(), 2);
    EXPECT_EQ(control<UpDown>(*window, "Picparam/UpDown1")->value(), 5);
    EXPECT_EQ(app->lesson().setup().lengthCm(), 150);
    EXPECT_TRUE(platform.messages.empty());
}

// Planète X asks for the teacher's code, insists on four digits, and keeps
// the place as it was when the pupil cancels; chosen again, it takes a new
// code. The list names the code of the planet the pupil is on, never its g.
// The list is worked from the keyboard, as a pupil may.
TEST_F(MainWindowTest, PlanetXTakesItsCodeFromTheInputBox) {
    QComboBox* list = control<QComboBox>(*window, "Picparam/Combo1");
    const PendulumSetup& setup = app->lesson().setup();
    // While no code is in force, the Planète X entry shows « g = ? » instead of a value.
    EXPECT_EQ(list->itemText(kPlanetXIndex), QStringLiteral("Planète X ( g =\u00A0? )"));
    list->setCurrentIndex(2);

    // Each request for a code consumes the next input; « 12a4 » is refused with a warning, and the
    // spaces around « 0427 » do not prevent it from being accepted.
    platform.inputs = {QStringLiteral("12a4"), QStringLiteral(" 0427 ")};
    // From place 2, Down selects Planète X, the next entry, which opens the code question.
    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(platform.messages.size(), 3u);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Code de la planète"));
    EXPECT_EQ(platform.messages[1].icon, ui::Icon::Warning);
    EXPECT_TRUE(platform.messages[1].text.contains(QStringLiteral("«\u00A012a4\u00A0»")));
    EXPECT_EQ(setup.placeIndex(), kPlanetXIndex);
    EXPECT_EQ(setup.planetCode(), 427);
    EXPECT_EQ(setup.pendulum().gravity, planetXGravity(427));
    // The accepted code is shown in the list with four digits, so 427 is written « 0427 ».
    EXPECT_EQ(list->currentText(), QStringLiteral("Planète X (code 0427)"));
    EXPECT_TRUE(platform.endRequests.empty()) << "the landscape of Planète X is missing";

    // Chosen again in the open list: the same place, a new code.
    platform.inputs = {QStringLiteral("2026")};
    // Emitting activated on the entry already selected still asks for a code, which is how a new
    // code is chosen without changing place.
    emit list->activated(kPlanetXIndex);
    EXPECT_EQ(setup.planetCode(), 2026);
    EXPECT_EQ(setup.pendulum().gravity, planetXGravity(2026));
    EXPECT_EQ(list->currentText(), QStringLiteral("Planète X (code 2026)"));

    // Leaving Planète X clears the code shown in its entry.
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(setup.placeIndex(), 2);
    EXPECT_EQ(list->itemText(kPlanetXIndex), QStringLiteral("Planète X ( g =\u00A0? )"))
        << "a code not in force is not named";
    platform.messages.clear();
    // An empty input stands for « Annuler »: a single question, after which place, list and
    // gravity all stay at place 2.
    platform.inputs = {QString()};  // « Annuler »
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(setup.placeIndex(), 2);
    EXPECT_EQ(list->currentIndex(), 2);
    EXPECT_EQ(setup.pendulum().gravity, 3.71f);
}

TEST_F(MainWindowTest, AngleDialogReleasesFromTheChosenSide) {
    // The dialog always opens with « à gauche » chosen; at 0° « Définir » releases nothing and the
    // dialog stays open.
    defineAngle(*window, platform, [](AngleWindow& d) {
        EXPECT_TRUE(control<QRadioButton>(d, "Option2")->isChecked())
            << "à gauche at every opening";
        EXPECT_EQ(control<QScrollBar>(d, "HScroll1")->value(), 0);
        control<QPushButton>(d, "Command2")->click();
        EXPECT_TRUE(d.isVisible()) << "0 releases nothing";
        control<QScrollBar>(d, "HScroll1")->setValue(30);
        EXPECT_EQ(control<QLabel>(d, "Label2")->text(), QStringLiteral(" 30°"));
        control<QPushButton>(d, "Command2")->click();
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_TRUE(app->lesson().setup().pendulum().running);
    app->lesson().tick();
    // A left release of 30° is stored as 2π minus 30° in radians; the first tick brings it back to
    // about −30°.
    EXPECT_NEAR(app->lesson().setup().pendulum().releaseAngle, 6.2831854 - 30.0 / 180 * 3.1415927,
                1e-12);
    EXPECT_NEAR(app->lesson().setup().pendulum().angle, -30.0 / 57.296, 0.01)
        << "the first tick wraps it";

    defineAngle(*window, platform, [](AngleWindow& d) {
        EXPECT_FALSE(d.parentWidget() == nullptr);
        EXPECT_EQ(control<QScrollBar>(d, "HScroll1")->value(), 30);
        // The slider's end of 180 is taken as 179.99°, released on the side of « Option1 ».
        control<QScrollBar>(d, "HScroll1")->setValue(180);
        control<QRadioButton>(d, "Option1")->click();
        control<QPushButton>(d, "Command2")->click();
    });
    EXPECT_EQ(app->windowCommands().dialogAngleDeg(), 179.99);
    EXPECT_NEAR(app->lesson().setup().pendulum().releaseAngle, 179.99 / 180 * 3.1415927, 1e-12);

    defineAngle(*window, platform, [](AngleWindow& d) {
        // The next opening shows the kept 179.99° as 179 on the slider.
        EXPECT_EQ(control<QScrollBar>(d, "HScroll1")->value(), 179);
        control<QPushButton>(d, "Command1")->click();
    });
    EXPECT_FALSE(app->lesson().setup().pendulum().running)
        << "Définir stops, Annuler keeps it stopped";
}

TEST_F(MainWindowTest, StopwatchCountsTicksAndShowsFrenchSeconds) {
    // « marret » toggles the stopwatch, and its caption switches between « Arrêt » and « Marche ».
    window->findChild<QPushButton*>("marret")->click();
    EXPECT_EQ(window->findChild<QPushButton*>("marret")->text(), QStringLiteral("Arrêt"));
    for (int i = 0; i < 50; ++i)
        app->lesson().tick();
    window->findChild<QPushButton*>("marret")->click();
    EXPECT_EQ(window->findChild<QPushButton*>("marret")->text(), QStringLiteral("Marche"));
    // 50 ticks of 60 ms make 3000 ms, shown as 03,00 s.
    EXPECT_EQ(window->findChild<ReadoutLabel*>("labelchro")->text(),
              QStringLiteral("0 h 00 min 03,00 s"));
    // A tick after stopping adds nothing, so the elapsed time stays at 3000 ms.
    app->lesson().tick();
    EXPECT_EQ(app->lesson().stopwatch().elapsedMs, 3000);

    window->findChild<QPushButton*>("RAZ")->click();
    EXPECT_EQ(window->findChild<ReadoutLabel*>("labelchro")->text(), QStringLiteral("0"));
    // « RAZ » while running resets to zero without stopping the stopwatch, so one more tick shows
    // 60 ms as 00,06 s.
    window->findChild<QPushButton*>("marret")->click();
    window->findChild<QPushButton*>("RAZ")->click();
    app->lesson().tick();
    EXPECT_EQ(window->findChild<ReadoutLabel*>("labelchro")->text(),
              QStringLiteral("0 h 00 min 00,06 s"));
}

TEST_F(MainWindowTest, ParameterPanelHidesUnderItsTitleAndComesBackFromItsTab) {
    window->show();
    // Clicking the panel's title label hides the panel and shows the « Image3 » tab; clicking that
    // tab brings the panel back.
    QTest::mouseClick(control<ClickableLabel>(*window, "Picparam/Label8"), Qt::LeftButton);
    EXPECT_TRUE(window->findChild<ParameterPanel*>("Picparam")->isHidden());
    EXPECT_TRUE(window->findChild<ClickableLabel*>("Image3")->isVisible());
    EXPECT_EQ(window->findChild<ClickableLabel*>("Image3")->toolTip(),
              QStringLiteral("Modifier les paramètres"));
    QTest::mouseClick(window->findChild<ClickableLabel*>("Image3"), Qt::LeftButton);
    EXPECT_FALSE(window->findChild<ParameterPanel*>("Picparam")->isHidden());
}
