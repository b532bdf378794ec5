/*
 * Checks the goal from two sides: the net, which enlarges the ball's collider while it simulates,
 * and the frame, which rings and shakes when hit. MakeGoal builds goal and ball together and then
 * announces the ball by event, as a loader would; tests of a net without that event build their
 * own. The frame's geometry is measured with raycasts, while hits are passed straight to
 * MaterialSound::OnCollisionEnter, so their speed is exact.
 */
#include "presentation/goal_net.h"

#include <gtest/gtest.h>

#include "engine/physics/cloth.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "foundations/event_manager_in_game.h"
#include "scenes/match_props.h"
#include "scenes/team_play.h"
#include "support/sandbox.h"
#include "team/sphere.h"

namespace game {
namespace {

constexpr float kBallRadius = 0.19f;

struct Goal {
    NetCloth& net;
    Sphere& ball;
};

Goal MakeGoal() {
    NetCloth* net = nullptr;
    Sphere* ball = nullptr;
    BuildTogether([&] {
        net = &BuildGoalFrame(SceneObject::Create("Goal"));
        // The goal line is at z = 60, so the ball starts 20 m in front of it, clear of the net.
        ball = &Instantiate(BuildBall, {0, 1, 40}).Require<Sphere>();
    });
    EventManagerInGame::InvokeLoadedBall(ball);
    return {*net, *ball};
}

TEST(GoalNet, FeelsAFastBallFartherAheadOnlyWhileItSimulates) {
    engine::Sandbox sandbox;
    Goal goal = MakeGoal();
    auto& collider = *goal.ball.sphereCollider;

    // The radius grows by 0.019 m for each m/s, but stays between the ball's own 0.19 and 2 m: 20
    // m/s gives 0.38 and 50 gives 0.95, while 200 would give 3.8 and is cut to 2.
    const struct {
        float speed;
        float radius;
    } cases[] = {{0, kBallRadius}, {10, kBallRadius}, {20, 0.38f}, {50, 0.95f}, {200, 2.0f}};
    goal.net.SetIsSimulating(true);
    for (const auto& [speed, radius] : cases) {
        goal.ball.rb->isKinematic = true;  // hold it where it is
        goal.ball.rb->velocity = {0, 0, speed};
        sandbox.Step(2);  // at least one physics step
        EXPECT_NEAR(collider.Radius(), radius, 1e-4f) << speed << " m/s";
    }

    // Moves the centre off zero so that its reset can be seen. Switching off must restore centre
    // and radius at once, without a step; the last row left the radius at 2 m.
    collider.SetCenter({0, 0.1f, 0});
    goal.net.SetIsSimulating(false);
    EXPECT_FLOAT_EQ(collider.Radius(), kBallRadius);
    EXPECT_EQ(collider.Center(), kZero);
    // At this speed a simulating net would widen the collider to 0.95 m.
    goal.ball.rb->velocity = {0, 0, 50};
    sandbox.Step();
    EXPECT_FLOAT_EQ(collider.Radius(), kBallRadius) << "a resting net leaves the ball alone";
}

// On a practice ground no loader announces the ball: the net finds it when the goal goes up.
TEST(GoalNet, FindsABallAlreadyOnThePitchWhenItGoesUp) {
    engine::Sandbox sandbox;
    // MakeGoal will not do here, because it announces the ball.
    NetCloth* net = nullptr;
    Sphere* ball = nullptr;
    BuildTogether([&] {
        net = &BuildGoalFrame(SceneObject::Create("Goal"));
        ball = &Instantiate(BuildBall, {0, 1, 40}).Require<Sphere>();
    });
    sandbox.Step();
    EXPECT_EQ(net->cloth->sphere.Get(), ball->sphereCollider.Get());
    EXPECT_TRUE(net->cloth->IsEnabled());
}

TEST(GoalNet, SwitchedOffBeforeAnyBallItOnlyKeepsTheFlag) {
    engine::Sandbox sandbox;
    NetCloth* net = nullptr;
    BuildTogether([&] { net = &BuildGoalFrame(SceneObject::Create("Goal")); });
    // There is no ball in this scene, so switching off has no collider to restore and must cope
    // with that.
    net->SetIsSimulating(true);
    net->SetIsSimulating(false);
    EXPECT_FALSE(net->isSimulating());
}

TEST(GoalFrame, PostsAndBarStandWhereTheRulesExpectAndTheNetCatchesTheBall) {
    engine::Sandbox sandbox;
    BuildTogether([] { BuildGoalFrame(SceneObject::Create("Goal")); });
    sandbox.Step();
    // The inner edges of the posts are 4 m from the middle, that of the bar 3 m up.
    const auto post = Physics::Raycast({0, 1, 60}, kRight, 10);
    ASSERT_TRUE(post);
    EXPECT_NEAR(post->point.x, 4, 0.01f);
    // Starts 1 m above the ground and meets the underside of the bar after 2 m.
    const auto bar = Physics::Raycast({0, 1, 60}, kUp, 10);
    ASSERT_TRUE(bar);
    EXPECT_NEAR(bar->point.y, 3, 0.01f);
    // A shot into the middle of the goal meets the net before the pegs.
    const auto net = Physics::Raycast({0, 1, 55}, kForward, 20);
    ASSERT_TRUE(net);
    // The ray starts at z = 55, so the net has to stop it between 6 and 7.8 m along, behind the
    // goal line at 60.
    EXPECT_GT(net->point.z, 61);
    EXPECT_LT(net->point.z, 62.8f);
}

TEST(GoalFrame, RingsAndShakesOnlyForAHardHit) {
    // The limit is strict: exactly 5 m/s does nothing, 5.01 both rings and shakes. The last row
    // has no frameGoal, so a hard hit still rings but has nothing to shake.
    const struct {
        float speed;
        bool withFrame;
        bool rings;
        bool shakes;
    } cases[] = {{5, true, false, false}, {5.01f, true, true, true}, {20, false, true, false}};
    for (const auto& c : cases) {
        // A new scene for each row, so that no sound or swing is left over from the one before.
        engine::Sandbox sandbox;
        SceneObject& frame = SceneObject::Create("Frame");
        SceneObject& post = frame.CreateChild("Post");
        auto& collider = post.Add<CapsuleCollider>(0.06f, 3.0f);
        auto& source = frame.Add<AudioSource>();
        MaterialSound& sound = post.Add<MaterialSound>();
        sound.clip = {AudioClip("Sounds/post_0.wav")};
        sound.source = &source;
        if (c.withFrame) sound.frameGoal = &frame;
        SceneObject& ball = SceneObject::Create("Ball");
        ball.tag = "Ball";
        auto& hitter = ball.Add<SphereCollider>(kBallRadius);

        sound.OnCollisionEnter({hitter, kZero, kForward, {c.speed, 0, 0}});
        // Gives the shake a few frames to leave the rest pose, since the rotation is compared with
        // it exactly.
        sandbox.Step(10);
        EXPECT_EQ(source.IsPlaying(), c.rings) << c.speed;
        EXPECT_EQ(frame.Rotation() != kNoRotation, c.shakes) << c.speed;
        (void)collider;
    }
}

// A hard hit shakes how the goal looks, never the posts and bar that the ball meets: the shake's
// swing is random, and only for the eye.
TEST(GoalFrame, AHardHitShakesItsLookButNotThePostsThatTheBallMeets) {
    engine::Sandbox sandbox;
    BuildTogether([] { BuildGoalFrame(SceneObject::Create("Goal")); });
    sandbox.Step();
    SceneObject& ball = SceneObject::Create("Ball");
    ball.tag = "Ball";
    auto& hitter = ball.Add<SphereCollider>(kBallRadius);
    const std::vector<MaterialSound*> parts = FindComponents<MaterialSound>();
    ASSERT_EQ(parts.size(), 3u) << "two posts and the bar";
    ASSERT_TRUE(parts[0]->frameGoal);
    std::vector<Quat> rests;
    // Taken before the hit, as the posts and the bar need not have the same rotation at rest.
    for (const MaterialSound* part : parts) rests.push_back(part->Object().Rotation());

    parts[0]->OnCollisionEnter({hitter, kZero, kForward, {20, 0, 0}});
    sandbox.Step(10);
    EXPECT_NE(parts[0]->frameGoal->Rotation(), kNoRotation) << "the frame shakes";
    for (size_t i = 0; i < parts.size(); ++i) {
        // Compared exactly: a part that hung below the shaking object would turn with it and fail
        // here.
        EXPECT_EQ(parts[i]->Object().Rotation(), rests[i]) << parts[i]->Object().name;
    }
    const auto post = Physics::Raycast({0, 1, 60}, kRight, 10);
    // Measured again in mid shake, now to a tenth of a millimetre, to show that the collider the
    // ball meets has not moved either.
    ASSERT_TRUE(post);
    EXPECT_NEAR(post->point.x, 4, 1e-4f);
}

}  // namespace
}  // namespace game
