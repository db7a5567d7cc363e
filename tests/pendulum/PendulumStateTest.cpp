#include <gtest/gtest.h>

#include "pendulum/PendulumState.h"

TEST(PendulumModel, ReleaseFromZeroDoesNothing) {
    PendulumState s;
    std::mt19937 rng(1);
    EXPECT_FALSE(releasePendulum(s, rng));
    EXPECT_FALSE(s.running);
}
