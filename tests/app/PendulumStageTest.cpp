// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "MainWindowFixture.h"
#include "app/PendulumStage.h"

// The stage hangs the set-up's pendulum from its mast's hinge, one pixel for
// a centimetre: on the 4 m mast the hinge is 200 pixels higher, the sphere
// drawn and its handle laid where the rod's length puts it, and a drag turns
// the rod about that hinge.
TEST_F(MainWindowTest, TheStageHangsThePendulumFromItsMastsHinge) {
    window->show();
    PendulumSetup& setup = app->lesson().setup();
    setup.changeMast(true);
    ASSERT_TRUE(setup.changeLength(300));
    PendulumStage& stage = window->pendulumStage();
    const pendulum::PendulumPixels shown = stage.shownPendulum();
    EXPECT_EQ(QPoint(shown.pivotX, shown.pivotY), QPoint(200, 20));
    EXPECT_EQ(QPoint(shown.bobX, shown.bobY), QPoint(200, 320));
    EXPECT_EQ(stage.handle()->pos(), QPoint(200 - 16, 320 - 16));
    const QColor sphereCentre = stage.handle()->pixmap().toImage().pixelColor(16, 16);
    EXPECT_EQ(stage.scene().standardPicture().pixelColor(200, 320), sphereCentre);

    // Pulled 100 pixels to the right at the sphere's own height: 100 across
    // for 300 down from the hinge.
    emit stage.sphereDragged(300, 320);
    EXPECT_NEAR(setup.pendulum().angle, std::atan(100.0 / 300.0), 1e-6);
    const pendulum::PendulumPixels dragged = stage.shownPendulum();
    EXPECT_EQ(QPoint(dragged.bobX, dragged.bobY),
              QPoint(200 + int(std::nearbyint(300 * std::sin(setup.pendulum().angle))),
                     20 + int(std::nearbyint(300 * std::cos(setup.pendulum().angle)))));
    EXPECT_EQ(stage.handle()->pos(), QPoint(dragged.bobX - 16, dragged.bobY - 16));
    EXPECT_EQ(stage.scene().standardPicture().pixelColor(dragged.bobX, dragged.bobY), sphereCentre);
    emit stage.sphereReleased();
    EXPECT_TRUE(setup.running());
}
