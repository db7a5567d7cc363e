// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "pendulum/Energy.h"
#include "pendulum/PendulumState.h"

namespace {

PendulumState released(double degrees, float gravity, int16_t lengthCm, double friction = 0) {
    PendulumState s;
    s.gravity = gravity;
    s.lengthM = pendulum::metres(lengthCm);
    stopPendulum(s);
    setFriction(s, friction);
    s.angle = degrees / pendulum::kDegreesPerRadian;
    std::mt19937 random(1);
    releasePendulum(s, random);
    return s;
}

struct Peak {
    double time;
    double amplitude;
};

// The turning points of |theta|, each placed by the parabola through the three
// steps around it, over the given simulated seconds.
std::vector<Peak> peaks(PendulumState s, double seconds) {
    std::vector<Peak> found;
    double before = std::abs(s.angle);
    stepPendulum(s, 10);
    double now = std::abs(s.angle);
    for (double t = 0.01; t < seconds; t += pendulum::kTimeStep) {
        stepPendulum(s, 10);
        const double after = std::abs(s.angle);
        if (now >= before && now > after) {
            const double curvature = before - 2 * now + after;
            const double shift = (before - after) / (2 * curvature);
            found.push_back({t + shift * pendulum::kTimeStep, now - (before - after) * shift / 4});
        }
        before = now;
        now = after;
    }
    return found;
}

}  // namespace

// Without friction the motion must stay exactly what it always was: these are
// the states the energy-keeping steps reached after ten simulated minutes
// before friction existed.
TEST(Friction, NoneLeavesTheMotionBitForBitAsItWas) {
    struct Case {
        const char* name;
        double degrees;
        float gravity;
        int16_t lengthCm;
        double angle;
        double velocity;
    };
    const Case cases[] = {
        {"30 degrees on Terre", 30, 9.8f, 150, 0x1.e7b42d1dd6aa4p-2, 0x1.16be6d8f46dfap-1},
        {"170 degrees on Lune", 170, 1.62f, 380, -0x1.7197df40039f4p+1, 0x1.ec13f662037e5p-4},
        {"-60 degrees on Mars", -60, 3.71f, 20, 0x1.0202a635ab801p-1, 0x1.dddf414f7cc34p+1},
    };
    for (const Case& c : cases) {
        PendulumState s = released(c.degrees, c.gravity, c.lengthCm);
        for (int i = 0; i < 10000; ++i)
            stepPendulum(s, 60);
        EXPECT_EQ(s.angle, c.angle) << c.name;
        EXPECT_EQ(s.angularVelocity, c.velocity) << c.name;
    }
}

// The mechanical energy of a swing without friction stays the release's over
// ten simulated minutes; the only departure comes from the turning points,
// where the step may pass the release angle by a hair before turning back.
TEST(Friction, WithoutItTheMechanicalEnergyStaysTheRelease) {
    struct Case {
        const char* name;
        double degrees;
        float gravity;
        int16_t lengthCm;
        int massPosition;
    };
    const Case cases[] = {
        {"10 degrees, 1.50 m, 2 kg on Terre", 10, 9.8f, 150, 3},
        {"60 degrees, 0.20 m, 500 g on Mars", 60, 3.71f, 20, 1},
        {"170 degrees, 3.80 m, 10 kg on Lune", 170, 1.62f, 380, 5},
    };
    for (const Case& c : cases) {
        PendulumState s = released(c.degrees, c.gravity, c.lengthCm);
        const double m = pendulum::massKg(c.massPosition);
        const double e0 = pendulum::releaseEnergy(s, m);
        double worst = 0;
        for (int i = 0; i < 10000; ++i) {
            stepPendulum(s, 60);
            worst = std::max(worst, std::abs(pendulum::energies(s, m).mechanical() - e0) / e0);
        }
        EXPECT_LT(worst, 1e-5) << c.name;
        RecordProperty(c.name, QString::number(worst, 'g', 3).toStdString());
    }
}

// theta'' = -(g / L) sin(theta) - gamma theta': small swings die out as
// exp(-gamma t / 2), and the mechanical energy never rises.
TEST(Friction, SmallSwingsDecayAsTheExponentialOfHalfGammaT) {
    struct Case {
        const char* name;
        double gamma;
        int16_t lengthCm;
        float gravity;
    };
    const Case cases[] = {
        {"light friction, 1.50 m on Terre", 0.05, 150, 9.8f},
        {"medium friction, 0.50 m on Terre", 0.3, 50, 9.8f},
        {"strong friction, 1.50 m on Lune", 0.4, 150, 1.62f},
        {"dies out in a few periods, 1.50 m on Terre", 1.2, 150, 9.8f},
    };
    double worst = 0;
    for (const Case& c : cases) {
        const PendulumState start = released(5, c.gravity, c.lengthCm, c.gamma);
        const std::vector<Peak> found = peaks(start, 30);
        ASSERT_GE(found.size(), 4u) << c.name;
        for (const Peak& p : found) {
            const double expected =
                found.front().amplitude * std::exp(-c.gamma * (p.time - found.front().time) / 2);
            EXPECT_NEAR(p.amplitude / expected, 1, 0.01) << c.name << " at " << p.time << " s";
            worst = std::max(worst, std::abs(p.amplitude / expected - 1));
        }
        PendulumState s = start;
        const double e0 = pendulum::energies(s, 1).mechanical();
        double last = e0;
        for (int i = 0; i < 500; ++i) {
            stepPendulum(s, 60);
            const double e = pendulum::energies(s, 1).mechanical();
            EXPECT_LE(e, last + 1e-12 * e0) << c.name;
            last = e;
        }
    }
    RecordProperty("worst_relative_departure", QString::number(worst, 'g', 3).toStdString());
}

// Friction taken away mid-swing leaves the swing the energy it has then, not
// the release's: the amplitude must not jump back.
TEST(Friction, TakenAwayTheSwingKeepsTheEnergyItHasLeft) {
    PendulumState s = released(30, 9.8f, 150, 0.5);
    for (int i = 0; i < 100; ++i)
        stepPendulum(s, 60);
    const double left = pendulum::energies(s, 1).mechanical();
    ASSERT_LT(left, 0.5 * pendulum::releaseEnergy(s, 1));
    setFriction(s, 0);
    double worst = 0;
    for (int i = 0; i < 1000; ++i) {
        stepPendulum(s, 60);
        worst = std::max(worst, std::abs(pendulum::energies(s, 1).mechanical() - left) / left);
    }
    EXPECT_LT(worst, 1e-4);
}

TEST(Energy, KineticAndPotentialFromMassLengthAndPlace) {
    PendulumState s;
    s.lengthM = 2;
    s.gravity = 9.8f;
    s.angle = pendulum::kPi / 2;
    s.angularVelocity = 3;
    const Energies e = pendulum::energies(s, pendulum::massKg(2));
    EXPECT_NEAR(e.kinetic, 0.5 * 1 * 4 * 9, 1e-12);
    EXPECT_NEAR(e.potential, 1 * 9.8 * 2 * (1 - std::cos(pendulum::kPi / 2)), 1e-5);
    EXPECT_EQ(pendulum::massKg(1), 0.5);
    EXPECT_EQ(pendulum::massKg(5), 10);
    EXPECT_EQ(pendulum::massKg(0), 0) << "no mass outside the set-up's positions";
}
