#include <gtest/gtest.h>

#include <limits>

#include "driver/virtual_hands.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/globals.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "support/match_fixture.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

// Clears the way between a shot and the goal that the away side keeps, at -z in the first half.
void SendOutfieldersUpfield(MatchFixture& match) {
    for (Team* side : {&match.Home(), &match.Away()}) {
        for (Player_Script* player : side->arrayPlayers) {
            if (!player->IsKeeper()) player->SetPosition(player->Position() + Vec3(0, 0, 45));
        }
    }
}

// A hard, loose ball through `through`, lifted so that it gets there in spite of its fall.
void Shoot(MatchFixture& match, Vec3 from, Vec3 through, float speed) {
    Sphere& ball = match.Ball();
    EventManagerInGame::InvokeChangeOwner(nullptr, 0);
    ball.SetPosition(from);
    const float flight = Distance(through, from) / speed;
    const Vec3 velocity =
        Normalized(through - from) * speed + Vec3(0, -0.5f * Physics::kGravity.y * flight, 0);
    ball.Launch(velocity, velocity);
    match.Step();
}

TEST(KeeperInMatch, DivesForShotsThatCrossHisPlaneWithinReach) {
    // Beside him at hip height, high to his left, low to his right, and a lob from the wing.
    const struct {
        Vec3 offset;  // of the aim from the keeper, on his line
        Vec3 from;    // of the shot, from the middle of the goal line
        float speed;
    } cases[] = {
        {{1.2f, 1.0f, 0}, {0, 0.3f, 20}, 30},
        {{-1.8f, 2.0f, 0}, {-4, 0.3f, 24}, 36},
        {{2.0f, 0.4f, 0}, {6, 0.3f, 18}, 26},
    };
    for (const auto& [offset, from, speed] : cases) {
        MatchFixture match;
        match.KickOff();
        GoalKeeper_Script& keeper = static_cast<GoalKeeper_Script&>(match.Away(0));
        SendOutfieldersUpfield(match);
        match.Step();

        const float goalLine = Globals::HEIGHT_FIELD / 2 * (keeper.Position().z < 0 ? -1 : 1);
        const float intoPitch = goalLine < 0 ? 1 : -1;
        const Vec3 aim = Flat(keeper.Position()) + offset;
        Shoot(match, {from.x, from.y, goalLine + intoPitch * from.z}, aim, speed);

        bool alarmed = false;
        bool dived = false;
        for (int frame = 0; frame < 90 && !dived; ++frame) {
            alarmed = alarmed || keeper.IsState("Catch_Shoot");
            dived = keeper.IsState("Jump");
            match.Step();
        }
        EXPECT_TRUE(alarmed) << offset.x;
        EXPECT_TRUE(dived) << offset.x << " " << keeper.GetState();
        // He dives at where the ball crosses, not at the centre spot.
        EXPECT_LT(FlatDistance(keeper.predictedPoint, aim), 1.5f) << offset.x;
    }
}

// A shot that is turned aside on its way sends him running to where it now crosses his line; one
// that keeps its course leaves him shuffling across to its first crossing.
TEST(KeeperInMatch, RunsToTheNewCrossingOfAShotTurnedAsideOnItsWay) {
    constexpr float kSpeed = 14;
    constexpr int kTurnedAsideAt = 20;  // frames after the shot
    for (const float aside : {0.0f, 3.5f}) {
        SCOPED_TRACE(testing::Message() << aside << " m aside");
        MatchFixture match;
        match.KickOff();
        GoalKeeper_Script& keeper = static_cast<GoalKeeper_Script&>(match.Away(0));
        SendOutfieldersUpfield(match);
        match.Step();
        const float goalLine = Globals::HEIGHT_FIELD / 2 * (keeper.Position().z < 0 ? -1 : 1);
        const float intoPitch = goalLine < 0 ? 1 : -1;
        const Vec3 keeperAt = Flat(keeper.Position());
        Shoot(match, {0, 0.3f, goalLine + intoPitch * 24}, keeperAt + Vec3(1, 1, 0), kSpeed);

        bool ran = false;
        float nearestToNewCrossing = std::numeric_limits<float>::infinity();
        const Vec3 newCrossing = keeperAt + Vec3(-aside, 0, 0);
        for (int frame = 0; frame < 240; ++frame) {
            if (frame == kTurnedAsideAt && aside > 0) {
                EXPECT_FALSE(ran) << "before the shot has changed course";
                Shoot(match, match.Ball().Position(), newCrossing + Vec3(0, 1, 0), kSpeed);
            }
            ran = ran || keeper.IsState("Catch_Ball_Running");
            nearestToNewCrossing =
                std::min(nearestToNewCrossing, FlatDistance(keeper.Position(), newCrossing));
            match.Step();
        }
        EXPECT_EQ(ran, aside > 0) << keeper.GetState();
        if (aside > 0) {
            EXPECT_LT(nearestToNewCrossing, aside - 1) << "he runs towards where it crosses now";
        }
    }
}

TEST(KickInMatch, APassIsCalledOffOnceSomebodyElseHasTheBall) {
    MatchFixture match;
    match.KickOff();
    Player_Script& passer = match.Home(6);
    Player_Script& thief = match.Away(9);
    thief.SetPosition(match.Ball().Position());
    EventManagerInGame::InvokeChangeOwner(&thief, 0);
    passer.SetPosition(match.Ball().Position() + Vec3(15, 0, 0));
    passer.SendEvent("Controlling");
    passer.SendEvent("Pass");
    ASSERT_TRUE(passer.IsState("Preparing_Pass")) << passer.GetState();

    match.Step(5);
    EXPECT_FALSE(passer.IsState("Preparing_Pass"));
    EXPECT_FALSE(passer.IsState("Passing"));
}

// The press that kicks off is spent on the taker's pass: his partner, who is given control as the
// ball leaves, does not pass it straight on.
TEST(KickOffInMatch, APersonsPressKicksOffOnce) {
    MatchFixture match({.homeIsHuman = true});
    const auto pad = driver::VirtualHands::On(driver::HandsOn::Pad);
    ASSERT_TRUE(match.RunUntilState("Intro", 10)) << match.State();
    pad->Tap(engine::PadControl::Action1);
    ASSERT_TRUE(match.RunUntilState("Wait Kick Off", 10)) << match.State();
    match.Run(1);

    pad->Hold(engine::PadControl::Action1);
    match.Run(0.2f);
    pad->Release(engine::PadControl::Action1);
    Player_Script& partner = *match.Match().passedLocal;
    bool partnerPassed = false;
    for (int frame = 0; frame < 60; ++frame) {
        match.Step();
        partnerPassed = partnerPassed || partner.IsState("Preparing_Pass");
    }
    EXPECT_TRUE(match.HasEntered("First Pass"));
    EXPECT_FALSE(partnerPassed);
}

}  // namespace
}  // namespace game
