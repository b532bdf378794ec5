#include <gtest/gtest.h>

#include "engine/statemachine/state_machine.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/globals.h"
#include "players/player.h"
#include "support/match_fixture.h"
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

}  // namespace
}  // namespace game
