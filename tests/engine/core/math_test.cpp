/*
 * Pins down the axes, turning order and angle ranges of the rotation helpers, and the bounds of
 * whole-number random ranges.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"

namespace engine {
namespace {

TEST(Rotations, FollowLeftHandedAxes) {
    // In the row with three right angles, z takes right to up, x takes up to forward, and y takes
    // forward back to right.
    const struct {
        Quat rotation;
        Vec3 from, to;
    } cases[] = {
        {Euler(0, 90, 0), kForward, kRight},
        {Euler(90, 0, 0), kForward, -kUp},
        {Euler(90, 90, 90), kRight, kRight},  // z, then x, then y
        {LookRotation({-3, 0, 0}), kRight, kForward},
        {LookRotation(kUp), kForward, kUp},
        {LookRotation(kZero), kForward, kForward},
        {FromToRotation(kUp, -kUp), kUp, -kUp},
        {RotateTowards(kNoRotation, Euler(0, 170, 0), 90), kForward, kRight},
    };
    for (const auto& [rotation, from, to] : cases) {
        EXPECT_LT(Distance(rotation * from, to), 1e-5f) << &rotation - &cases[0].rotation;
    }
    EXPECT_NEAR(SignedAngle(kForward, kRight), 90, 1e-3f);
    // Angles come back between 0 and 360, so -20 returns as 340.
    EXPECT_LT(Distance(EulerAngles(Euler(-20, 200, 35)), Vec3{340, 200, 35}), 1e-2f);
}

TEST(Random, WholeRangesLeaveOutTheirEnd) {
    Random random(7);
    std::set<int> drawn;
    // With 200 draws over four values, each is all but certain to turn up.
    for (int i = 0; i < 200; ++i) drawn.insert(random.Range(-1, 3));
    EXPECT_EQ(drawn, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace engine
