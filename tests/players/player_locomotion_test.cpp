/*
 * Drives outfielders through GoTo and Idle and checks speed, facing, zone pushes, strafing and
 * height. Movement tests repeat the order and then step the scene, so each frame acts on a fresh
 * order; some checks read the result straight after GoTo, before any step.
 */
#include "players/player_locomotion.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "foundations/globals.h"
#include "players/pitch_figures.h"
#include "players/player.h"
#include "presentation/non_walkable_manager.h"
#include "team/sphere.h"

namespace game {
namespace {

constexpr float kArrived = 0.5f;

TEST(Locomotion, RunsToHisTargetAndStopsDeadThere) {
    PitchFigures pitch;
    Player_Script& player = pitch.Outfielder();
    Player_Locomotion& legs = *player.locomotion;
    const Vec3 target{0, 0, 20};
    // Derived from his own specs, so the bounds below follow the player's speed and the global
    // maximum instead of fixed figures.
    const float topSpeed = player.playerSpecs.Speed * Globals::MAX_SPEED_PLAYER;

    float fastest = 0, seconds = 0;
    bool sawRunning = false;
    // The ten-second cap ends the loop if he never arrives, and the time check below then fails
    // instead of the test hanging.
    while (FlatDistance(player.Position(), target) > kArrived && seconds < 10) {
        legs.GoTo(target, 1);
        pitch.Step();
        seconds += Time::kFrame;
        fastest = std::max(fastest, Length(legs.currentVelocity));
        sawRunning |= player.animator->IsInState("WalkRun");
    }
    // He gets going within a couple of seconds, and never beyond his own top speed.
    EXPECT_LT(seconds, 20 / topSpeed + 2);
    // Two bounds on the peak: he must get past 80 percent of top speed, and may exceed it by less
    // than 5 percent.
    EXPECT_GT(fastest, 0.8f * topSpeed);
    EXPECT_LT(fastest, 1.05f * topSpeed);
    EXPECT_TRUE(sawRunning);
    EXPECT_NEAR(player.Position().x, 0, 0.05f) << "he ran straight";

    // Standing, he neither drifts nor keeps running on the spot.
    const Vec3 stoppedAt = player.Position();
    // One second of idling, with a point one unit beyond the target, straight ahead along his run.
    for (int frame = 0; frame < Time::kFramesPerSecond; ++frame) {
        legs.Idle(target + kForward);
        pitch.Step();
    }
    // Velocity must be exactly zero, while the animator's MoveZ need only have settled near it.
    EXPECT_EQ(legs.currentVelocity, kZero);
    EXPECT_LT(FlatDistance(player.Position(), stoppedAt), 0.01f);
    EXPECT_TRUE(player.animator->IsInState("Idle"));
    EXPECT_NEAR(player.animator->GetFloat("MoveZ"), 0, 0.05f);
}

TEST(Locomotion, TurnsRoundBeforeHeRunsAndAlwaysRunsTheWayHeFaces) {
    PitchFigures pitch;
    Player_Script& player = pitch.Outfielder();
    const Vec3 behind{0, 0, -15};
    for (int frame = 0; frame < Time::kFramesPerSecond; ++frame) {
        const Vec3 before = player.Position();
        player.locomotion->GoTo(behind, 1);
        pitch.Step();
        const Vec3 step = Flat(player.Position() - before);
        // A near-zero step has no meaningful direction, so frames in which he merely turns on the
        // spot are left out of the angle check.
        if (Length(step) > 1e-4f) {
            EXPECT_LT(Angle(step, player.Forward()), 1.0f) << frame;
        }
    }
    EXPECT_LT(Angle(player.Forward(), -kForward), 5.0f);
    // Bounded on one side only: he started at z = 0 and his target is at z = -15, so any negative
    // z is progress and just a drift forward counts against him.
    EXPECT_LT(player.Position().z, 0.5f) << "he hardly drifted while he turned";
}

TEST(Locomotion, APushOutOfANoWalkZoneHoldsHimStillForASecond) {
    PitchFigures pitch;
    Player_Script& taker = pitch.Outfielder({0, 0, 0});
    Player_Script& player = pitch.Outfielder({3, 0, 0});
    NonWalkableManager& zones = SceneObject::Create("Zones").Add<NonWalkableManager>();
    zones.AddAreaOfExclusion(kZero, 10);
    // The taker stands at the centre of the zone, so without this exemption he would be subject to
    // the same push as the other man.
    zones.ExcludePlayerOfCheck(&taker);

    pitch.Step();
    const Vec3 goal{0, 0, 0};  // he wants to go right to the taker
    player.locomotion->GoTo(goal, 1);
    // He started at x = 3 inside a circle of radius 10 round the origin. Straight out from the
    // centre means along x, which puts him just past the edge at 10.01 with z still 0.
    EXPECT_NEAR(player.Position().x, 10.01f, 0.001f) << "pushed straight out";
    EXPECT_NEAR(player.Position().z, 0, 0.001f);

    const Vec3 pushedTo = player.Position();
    // Stops two frames short of a full second, so every check falls within the hold even though he
    // is ordered back in each frame.
    for (int frame = 0; frame < Time::kFramesPerSecond - 2; ++frame) {
        player.locomotion->GoTo(goal, 1);
        pitch.Step();
    }
    EXPECT_EQ(player.Position(), pushedTo);
    EXPECT_EQ(player.locomotion->currentVelocity, kZero);
    EXPECT_EQ(player.animator->GetFloat("MoveZ"), 0);

    // The taker himself is never pushed, and once the zone is gone the other man walks in.
    taker.locomotion->GoTo({0, 0, 1}, 1);
    // No step follows the order, so he has had no frame to walk in; a larger displacement would
    // mean that he was pushed.
    EXPECT_LT(FlatDistance(taker.Position(), kZero), 0.1f);
    zones.DeactiveWalkableZones();
    // The last frames of the hold may still run at the start of this second. Getting from 10.01 to
    // under 9.5 shows that he moves again and that the old edge no longer stops him.
    for (int frame = 0; frame < Time::kFramesPerSecond; ++frame) {
        player.locomotion->GoTo(goal, 1);
        pitch.Step();
    }
    EXPECT_LT(FlatDistance(player.Position(), kZero), 9.5f);
}

// He keeps his eyes on a ball that comes at him, or that he is not going straight for.
TEST(Locomotion, StrafesToWatchTheBallUnlessHeRunsStraightAtIt) {
    // Each row gives the ball's place and velocity, the stick, whether he owns the ball and
    // whether he should strafe. The run target is the same throughout, so these alone decide the
    // outcome.
    const struct {
        const char* story;
        Vec3 ball, ballVelocity, stick;
        bool owns, strafes;
    } cases[] = {
        {"a slow ball behind him", {0, 0, -3}, kZero, kZero, false, false},
        {"a slow ball ahead, stick released", {0, 0, 3}, kZero, kZero, false, true},
        {"a slow ball ahead, steering for it", {0, 0, 3}, kZero, kForward, false, false},
        {"a slow ball ahead, steering past it", {0, 0, 3}, kZero, kRight, false, true},
        {"a fast ball coming at him", {0, 0, 6}, {0, 0, -8}, kForward, false, true},
        {"a fast ball running away", {0, 0, 6}, {0, 0, 8}, kForward, false, false},
        {"his own ball", {0, 0, 0.5f}, kZero, kZero, true, false},
    };
    for (const auto& play : cases) {
        SCOPED_TRACE(play.story);
        PitchFigures pitch;
        Player_Script& player = pitch.Outfielder();
        Sphere& ball =
            Instantiate(LoadTemplate("Ball"), play.ball + Vec3(0, 0.19f, 0)).Require<Sphere>();
        player.sphere = &ball;
        pitch.Step();

        // Put back after the step, which may have moved the ball, so that the row's exact position
        // is the one tested.
        ball.Object().SetPosition(play.ball + Vec3(0, 0.19f, 0));
        ball.rb->velocity = play.ballVelocity;
        ball.SetOwner(play.owns ? &player : nullptr);
        player.directionInputPlayer = play.stick;
        // How he sees the ball, as his perception would have it.
        player.sphereInvPos = player.Object().ToLocalPoint(ball.Position());
        player.sphereInvDir = player.Object().ToLocalDirection(Normalized(play.ballVelocity));
        // The perceived values above are written by hand and must be set before this call;
        // strafe() is read with no step in between, so no later frame can replace them.
        player.locomotion->GoTo({0, 0, 10}, 1);
        EXPECT_EQ(player.locomotion->strafe(), play.strafes);
    }
}

TEST(Locomotion, AnOutfielderIsPutBackOnTheGroundAfterEveryFrame) {
    PitchFigures pitch;
    Player_Script& player = pitch.Outfielder({0, 0, 0});
    pitch.Step();
    // Lifted by 1 and shifted sideways: after the step the height must be back at 0 while x and z
    // stay exactly where they were put.
    player.Object().SetPosition({2, 1, 3});
    pitch.Step();
    EXPECT_EQ(player.Position(), Vec3(2, 0, 3));
}

}  // namespace
}  // namespace game
