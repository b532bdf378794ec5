/*
 * Checks where the referee goes and that a pause is undone exactly. RefereeSettings is tried alone
 * on small tables of tiles, each a ball position with the referee's place for it, while the other
 * tests run a whole match and measure him there. The pause test treats referee and ball alike
 * through IPause.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "match/in_game_state.h"
#include "match/referee.h"
#include "match/staged_foul.h"
#include "players/player.h"
#include "support/match_fixture.h"
#include "team/sphere.h"

namespace game {
namespace {

TEST(Referee, StandsByTheTilesNearTheBallAsIfItWereOnTheGround) {
    const RefereeSettings table{{
        {{0, 0, 0}, {2, 0, 4}},
        {{19.6f, 0, 40}, {100, 0, 0}},  // far from every ball below but the last
    }};
    EXPECT_EQ(table.TargetFor({0, 0, 0}), Vec3(3, 0, 6)) << "on a tile's centre: its place";
    EXPECT_EQ(table.TargetFor({0, 8, 0}), Vec3(3, 0, 6)) << "a lofted ball counts below itself";
    EXPECT_EQ(table.TargetFor({0, 0, 80}), std::nullopt) << "no tile near enough";

    // 19.6 m off weighs nothing (0.4 rounds down); 17.5 m off weighs 2 (2.5 rounds to even).
    const RefereeSettings weighed{{
        {{19.6f, 0, 0}, {100, 0, 0}},
        {{0, 0, 17.5f}, {10, 0, 10}},
        {{0, 0, -17}, {0, 0, 0}},  // weighs 3
    }};
    const std::optional<Vec3> target = weighed.TargetFor({0, 0, 0});
    ASSERT_TRUE(target);
    // The weight is 20 minus the distance, rounded, and the averaged place is scaled by 1.5. Here
    // (2 * 10 + 3 * 0) / 5 = 4, which gives 6. If the first tile weighed even 1, its 100 would
    // pull x up to 30.
    EXPECT_NEAR(target->x, 2 * 10 / 5.0f * 1.5f, 1e-4f);
    EXPECT_NEAR(target->z, 2 * 10 / 5.0f * 1.5f, 1e-4f);
}

TEST(Referee, BacksAwayToTenMetresFromAFoulAndWaitsThere) {
    MatchFixture match;
    match.KickOff();
    InGameState_Script& inGame = match.Match();
    Referee_Script& referee = *inGame.referee;
    const Vec3 spot{10, 0, -10};
    Stage(match, {.victim = &match.Home(9), .offender = &match.Away(5), .spot = spot});
    ASSERT_TRUE(inGame.IsState("Foul")) << inGame.GetState();
    // Moved only after the foul is staged, to about 2.2 m from the spot, so he has to back away to
    // reach ten.
    referee.SetPosition(spot + Vec3(2, 0, 1));

    match.Run(4);
    ASSERT_TRUE(inGame.IsState("Foul")) << "the whistle holds the free kick this long";
    EXPECT_NEAR(FlatDistance(referee.Position(), match.Ball().Position()), 10, 0.3f);
    const Vec3 there = referee.Position();
    match.Run(0.5f);
    EXPECT_LT(FlatDistance(referee.Position(), there), 0.05f) << "he stands once he is there";
}

TEST(Pause, ASecondPauseChangesNothingAndResumingGivesBackTheMotion) {
    MatchFixture match;
    match.KickOff();
    Referee_Script& referee = *match.Match().referee;
    Sphere& ball = match.Ball();
    match.Run(2);
    // He must be moving before the pause, or getting back a speed of zero would prove nothing.
    ASSERT_GT(referee.animator->speed, 0);
    const float refereeSpeed = referee.animator->speed;
    ball.SetOwner(nullptr);
    const Vec3 kick{3, 2, 5};
    ball.rb->velocity = kick;

    for (IPause* pausable : std::initializer_list<IPause*>{&referee, &ball}) {
        pausable->OnPause();
        // The second call finds both already at rest. If it stored their motion again, resuming
        // would give back zero.
        pausable->OnPause();
    }
    EXPECT_EQ(referee.animator->speed, 0);
    EXPECT_EQ(ball.rb->velocity, Vec3(0)) << "the ball stands still in the pause";
    for (IPause* pausable : std::initializer_list<IPause*>{&referee, &ball}) pausable->OnResume();
    EXPECT_EQ(referee.animator->speed, refereeSpeed);
    EXPECT_EQ(ball.rb->velocity, kick) << "the second pause kept the first one's motion";
}

}  // namespace
}  // namespace game
