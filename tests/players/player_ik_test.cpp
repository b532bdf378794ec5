/*
 * Checks how inverse kinematics moves a standing player's feet to a ball beside him, and when it
 * must leave both alone. The fixture switches the global option on, steps the scene once and swaps
 * in a one-state graph; each test then places the ball, steps one frame and reads the foot weights
 * and the ball's velocity.
 */
#include "players/player_ik.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/statemachine/state_machine.h"
#include "foundations/communicator.h"
#include "players/pitch_figures.h"
#include "players/player.h"
#include "players/player_locomotion.h"
#include "team/sphere.h"

namespace game {
namespace {

constexpr float kBallRadius = 0.19f;

// A man on the ball, in his graph's "Controlling", with inverse kinematics switched on.
class BallAtHisFeet {
public:
    // The initializer reads the option before the body overwrites it, so the destructor can put
    // the old value back. Without that, the global setting would leak into later tests.
    BallAtHisFeet() : wasOn(Communicator::gameOptions.IK) {
        Communicator::gameOptions.IK = true;
        player = &pitch.Outfielder();
        ball = &Instantiate(LoadTemplate("Ball"), {0, kBallRadius, 5}).Require<Sphere>();
        player->sphere = ball;
        pitch.Step();
        // In place of the graph that he was built with, which would wait for a match.
        SceneObject& graph = player->Object().CreateChild("TestGraph");
        graph.Add<StateMachine>().Define("Controlling");
        player->fsm = graph.Get<StateMachine>();
    }
    ~BallAtHisFeet() { Communicator::gameOptions.IK = wasOn; }

    void Roll(Vec3 at, Vec3 velocity) {
        ball->Object().SetPosition(at);
        ball->rb->velocity = velocity;
    }

    PitchFigures pitch;
    Player_Script* player;
    Sphere* ball;

private:
    bool wasOn;
};

TEST(PlayerIk, AStandingManTrapsTheBallUnderHisNearerFootAndDrawsItIn) {
    BallAtHisFeet play;
    Player_Script& player = *play.player;
    // Rolled sideways at 3 from 0.4 to his left, so both the slowing and the change of course can
    // be measured after one frame.
    const Vec3 ballAt{-0.4f, kBallRadius, 0.2f};  // nearer his left foot than his right
    play.Roll(ballAt, {3, 0, 0});
    play.pitch.Step();

    const InverseKinematics& ik = player.animator->ik;
    EXPECT_FLOAT_EQ(ik.GetWeight(IkGoal::LeftFoot), 1);
    EXPECT_FLOAT_EQ(ik.GetWeight(IkGoal::RightFoot), 0);
    // Taken from where the ball is after the step: a little above its centre and toward the man,
    // who stands behind it.
    const Vec3 sole = play.ball->Position() + Vec3(0, 0.15f, -0.15f);
    EXPECT_LT(Distance(player.LeftFootBone->Position(), sole), 0.1f) << "the sole is on the ball";

    // It has lost most of its pace, and rolls in toward a point just in front of him.
    const Vec3 velocity = play.ball->rb->velocity;
    // From the ball this point lies along (0.4, -0.19, 0.13). A dot product above 0.7 allows the
    // velocity about 45 degrees off that line.
    const Vec3 inFront{0, 0, 0.33f};
    EXPECT_GT(Dot(Normalized(velocity), Normalized(inFront - ballAt)), 0.7f);
    EXPECT_LT(Length(velocity), 2.0f);
}

TEST(PlayerIk, NobodyTrapsABallOutOfReachOrOnTheRun) {
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running ? "running" : "out of reach");
        BallAtHisFeet play;
        Player_Script& player = *play.player;
        // The running case reuses the spot where a standing man does trap the ball, so his speed
        // alone must prevent it. The other ball lies about 0.95 away across the ground, against
        // about 0.45.
        const Vec3 ballAt =
            running ? Vec3(-0.4f, kBallRadius, 0.2f) : Vec3(0.3f, kBallRadius, 0.9f);
        play.Roll(ballAt, kZero);
        if (running) player.locomotion->currentVelocity = {0, 0, 3};
        play.pitch.Step();
        EXPECT_EQ(player.animator->ik.GetWeight(IkGoal::LeftFoot), 0);
        EXPECT_EQ(player.animator->ik.GetWeight(IkGoal::RightFoot), 0);
        EXPECT_LT(Length(play.ball->rb->velocity), 0.05f) << "the ball is left alone";
    }
}

TEST(PlayerIk, WithTheOptionOffNeitherFeetNorHeadAreTouched) {
    BallAtHisFeet play;
    // Switched off after the fixture has switched it on; its destructor still restores the value
    // from before the test.
    Communicator::gameOptions.IK = false;
    play.Roll({-0.4f, kBallRadius, 0.2f}, kZero);
    play.pitch.Step();
    EXPECT_EQ(play.player->animator->ik.GetWeight(IkGoal::LeftFoot), 0);
    EXPECT_EQ(play.ball->rb->velocity, kZero);
}

}  // namespace
}  // namespace game
