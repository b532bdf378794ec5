#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/statemachine/state_machine.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/globals.h"
#include "players/player.h"
#include "support/match_fixture.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

constexpr float kOverTheLimit = 1;  // seconds past the longest preparation of a pass
constexpr float kNobodyOwnsIt = -100;

// A keeper preparing a pass with the ball loose far off is not held in it for ever by his
// team-mates, each of whose passes starts the side's count of that time again.
TEST(KeeperGraph, CallsOffAPassPreparedForTooLongInOpenPlay) {
    MatchFixture match;
    match.KickOff();
    Sphere& ball = match.Ball();
    EventManagerInGame::InvokeChangeOwner(nullptr, 0);
    ball.timeDisabledOwner = kNobodyOwnsIt;
    ball.SetPosition(Flat(match.Away(0).Position()) * 0.5f + Vec3(0, ball.originalRadius, 0));
    match.Step();

    Player_Script& keeper = match.Home(0);
    keeper.fsm->ForceState("Preparing_Pass");
    bool calledOff = false;
    for (float waited = 0; waited < Globals::MAX_TIME_PREPARING_PASS + kOverTheLimit && !calledOff;
         waited += Time::kFrame) {
        match.Home().timeDuringPreparingPass = 0;
        match.Step();
        calledOff = !keeper.IsState("Preparing_Pass");
    }
    EXPECT_TRUE(calledOff) << keeper.GetState();
}

// The keeper alone with a ball that lies still far from him, and nobody else moving.
GoalKeeper_Script& KeeperAlone(MatchFixture& match) {
    match.KickOff();
    Sphere& ball = match.Ball();
    EventManagerInGame::InvokeChangeOwner(nullptr, 0);
    ball.timeDisabledOwner = kNobodyOwnsIt;
    ball.SetPosition({20, ball.originalRadius, 0});
    ball.rb->velocity = kZero;
    auto& keeper = static_cast<GoalKeeper_Script&>(match.Home(0));
    for (Team* side : {&match.Home(), &match.Away()}) {
        for (Player_Script* player : side->arrayPlayers) {
            if (player != &keeper && player->fsm) player->fsm->SetEnabled(false);
        }
    }
    match.Step();
    return keeper;
}

// A shot that never comes holds him in the shot state for ten seconds, and no longer.
TEST(KeeperGraph, WaitsTenSecondsForAShotThatNeverComes) {
    MatchFixture match;
    GoalKeeper_Script& keeper = KeeperAlone(match);
    keeper.fsm->ForceState("Catch_Shoot");
    float waited = 0;
    while (keeper.IsState("Catch_Shoot") && waited < 12) {
        match.Step();
        waited += Time::kFrame;
    }
    EXPECT_NEAR(waited, 10, 0.1f);
    EXPECT_TRUE(keeper.IsState("Resting")) << keeper.GetState();
}

// A shot whose crossing has moved since he first read it: he runs to where it crosses now, and
// reads it afresh once there.
TEST(KeeperGraph, RunsToWhereAShotThatChangedCourseNowCrosses) {
    MatchFixture match;
    GoalKeeper_Script& keeper = KeeperAlone(match);
    keeper.fsm->ForceState("Catch_Shoot");
    const Vec3 start = keeper.Position();
    keeper.targetRunningWhileCatchShoot = start - 1.5f * keeper.Object().Right();
    keeper.predictedPoint = start + 2.0f * keeper.Object().Right();
    match.Step();
    ASSERT_TRUE(keeper.IsState("Catch_Ball_Running")) << keeper.GetState();

    float waited = 0;
    while (keeper.IsState("Catch_Ball_Running") && waited < 3) {
        match.Step();
        waited += Time::kFrame;
    }
    EXPECT_TRUE(keeper.IsState("Catch_Shoot")) << keeper.GetState();
    EXPECT_LT(Distance(Flat(keeper.Position()), Flat(keeper.predictedPoint)), 0.3f);
    EXPECT_TRUE(IsZero(keeper.targetRunningWhileCatchShoot)) << "the shot is read afresh";
}

}  // namespace
}  // namespace game
