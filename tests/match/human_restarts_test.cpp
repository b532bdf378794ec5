#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "foundations/event_manager_in_game.h"
#include "match/arrow_selector.h"
#include "match/in_game_state.h"
#include "match/staged_foul.h"
#include "players/player.h"
#include "support/match_fixture.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

constexpr float kBallOut = 2;
constexpr float kLongestWhistle = 3;
constexpr float kLongestThrow = 5;
constexpr float kLongestHold = 0.5f;
constexpr float kMetresForALongHold = 30;

// The home side is a person's from now on; the ball goes out off an away player.
Player_Script& ThrowInForAPerson(MatchFixture& match) {
    match.KickOff();
    match.Home().isHuman = true;
    EventManagerInGame::InvokeChangeOwner(nullptr, 0);
    match.Ball().SetOwner(nullptr);
    match.Ball().SetPosition({39, 0.3f, 10});
    match.Ball().rb->velocity = {10, 0, 0};
    match.Touch(match.Away(6));
    EXPECT_TRUE(match.RunUntilState("Throw Aim", kBallOut)) << match.State();
    return *InGameState_Script::candidateTosaque;
}

TEST(HumanRestarts, ALongHoldThrowsToTheManThirtyMetresAlongTheArrow) {
    MatchFixture match;
    Player_Script& taker = ThrowInForAPerson(match);
    ASSERT_TRUE(taker.MyTeam->isLocal);
    InGameState_Script& inGame = match.Match();
    ASSERT_TRUE(
        match.sandbox.RunUntil([&] { return inGame.UntilAudioIsFinished; }, kLongestWhistle));
    EXPECT_TRUE(ArrowSelector::IsEnabled);
    EXPECT_NEAR(ArrowSelector::NewDir.x, -1, 0.05f) << "the arrow points into the pitch";

    // The pass button let go after a full hold.
    Team& side = match.Home();
    side.SetFinalTimePassButtonPressed(kLongestHold);
    side.SetRequiredPass(true);
    ASSERT_TRUE(match.RunUntilState("Throw", 1)) << match.State();
    const Vec3 aim = taker.Position() + ArrowSelector::NewDir * kMetresForALongHold;
    Player_Script* expected =
        InGameState_Script::SearchNearestPlayer(aim, side.arrayPlayers, &taker);
    ASSERT_TRUE(match.RunUntilState("Thrown", kLongestThrow)) << match.State();
    EXPECT_EQ(side.InputPlayer.Get(), expected) << "the receiver takes over";
    EXPECT_GT(Dot(Flat(match.Ball().rb->velocity), Flat(expected->Position() - taker.Position())),
              0);
}

// A foul on a home player, whose side a person plays, and the whistle has gone.
Player_Script& RestartForAPerson(MatchFixture& match, std::string kind, Vec3 spot) {
    match.KickOff();
    match.Home().isHuman = true;
    Player_Script& taker = match.Home(9);
    match.Away(3).normalFaults = 0;
    Stage(match, {.victim = &taker, .offender = &match.Away(3), .kind = kind, .spot = spot});
    const bool whistled =
        match.sandbox.RunUntil([&] { return match.Match().UntilAudioIsFinished; }, 10);
    EXPECT_TRUE(whistled);
    match.Step(2);
    return taker;
}

TEST(HumanRestarts, AShotLetGoWithAPassAtADirectFreeKickIsAShot) {
    MatchFixture match;
    Player_Script& taker = RestartForAPerson(match, "FreeKick", {0, 0, -30});
    ASSERT_TRUE(match.Match().IsState("FreeKick")) << match.State();
    match.Home().SetRequiredPass(true);
    match.Home().SetRequiredShoot(true);
    match.Step();
    EXPECT_TRUE(taker.IsState("Preparing_Shoot") || taker.IsState("Shooting")) << taker.GetState();
}

}  // namespace
}  // namespace game
