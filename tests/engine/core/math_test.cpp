/*
 * Checks fixed results of the maths helpers, then shows that reseeding makes the play stream
 * repeat even when the decoration stream is drawn from in between.
 */
#include "engine/core/random.h"
#include "support/engine_test.h"

namespace lw {
namespace {

// The third check traces the order: Z by 90 takes right to up, X by 90 takes up to forward, Y by
// 90 takes forward back to right.
TEST(Math, SpaceIsLeftHandedAndEulerAnglesApplyZThenXThenY) {
    EXPECT_TRUE(isNear(euler(0, 90, 0) * WORLD_FORWARD, WORLD_RIGHT));
    EXPECT_TRUE(isNear(euler(90, 0, 0) * WORLD_FORWARD, -WORLD_UP));
    EXPECT_TRUE(isNear(euler(90, 90, 90) * WORLD_RIGHT, WORLD_RIGHT));
    EXPECT_TRUE(isNear(toEuler(lookRotation({1, -1, 0})), {45, 90, 0}));
}

TEST(Math, EulerAnglesReadBackInRangeAndSurviveAVerticalPitch) {
    // In the last case the pitch of -270 is 90, where yaw and roll share one axis, so the roll of
    // -19.446 reads back as a yaw of 19.446.
    const std::pair<Vec3, Vec3> cases[] = {{{10, -20, 30}, {10, 340, 30}},
                                           {{0, 177, 0}, {0, 177, 0}},
                                           {{-270, 35, 0}, {90, 35, 0}},
                                           {{270, 200, 0}, {270, 200, 0}},
                                           {{-270, 0, -19.446f}, {90, 19.446f, 0}}};
    for (const auto& [written, read] : cases) {
        EXPECT_TRUE(isNear(toEuler(euler(written)), read));
        EXPECT_LT(angleBetween(euler(toEuler(euler(written))), euler(written)), 0.01f);
    }
}

TEST(Math, MovingAndTurningLandExactlyOnTheTarget) {
    // About 92 units away, so some 307 steps of 0.3 arrive and the remaining ones must not
    // overshoot.
    const Vec3 target{486.1f, 37.3f, 831.7f};
    Vec3 point{400, 30, 800};
    for (int i = 0; i < 400; ++i)
        point = moveTowards(point, target, 0.3f);
    EXPECT_EQ(point, target);
    EXPECT_EQ(rotateTowards(NO_ROTATION, euler(0, 5, 0), 6), euler(0, 5, 0));
    // An about-turn stays level.
    EXPECT_NEAR(rotateTowards(WORLD_FORWARD, -WORLD_FORWARD, 90).y, 0, 1e-5f);
}

TEST(Math, HalvesRoundToTheEvenNeighbour) {
    for (const auto& [value, rounded] : {std::pair{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-2.5f, -2}, {2.51f, 3}})
        EXPECT_EQ(roundToInt(value), rounded);
}

TEST(Random, DecorationDoesNotDisturbPlay) {
    Random::seedAll(7);
    const float undisturbed = Random::play().value();
    Random::seedAll(7);
    Random::decoration().value();
    EXPECT_EQ(Random::play().value(), undisturbed);
}

} // namespace
} // namespace lw
