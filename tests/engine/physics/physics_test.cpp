/*
 * Drops, shoots and rolls balls, casts rays, walks a character and hangs cloths, checking each
 * against values worked out by hand. Small builders make the colliders and bodies, Witness records
 * the contacts the engine reports, and the sandbox advances time. Casts and character moves are
 * checked without a step, since they must act on the scene as it stands.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/physics/cloth.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "support/sandbox.h"

namespace engine {
namespace {

constexpr float kRadius = 0.19f;

// Records contacts for a test to read. When fragile, it answers a collision by destroying both
// objects and switching its own off inside the callback, the hardest moment for the engine to lose
// them.
struct Witness : Component {
    std::vector<Vec3> impacts;
    int entered = 0;
    int left = 0;
    bool fragile = false;

    void OnCollisionEnter(const Collision& collision) override {
        impacts.push_back(collision.relativeVelocity);
        if (!fragile) return;
        Destroy(&Object());
        Destroy(&collision.other.Object());
        Object().SetActive(false);
    }
    void OnTriggerEnter(Collider&) override { ++entered; }
    void OnTriggerExit(Collider&) override { ++left; }
};

SceneObject& At(Vec3 position) {
    SceneObject& object = SceneObject::Create("Thing");
    object.SetPosition(position);
    return object;
}

// The box is 2 high and centred at y -1, so its top lies at y 0 and a resting ball's centre at
// kRadius.
BoxCollider& AddGround() {
    auto& ground = At({0, -1, 0}).Add<BoxCollider>(Vec3{160, 2, 200});
    ground.surface = {.bounce = 0.75f, .slide = 0.75f, .rollBraking = 2.5f};
    return ground;
}

RigidBody& AddBall(Vec3 position, Vec3 velocity = kZero) {
    SceneObject& object = At(position);
    object.Add<SphereCollider>(kRadius);
    auto& body = object.Add<RigidBody>();
    body.velocity = velocity;
    return body;
}

TEST(Ball, AtFullSpeedNeverPassesAPostOrMissesAThinTrigger) {
    Sandbox sandbox;
    auto& post = At({0, 1.5f, 10}).Add<CapsuleCollider>(0.06f, 3.0f);
    post.surface.bounce = 0.6f;
    SceneObject& line = At({0, 1.5f, 5});
    // At 36 a second the ball crosses this 0.1 of depth in under 3 ms, so checking only where it
    // stands at each step could miss it.
    line.Add<BoxCollider>(Vec3{8, 3, 0.1f}).isTrigger = true;
    auto& lineWitness = line.Add<Witness>();

    for (int shot = 0; shot < 200; ++shot) {
        // Even shots go dead centre. Odd ones stay within 0.24, just inside the 0.25 at which ball
        // and post radii (0.19 + 0.06) still touch, so every shot must hit.
        const float offset = shot % 2 ? GameRandom().Range(-0.24f, 0.24f) : 0;
        // The varied start shifts where the steps fall along the path, so that a lucky spacing
        // cannot hide a miss.
        RigidBody& ball = AddBall({offset, 1.5f, GameRandom().Range(0.0f, 1.0f)}, {0, 0, 36});
        ball.useGravity = false;
        auto& ballWitness = ball.Object().Add<Witness>();
        // Long enough to reach the post, at most 9.75 away, in about 0.27 s, but too short for the
        // rebound to get back to the line and enter it twice.
        sandbox.Run(0.34f);

        ASSERT_EQ(ballWitness.impacts.size(), 1u) << offset;
        ASSERT_EQ(lineWitness.entered, shot + 1);
        ASSERT_EQ(lineWitness.left, shot + 1);
        if (offset == 0) {
            // A head-on hit returns 0.6 of the speed: 36 in, 21.6 back.
            EXPECT_NEAR(ball.velocity.z, -0.6f * 36, 1e-3f);
        }
        Destroy(&ball.Object());
        sandbox.Step();
    }
}

TEST(Ball, BouncesRollsAndComesToRest) {
    Sandbox sandbox;
    AddGround();
    RigidBody& ball = AddBall({0, 2, 0}, {0, 0, 20});
    auto& witness = ball.Object().Add<Witness>();

    ASSERT_TRUE(sandbox.RunUntil([&] { return !witness.impacts.empty(); }, 1));
    // The ground's slide keeps 0.75 of the speed along it: 20 becomes 15.
    EXPECT_NEAR(ball.velocity.z, 15, 1e-3f);
    // The recorded relative velocity points up for a falling ball, so the rebound is that times
    // the bounce, with no change of sign.
    EXPECT_NEAR(ball.velocity.y, 0.75f * witness.impacts[0].y, 1e-3f);

    sandbox.Run(10);
    const size_t bounces = witness.impacts.size();
    sandbox.Run(1);
    // No new impacts in a further second: a resting ball must not go on making tiny bounces.
    EXPECT_EQ(witness.impacts.size(), bounces);
    EXPECT_NEAR(Length(ball.velocity), 0, 1e-4f);
    EXPECT_NEAR(ball.Position().y, kRadius, 1e-3f);
}

TEST(Ball, LosesItsDragsShareOfSpeedAndSpinsAsItRolls) {
    Sandbox sandbox;
    RigidBody& flying = AddBall({0, 5, 0}, {0, 0, 20});
    flying.useGravity = false;
    flying.drag = 0.5f;
    sandbox.Run(1);
    // Drag acts as exponential decay: 20 falls to about 12.1 after a second at 0.5.
    EXPECT_NEAR(Length(flying.velocity), 20 * std::exp(-0.5f), 0.1f);
    EXPECT_NEAR(flying.velocity.y, 0, 1e-4f) << "drag only slows";

    AddGround();
    RigidBody& rolling = AddBall({5, kRadius, 0}, {0, 0, 5});
    // Kept to compare by dot product, which is the cosine of half the turn: 300 degrees gives 0.87
    // in size, under the 0.9 allowed below.
    const Quat start = rolling.Object().Rotation();
    sandbox.Run(0.2f);
    // Rolling forward turns the ball about its right-hand axis, top first.
    const Vec3 spinAxis = Normalized(rolling.angularVelocity);
    EXPECT_GT(Dot(spinAxis, kRight), 0.99f);
    // Rolling without slipping means spin equals speed over radius, about 26 radians a second at
    // 5.
    EXPECT_NEAR(Length(rolling.angularVelocity), Length(rolling.velocity) / kRadius, 0.5f);
    // About 1 m rolled, or some 300 degrees: well past a mere wobble.
    EXPECT_LT(std::abs(glm::dot(rolling.Object().Rotation(), start)), 0.9f) << "it never turned";
}

TEST(Ball, PutDownInTheGroundIsLiftedWithoutSpeedAndCalledByTheTriggerThere) {
    Sandbox sandbox;
    AddGround();
    SceneObject& zone = At({30, 0, 0});
    zone.Add<BoxCollider>(Vec3{4}).isTrigger = true;
    auto& witness = zone.Add<Witness>();
    RigidBody& ball = AddBall({0, 1, 0});

    // The centre is put level with the ground's top, so half the ball is buried. It must come up
    // by one radius, inside the zone.
    ball.Object().SetPosition({30, 0, 0});
    sandbox.Step(4);
    EXPECT_NEAR(Distance(ball.Position(), Vec3{30, kRadius, 0}), 0, 1e-3f);
    EXPECT_EQ(witness.entered, 1);

    // Makes the zone report the ball again although it never left.
    ball.ForgetTriggers();
    sandbox.Step(2);
    EXPECT_EQ(witness.entered, 2);

    // Switching the collider off inside the zone is not reported as leaving it.
    ball.Object().Require<Collider>().SetEnabled(false);
    sandbox.Step(2);
    EXPECT_EQ(witness.left, 0);
}

TEST(Ball, CanBeDestroyedInMidContact) {
    Sandbox sandbox;
    AddGround().Object().Add<Witness>().fragile = true;
    // A handle, unlike a plain pointer, can be asked afterwards whether the ball still exists.
    const Handle<RigidBody> ball = &AddBall({0, 1, 0});
    ball->Object().Add<Witness>().fragile = true;
    sandbox.Run(1);
    EXPECT_FALSE(ball);
    // The ground must be gone as well, so a ray straight down meets nothing.
    EXPECT_FALSE(Physics::Raycast(kUp, -kUp));
}

TEST(Casts, SeeWritesAtOnceAndSkipTriggersOtherLayersAndWhatTheyStartIn) {
    Sandbox sandbox;
    // Casts below start inside this sphere and must not report it.
    At(kZero).Add<SphereCollider>(1.0f);
    auto& trigger = At({0, 0, 3}).Add<BoxCollider>(kOne);
    trigger.isTrigger = true;
    SceneObject& carrier = At({50, 0, 0});
    SceneObject& limb = carrier.CreateChild("Limb", {0, 0, 6});
    limb.SetLayer("Player");
    auto& capsule = limb.Add<CapsuleCollider>(0.25f, 1.6f);

    // The limb is still 50 to the side and the box ahead is a trigger, skipped unless asked for.
    EXPECT_FALSE(Physics::Raycast(kZero, kForward));
    EXPECT_EQ(Physics::Raycast(kZero, kForward, 9, kAllLayers, Triggers::Include)->collider,
              &trigger);

    // Moving the parent carries the limb to z 6. No step follows, so the casts must see the new
    // place at once.
    carrier.SetPosition(kZero);
    // The near side of the capsule is at 6 - 0.25. The direction's length of 7 must not scale the
    // distance.
    EXPECT_NEAR(Physics::Raycast(kZero, kForward * 7.0f)->distance, 5.75f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast(kZero, kForward, 9, MaskOf({"Default"})));
    capsule.SetRadius(0.5f);
    // Both radii come off: 6 - 0.5 - 0.3 = 5.2.
    EXPECT_NEAR(Physics::SphereCast(kZero, 0.3f, kForward, 9)->distance, 5.2f, 1e-3f);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 4}, 2), std::vector<Collider*>{&capsule});

    carrier.SetActive(false);
    EXPECT_FALSE(Physics::Raycast(kZero, kForward));
}

TEST(CharacterController, SlidesPastOthersIgnoresTheBallAndMayLeaveAnOverlap) {
    Sandbox sandbox;
    AddGround();
    AddBall({0, 0.8f, 1});
    const SceneObject& other = At({0.1f, 0.8f, 3}).Add<CapsuleCollider>(0.25f, 1.6f).Object();
    SceneObject& walker = At(kZero);
    // The walker's own capsule, on a child, must not block its moves.
    walker.CreateChild("Hips", kUp).Add<CapsuleCollider>(0.25f, 1.6f);
    auto& controller = walker.Add<CharacterController>(0.3f, 1.5f, Vec3{0, 0.8f, 0});

    // The upward part is dropped, and the ball at z 1 does not stop the walk to z 2.
    controller.Move({0, 5, 2});
    EXPECT_EQ(walker.Position(), Vec3(0, 0, 2));
    for (int step = 0; step < 40; ++step) {
        controller.Move(kForward * 0.1f);
        // The radii 0.3 and 0.25 keep the two 0.55 apart; the limit leaves a little for rounding.
        ASSERT_GT(FlatDistance(walker.Position(), other.Position()), 0.549f);
    }
    EXPECT_GT(walker.Position().z, 4);

    // Set down well inside the other capsule; the way out must be free for the full length of the
    // move.
    walker.SetPosition({0.1f, 0, 2.9f});
    controller.Move(-kForward);
    EXPECT_NEAR(walker.Position().z, 1.9f, 1e-4f);
}

TEST(Cloth, BulgesAroundTheBallAndSettlesBack) {
    Sandbox sandbox;
    const std::vector<Vec3> rest{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {0, 0, 0}};
    const std::vector<uint32_t> triangles{0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
    auto& cloth = At({5, 0, 0}).Add<Cloth>();
    // The four corners are held and only the middle point is free.
    cloth.Weave(rest, triangles, {true, true, true, true, false});
    cloth.sphere = &At({5, 0, -0.1f}).Add<SphereCollider>(0.5f);

    sandbox.Run(0.2f);
    // The sphere's front is at -0.1 + 0.5 = 0.4, and the free point must be pushed out to it.
    // Points are relative to the cloth's object, so the corner still equals its rest place.
    EXPECT_GT(cloth.Points()[4].z, 0.39f);
    EXPECT_EQ(cloth.Points()[0], rest[0]);

    Destroy(cloth.sphere);
    sandbox.Run(4);
    EXPECT_LT(Length(cloth.Points()[4]), 0.01f);
}

// Sheets in the wind ahead of a camera and behind it: those told to sleep out of view swing only
// while the camera faces them, and start again when it turns to them.
TEST(Cloth, ThatSleepOutOfViewSwingOnlyWhileACameraSeesThem) {
    Sandbox sandbox;
    SceneObject& eye = At(kZero);
    eye.LookAt(kForward);
    eye.Add<Camera>();
    const std::vector<Vec3> rest{{0, 0, 0}, {0, -1, 0}, {1, 0, 0}, {1, -1, 0}};
    const std::vector<uint32_t> triangles{0, 1, 2, 2, 1, 3};

    struct Case {
        const char* name;
        float ahead;  // metres along the camera's first direction
        bool sleepsOutOfView;
        bool swingsFacingForward, swingsFacingBack;
    } const cases[] = {
        {"ahead, asleep out of view", 10, true, true, false},
        {"behind, asleep out of view", -10, true, false, true},
        {"behind, always awake", -10, false, true, true},
    };
    std::vector<Cloth*> cloths;
    for (const Case& sheet : cases) {
        SceneObject& flag = At(kForward * sheet.ahead);
        Cloth& cloth = flag.Add<Cloth>();
        // The first two points hold the sheet by one edge; the other two are free for the wind.
        cloth.Weave(rest, triangles, {true, true, false, false});
        cloth.wind = {0, 0, 3};
        cloth.sleepsOutOfView = sheet.sleepsOutOfView;
        AddMesh(flag, Mesh::Cube(), Material::Lit());
        cloths.push_back(&cloth);
    }
    for (const bool facingBack : {false, true}) {
        eye.LookAt(facingBack ? -kForward : kForward);
        sandbox.Run(0.5f);  // the cameras' view is looked at again a few times a second
        std::vector<uint32_t> versions;
        for (const Cloth* cloth : cloths) versions.push_back(cloth->Version());
        sandbox.Run(1);
        for (size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(testing::Message()
                         << cases[i].name << (facingBack ? ", facing back" : ""));
            const bool swings =
                facingBack ? cases[i].swingsFacingBack : cases[i].swingsFacingForward;
            // A version that changed over the second means the sheet was simulated; one asleep
            // must keep its number.
            EXPECT_EQ(cloths[i]->Version() != versions[i], swings);
        }
    }
}

}  // namespace
}  // namespace engine
