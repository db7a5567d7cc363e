// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "laboratory/EnergyLoss.h"
#include "lesson/Lesson.h"
#include "pendulum/Energy.h"
#include "pendulum/Planet.h"

namespace {

laboratory::Swing earthSwing(double friction) {
    laboratory::Swing swing;
    swing.gravity = planets()[0].gravity;
    swing.lengthCm = 100;
    swing.massKg = 1;
    swing.releaseDeg = 20;
    swing.friction = friction;
    return swing;
}

}  // namespace

// Without friction the energy stays the exact m g L (1 − cos θ0); with it,
// what the swing loses is the work of the friction force.
TEST(EnergyLoss, TheLossIsTheWorkOfTheFriction) {
    const double g = planets()[0].gravity;
    const double exact = 1 * g * 1.0 * (1 - std::cos(20 / pendulum::kDegreesPerRadian));
    const struct {
        const char* name;
        double friction;
        double seconds;
    } cases[] = {{"no friction", 0, 10}, {"γ = 0,2 over 10 s", 0.2, 10}, {"γ = 1 over 3 s", 1, 3}};
    for (const auto& c : cases) {
        const laboratory::Outcome outcome = laboratory::after(earthSwing(c.friction), c.seconds);
        EXPECT_NEAR(outcome.startEnergy, exact, 1e-12 * exact) << c.name;
        if (c.friction == 0) {
            EXPECT_NEAR(outcome.endEnergy, exact, 1e-6 * exact) << c.name;
            EXPECT_EQ(outcome.frictionWork, 0) << c.name;
            continue;
        }
        EXPECT_LT(outcome.endEnergy, outcome.startEnergy * std::exp(-c.friction * c.seconds) * 1.1)
            << c.name;
        EXPECT_NEAR(outcome.endEnergy - outcome.startEnergy, outcome.frictionWork,
                    1e-4 * outcome.startEnergy)
            << c.name;
    }
}

// The numbers of the energy lesson's correction are those of the swing the
// pupil sees: the lesson's own pendulum, with the same friction, ends with
// the same energy.
TEST(EnergyLoss, FollowsTheLessonsSwing) {
    Lesson lesson;
    lesson.setup().changeLength(100);
    lesson.setup().changeMass(2);  // 1 kg
    lesson.setFriction(0.2);
    lesson.setup().releaseAt(20 / pendulum::kDegreesPerRadian);
    const int ticks = 10000 / lesson.clock().interval();
    for (int i = 0; i < ticks; ++i)
        lesson.tick();
    const double seconds = ticks * lesson.clock().interval() / 1000.0;
    const Energies shown = pendulum::energies(lesson.setup().pendulum(), 1);
    EXPECT_NEAR(laboratory::after(earthSwing(0.2), seconds).endEnergy, shown.mechanical(), 1e-9);
}
