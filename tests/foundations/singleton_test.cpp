/*
 * Checks how a singleton component is made, replaced and reported as scenes change, and how
 * overlapping slow-motion routines leave the global time scale. The singleton tests share three
 * registered scenes that place no, one or two managers; each entry loads a scene and steps the
 * sandbox before Instance() is asked for. Instance() can itself create an object, so the point at
 * which a test calls it matters. Slow motion runs as routines on a host object while the sandbox
 * advances simulated time.
 */
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "foundations/helper.h"
#include "foundations/singleton.h"
#include "support/sandbox.h"

namespace game {
namespace {

class TestManager : public Singleton<TestManager> {};

struct Host : Component {};

constexpr const char* kEmptyScene = "Singleton test: empty";
constexpr const char* kPlacedScene = "Singleton test: placed";
constexpr const char* kTwicePlacedScene = "Singleton test: placed twice";

void RegisterTestScenes() {
    // Both singleton tests call this in whatever order, so the first name tells whether all three
    // scenes are registered already.
    if (Scenes::Exists(kEmptyScene)) return;
    Scenes::Register({kEmptyScene, [] {}});
    Scenes::Register({kPlacedScene, [] { SceneObject::Create("Placed").Add<TestManager>(); }});
    Scenes::Register({kTwicePlacedScene, [] {
                          SceneObject::Create("First").Add<TestManager>();
                          SceneObject::Create("Second").Add<TestManager>();
                      }});
}

void Enter(Sandbox& sandbox, const char* scene) {
    Scenes::Load(scene);
    sandbox.Step(2);
}

TEST(Singleton, OneMadeOnFirstUseLastsUntilAScenePlacesItsOwn) {
    Sandbox sandbox;
    RegisterTestScenes();
    Enter(sandbox, kEmptyScene);
    // A handle tests false once its object is gone, which a plain reference could not show.
    const Handle<TestManager> blank = &TestManager::Instance();
    EXPECT_EQ(blank->Object().name, "TestManager");

    Enter(sandbox, kEmptyScene);
    ASSERT_TRUE(blank) << "a manager made on first use survives a change of scene";
    EXPECT_EQ(&TestManager::Instance(), blank.Get());

    Enter(sandbox, kPlacedScene);
    TestManager& placed = TestManager::Instance();
    EXPECT_NE(&placed, blank.Get());
    EXPECT_EQ(placed.Object().name, "TestManager");
    sandbox.Step();
    EXPECT_FALSE(blank) << "the blank one gives way";

    // Once the placed one's scene has gone, a new blank one serves.
    const Handle<TestManager> wasPlaced = &placed;
    Enter(sandbox, kEmptyScene);
    EXPECT_FALSE(wasPlaced);
    EXPECT_TRUE(TestManager::Instance().Object().IsKeptAcrossScenes());
}

TEST(Singleton, TwoPlacedInstancesMakeWayForAFreshOne) {
    Sandbox sandbox;
    RegisterTestScenes();
    Enter(sandbox, kTwicePlacedScene);
    TestManager& fresh = TestManager::Instance();
    const std::vector<std::string> errors = sandbox.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(
        errors.front(),
        "You have more than one TestManager in the scene. You only need 1, it's a singleton!");
    EXPECT_TRUE(fresh.Object().IsKeptAcrossScenes());
    sandbox.Step();
    EXPECT_EQ(FindObject("First"), nullptr);
    EXPECT_EQ(FindObject("Second"), nullptr);
    EXPECT_EQ(&TestManager::Instance(), &fresh);
}

// Slow motion

TEST(BulletTime, OverlappingRunsEndAtFullSpeedAndAPauseOutlastsThem) {
    Sandbox sandbox;
    Host& host = SceneObject::Create("Host").Add<Host>();
    constexpr float kSlow = 0.2f;
    constexpr float kRecovery = 1;

    host.StartRoutine(Helper::BulletTime(kSlow, kRecovery));
    // At 0.3 s the first run is still slow, so the second starts on top of it and must not take
    // the slowed scale for full speed.
    sandbox.Run(0.3f);
    EXPECT_LT(Time::Scale(), 1);
    host.StartRoutine(Helper::BulletTime(kSlow, kRecovery));
    sandbox.Run(10);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);

    constexpr float kPaused = 0.001f;
    host.StartRoutine(Helper::BulletTime(kSlow, kRecovery));
    // Three steps leave the routine unfinished, so the pause is written while slow motion is still
    // running.
    sandbox.Step(3);
    Time::SetScale(kPaused);
    sandbox.Run(10);
    EXPECT_FLOAT_EQ(Time::Scale(), kPaused) << "slow motion never lifts a pause";
    Destroy(&host.Object());
    sandbox.Step();
    EXPECT_FLOAT_EQ(Time::Scale(), kPaused) << "nor does it when it ends with its owner";
    // The scale is global, so it goes back to 1 for the tests that follow.
    Time::SetScale(1);
}

}  // namespace
}  // namespace game
