/*
 * Builds a small stand in an empty scene and checks who gets placed on it, then the crowd's
 * texture sheets and the flags. MakeSection lays the surface and hangs a spawner over it, and
 * MakeManager hands spawners to a PublicManager. The tests then fire the EventManagerInGame events
 * by hand, in place of a loader or a match. What the manager does depends on the global
 * Communicator::match, which the fixture sets before each of its tests and clears afterwards.
 */
#include "presentation/crowd.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "presentation/camera_manager.h"
#include "support/sandbox.h"

namespace game {
namespace {

// One section of stand: a flat surface of `size` metres, and a spawner above one corner of it.
struct Section {
    // References only: a Section owns none of these objects. The particles are a child of the
    // spawner's object.
    SceneObject& surface;
    PublicSpawner& spawner;
    SceneObject& particles;
};

Section MakeSection(Vec3 spawnerAt, Vec2 size = {10, 6}) {
    SceneObject& surface = SceneObject::Create("Stand");
    surface.SetLayer("PublicBase");
    // Centred at half its size, the surface has one corner at the origin: 10 by 6 covers x from 0
    // to 10 and z from 0 to 6.
    surface.SetPosition({size.x / 2, 0, size.y / 2});
    // The box is 0.2 m thick and its centre lies 0.1 m down, which puts its top at exactly y = 0.
    // Heights above the stand can then be read straight from y.
    surface.Add<BoxCollider>(Vec3(size.x, 0.2f, size.y), Vec3(0, -0.1f, 0));

    SceneObject& object = SceneObject::Create("Spawner");
    object.SetPosition(spawnerAt);
    PublicSpawner& spawner = object.Add<PublicSpawner>();
    spawner.meshColliderToCheck = surface.Get<BoxCollider>();
    spawner.separation = 1;
    spawner.prefabPublic = {Material::Unlit(), Material::Unlit()};
    SceneObject& particles = object.CreateChild("Particles");
    spawner.particleSystems = &particles.Add<ParticleSystem>();
    return {surface, spawner, particles};
}

PublicManager& MakeManager(std::initializer_list<PublicSpawner*> spawners,
                           bool isCelebration = false) {
    SceneObject& object = SceneObject::Create("PublicManager");
    // Kept inactive until the spawners and isCelebration are set, so that the manager wakes with
    // both in place. A celebration fills its stand on waking, before any step, and would otherwise
    // find no spawners.
    object.SetActive(false);
    PublicManager& manager = object.Add<PublicManager>();
    for (PublicSpawner* spawner : spawners) manager.spawners.emplace_back(spawner);
    manager.isCelebration = isCelebration;
    object.SetActive(true);
    return manager;
}

size_t InstancesUnder(const SceneObject& spawner) {
    size_t count = 0;
    // Summed over every renderer below the spawner, since the spectators may be split between
    // several, one for each sheet.
    for (InstancedRenderer* rows : spawner.GetAllInChildren<InstancedRenderer>()) {
        count += rows->Instances().size();
    }
    return count;
}

struct CrowdTest : testing::Test {
    // A friendly is the default because free training leaves the stands empty. A test that wants
    // another kind overwrites this before it makes its manager.
    void SetUp() override { Communicator::match.typeSubCompetition = TypeSubCompetition::FRIENDLY; }
    void TearDown() override { Communicator::match = {}; }
    engine::Sandbox sandbox;
};

TEST_F(CrowdTest, FillsEverySpotOfItsSectionOnceAndDrawsItInOneCallASheet) {
    const Section section = MakeSection({0.5f, 5, 0.5f});
    MakeManager({&section.spawner});
    sandbox.Step();
    EventManagerInGame::InvokeLoadedStadium();

    // A 10 by 6 m surface holds ten by six people a metre apart.
    ASSERT_EQ(section.spawner.placesAlreadyUsed.size(), 60u);
    std::set<std::pair<long, long>> spots;
    for (const PublicSpawner::Place& place : section.spawner.placesAlreadyUsed) {
        // Places are relative to the spawner, about a metre apart. Rounding to whole metres keeps
        // a tiny float error from making one spot look like two, so 60 places with 60 different
        // keys means no duplicates.
        spots.insert({std::lround(place.position.x), std::lround(place.position.z)});
        EXPECT_NEAR(place.position.y, 0.75f - 5, 1e-4f)
            << "a spectator stands 0.75 m above his step";
        EXPECT_GE(place.variant, 0);
        EXPECT_LT(place.variant, PublicSpawner::kVariants);
    }
    EXPECT_EQ(spots.size(), 60u) << "nobody stands twice on one spot";
    EXPECT_EQ(InstancesUnder(section.spawner.Object()), 60u);
    // MakeSection gives the spawner two materials, hence at most two renderers however many people
    // there are.
    EXPECT_LE(section.spawner.Object().GetAllInChildren<InstancedRenderer>().size(), 2u);
    EXPECT_FALSE(section.surface.IsActiveSelf()) << "the stand's surface goes once it is full";
}

TEST_F(CrowdTest, ASpawnerThatMissesItsStandPlacesNobody) {
    // The stand begins at the origin, so 30 m outside its corner there is nothing below the
    // spawner.
    const Section section = MakeSection({-30, 5, -30});
    MakeManager({&section.spawner});
    sandbox.Step();
    EventManagerInGame::InvokeLoadedStadium();
    EXPECT_TRUE(section.spawner.placesAlreadyUsed.empty());
    EXPECT_EQ(InstancesUnder(section.spawner.Object()), 0u);
}

TEST_F(CrowdTest, FreeTrainingLeavesTheStandsEmptyAndHidesTheFlags) {
    Communicator::match.typeSubCompetition = TypeSubCompetition::FREEGAME;
    const Section section = MakeSection({0.5f, 5, 0.5f});
    SceneObject& flag = SceneObject::Create("Flag");
    public_flag& waving = flag.Add<public_flag>();
    PublicManager& manager = MakeManager({&section.spawner});
    // Added once the manager is already active, so this also relies on the flags being read no
    // earlier than the step or the event that follows.
    manager.flags.emplace_back(&waving);
    sandbox.Step();
    EventManagerInGame::InvokeLoadedStadium();

    EXPECT_TRUE(section.spawner.placesAlreadyUsed.empty());
    EXPECT_FALSE(section.surface.IsActiveSelf());
    EXPECT_FALSE(section.particles.IsActiveSelf());
    EXPECT_FALSE(flag.IsActiveSelf());
}

TEST_F(CrowdTest, TheTrophySceneFillsItsStandWithoutWaitingForALoader) {
    // Free training would leave the stand empty, as the test above shows; isCelebration has to win
    // over it.
    Communicator::match.typeSubCompetition = TypeSubCompetition::FREEGAME;
    const Section section = MakeSection({0.5f, 5, 0.5f});
    MakeManager({&section.spawner}, /*isCelebration=*/true);
    EXPECT_EQ(section.spawner.placesAlreadyUsed.size(), 60u);
}

TEST_F(CrowdTest, ParticlesPlayEveryFewSecondsUntilTheKickOff) {
    const Section section = MakeSection({0.5f, 5, 0.5f});
    MakeManager({&section.spawner});
    sandbox.Step();
    auto& particles = section.particles.Require<ParticleSystem>();
    EXPECT_TRUE(sandbox.RunUntil([&] { return particles.IsPlaying(); }, 6.1f));

    EventManagerInGame::InvokeStartMatch();
    EXPECT_FALSE(section.particles.IsActiveSelf());
}

TEST(CrowdSheets, StepAFrameEveryFifthOfASecondAndGoBackWhenTheStadiumCloses) {
    engine::Sandbox sandbox;
    SceneObject& object = SceneObject::Create("Crowd");
    PublicBillboardAnimation& frames = object.Add<PublicBillboardAnimation>();
    frames.public1 = Material::Unlit();
    frames.public4 = Material::Unlit();
    sandbox.Run(0.2f);
    EXPECT_FLOAT_EQ(frames.public1->mainTextureOffset.y, 0);
    // Just past the fifth of a second the sheet has moved by one frame, a quarter of its height.
    sandbox.Step(2);
    EXPECT_FLOAT_EQ(frames.public1->mainTextureOffset.y, -0.25f);

    // Takes its own pointer to the material, since the component that holds the other one goes
    // with the object.
    const MaterialPtr sheet = frames.public4;
    Destroy(&object);
    sandbox.Step();
    EXPECT_EQ(sheet->mainTextureOffset, Vec2(-0.51f, 0.75f));
}

// Flags out of every camera's view stop waving, and are no longer counted as seen.
TEST(CrowdFlags, WaveOnlyWhileACameraHasThemInView) {
    engine::Sandbox sandbox;
    SceneObject& flag = SceneObject::Create("Flag");
    PointCache& cloth = flag.Add<PointCache>();
    SceneObject& banner = flag.CreateChild("Banner");
    AddMesh(banner, Mesh::Cube(), Material::Unlit());
    banner.Add<CheckCameraVisible>();

    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetPosition({0, 0, -10});
    eye.LookAt(kZero);
    eye.Add<Camera>();

    // The counter is static and may not start at zero, so the test compares against its value
    // before the banner was first seen.
    const int before = CheckCameraVisible::flagsVisibles;
    // Moves the cloth on by a second and tells whether its clock followed. Calling it is not a
    // mere query: a waving cloth ends up a second further on.
    const auto waves = [&cloth] {
        const float was = cloth.time;
        cloth.Advance(1);
        return cloth.time != was;
    };
    sandbox.Run(0.5f);
    EXPECT_EQ(CheckCameraVisible::flagsVisibles, before + 1);
    EXPECT_TRUE(waves());

    // From z = -10 this looks the opposite way, which puts the banner behind the camera.
    eye.LookAt({0, 0, -20});
    sandbox.Run(0.5f);
    EXPECT_EQ(CheckCameraVisible::flagsVisibles, before);
    EXPECT_FALSE(waves());
}

}  // namespace
}  // namespace game
