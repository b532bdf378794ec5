#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "scenes/team_play.h"
#include "support/sandbox.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"

namespace game {
namespace {

constexpr float kBallRadius = 0.19f;
constexpr float kNoSpeedLimit = 100.0f;

// The match ball on a pitch that bounces it as the stadium's does.
struct Pitch {
    Sandbox sandbox;
    Sphere* ball = nullptr;

    Pitch() {
        SceneObject& ground = SceneObject::Create("Pitch");
        ground.SetPosition({0, -1, 0});
        ground.Add<BoxCollider>(Vec3{160, 2, 200}).surface = {
            .bounce = 0.75f, .slide = 0.75f, .rollBraking = 2.5f};
        SceneObject& object = SceneObject::Create("Ball");
        object.SetPosition({0, kBallRadius, 0});
        BuildBall(object);
        ball = object.Get<Sphere>();
        sandbox.Step();
    }

    RigidBody& Body() { return *ball->rb; }

    // Kicks the ball from where it lies and gives where it first comes down.
    Vec3 Landing(Vec3 velocity) {
        Body().velocity = velocity;
        float fallingFor = 0;
        for (int frame = 0; frame < 60 * 8; ++frame) {
            const float before = Body().velocity.y;
            sandbox.Step();
            if (before < 0) fallingFor += Time::kFrame;
            if (fallingFor > 0 && Body().velocity.y > 0) return ball->Position();
        }
        ADD_FAILURE() << "the ball never came down";
        return ball->Position();
    }
};

TEST(BallisticVel, FindsTheTextbookSpeedWithoutDrag) {
    const Vec3 from{0, 0, 0};
    const Vec3 velocity = Sphere::BallisticVel({12, 0, 16}, 45, from, 0, kNoSpeedLimit);
    EXPECT_NEAR(Length(velocity), 14.0f, 0.05f);
    EXPECT_NEAR(Angle(velocity, Flat(velocity)), 45.0f, 0.01f);
    EXPECT_NEAR(Angle(Flat(velocity), Vec3(12, 0, 16)), 0.0f, 0.01f);
}

TEST(BallisticVel, LandsTheRealBallNearItsTargetAndRespectsTheSpeedLimit) {
    // The throws, drop kicks, goal kicks and corners that use it.
    const struct {
        float distance;
        float angle;
    } cases[] = {{12, 25}, {25, 25}, {20, 35}, {45, 35}, {35, 45}};
    for (const auto [distance, angle] : cases) {
        Pitch pitch;
        const Vec3 start = pitch.ball->Position();
        const Vec3 target = start + Vec3(0, 0, distance);
        const Vec3 velocity =
            Sphere::BallisticVel(target, angle, start, pitch.Body().drag, kNoSpeedLimit);
        const float flown = FlatDistance(pitch.Landing(velocity), start);
        EXPECT_GT(flown, 0.9f * distance) << distance << " m at " << angle;
        EXPECT_LT(flown, 1.15f * distance) << distance << " m at " << angle;
    }
    const Vec3 capped = Sphere::BallisticVel({0, 0, 80}, 35, kZero, 0.1f, 15);
    EXPECT_NEAR(Length(capped), 15.0f, 1e-4f);
}

TEST(BallFlight, PredictionFollowsTheRealBallToItsBounce) {
    const Vec3 kicks[] = {{0, 8, 18}, {6, 9, 14}, {0, 4, 25}};
    for (const Vec3& kick : kicks) {
        Pitch pitch;
        const Vec3 start = pitch.ball->Position();
        Sphere::resultsPredict.clear();
        pitch.ball->Predict(pitch.Body(), start, kick, 2);
        ASSERT_TRUE(pitch.ball->firstBouncePosition) << kick.y;

        // The first bounce is the one the sides run to; find it on the path.
        const Sphere::PREDICT_NODE* firstBounce = nullptr;
        for (const Sphere::PREDICT_NODE& node : Sphere::resultsPredict) {
            if (node.velocity.y > 0 && node.pos.y < 0.3f) {
                firstBounce = &node;
                break;
            }
        }
        ASSERT_NE(firstBounce, nullptr);
        const Vec3 landing = pitch.Landing(kick);
        // The path is sampled every tenth of a second, so it may place the bounce a sample late.
        const float sample = Length(Flat(kick)) * 0.1f;
        EXPECT_LT(FlatDistance(firstBounce->pos, landing), sample + 0.5f) << kick.y;
    }
}

TEST(BallFlight, AFlatKickAlongTheGroundBouncesAtEveryStepOfTwoSeconds) {
    Pitch pitch;
    Sphere::resultsPredict.clear();
    pitch.ball->Predict(pitch.Body(), {0, 0.11f, 0}, {0, 0, 10}, 2);

    ASSERT_EQ(Sphere::resultsPredict.size(), 20u);
    EXPECT_NEAR(Sphere::resultsPredict.front().time, 0.1f, 1e-5f);
    EXPECT_NEAR(Sphere::resultsPredict.back().time, 2.0f, 1e-4f);
    ASSERT_TRUE(pitch.ball->firstBouncePosition);
    EXPECT_FLOAT_EQ(pitch.ball->firstBouncePosition->time, Sphere::resultsPredict.back().time);
    EXPECT_FLOAT_EQ(pitch.ball->lastPredictedNode->time, Sphere::resultsPredict.back().time);
}

TEST(BallFlight, AVelocityThatIsNotANumberNeverMovesTheBall) {
    Pitch pitch;
    const Vec3 rest = pitch.ball->Position();
    const Vec3 fallback{0, 5, 3};
    pitch.ball->Launch(Vec3(NAN, 1, 1), fallback);
    EXPECT_EQ(pitch.Body().velocity, fallback);

    // Set straight on the body, as a restart might.
    pitch.Body().velocity = Sphere::BallisticVel({0, -50, 1}, 30, rest, 0.1f, 36);
    ASSERT_FALSE(IsFinite(pitch.Body().velocity));
    pitch.sandbox.Run(0.5f);
    EXPECT_TRUE(IsFinite(pitch.ball->Position()));
    EXPECT_LT(Distance(pitch.ball->Position(), rest), 0.05f);
    EXPECT_EQ(pitch.sandbox.TakeWarnings().size(), 1u);
}

// The keeper stands on his line at the +z end, facing up the pitch.
const Viewpoint kKeeper = Viewpoint::Facing({0, 0, 58}, {0, 0, -1});

TEST(KeeperScan, FindsWhereAHardShotCrossesHisPlaneHoweverFarThePathHasSlid) {
    Pitch pitch;
    const Vec3 shotFrom{-6, 0.3f, 34};
    const Vec3 aim{2.5f, 0.3f, 58};
    // Struck with some lift, so that it reaches the goal under the bar.
    const Vec3 velocity = Normalized(aim - shotFrom) * 36.0f + Vec3(0, 4, 0);
    const float flight = FlatDistance(aim, shotFrom) / Length(Flat(velocity));

    Sphere::resultsPredict.clear();
    pitch.ball->Predict(pitch.Body(), shotFrom, velocity, 2);
    const std::vector<Sphere::PREDICT_NODE> path = Sphere::resultsPredict;

    // The path slides a node at a time while the ball flies; the scan must count from now.
    for (int slid = 0; slid < 5; ++slid) {
        const std::vector<Sphere::PREDICT_NODE> left(path.begin() + slid, path.end());
        const float elapsed = 0.1f * static_cast<float>(slid);
        const Vec3 ballNow = slid == 0 ? shotFrom : path[slid - 1].pos;
        const std::vector<PlaneCrossing> crossings =
            CrossingsOfPlane(kKeeper, ballNow, left, elapsed);

        ASSERT_EQ(crossings.size(), 1u) << slid;
        const PlaneCrossing& crossing = crossings.front();
        // Drag makes it a little later than a straight flight would be.
        EXPECT_NEAR(crossing.time, flight - elapsed, 0.05f) << slid;
        EXPECT_NEAR(crossing.world.x, aim.x, 0.1f) << slid;
        EXPECT_GT(crossing.world.y, 0.22f) << slid;
        EXPECT_LT(crossing.world.y, 2.44f) << slid;
        EXPECT_NEAR(crossing.world.z, aim.z, 0.01f) << slid;
        // Facing -z, his right is -x.
        EXPECT_NEAR(crossing.local.x, -aim.x, 0.1f) << slid;
    }
}

TEST(KeeperScan, SeesNoCrossingForABallGoingAwayOrPassingBehindHim) {
    const struct {
        Vec3 from;
        Vec3 velocity;
    } cases[] = {
        {{0, 0.3f, 50}, {0, 2, -20}},  // cleared up the pitch
        {{0, 0.3f, 59}, {5, 2, 0}},    // behind him, along the line
    };
    for (const auto& [from, velocity] : cases) {
        Pitch pitch;
        Sphere::resultsPredict.clear();
        pitch.ball->Predict(pitch.Body(), from, velocity, 2);
        EXPECT_TRUE(CrossingsOfPlane(kKeeper, from, Sphere::resultsPredict, 0).empty())
            << velocity.z;
    }
}

}  // namespace
}  // namespace game
