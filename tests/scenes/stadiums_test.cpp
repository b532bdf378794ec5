#include "scenes/stadiums.h"

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "presentation/banquillo.h"
#include "presentation/crowd.h"
#include "presentation/stadium.h"
#include "scenes/figures.h"
#include "support/sandbox.h"

namespace game {
namespace {

struct GroundTest : testing::Test {
    void SetUp() override { RegisterFigureTemplates(); }
    void TearDown() override { Communicator::gameOptions = {}; }
    engine::Sandbox sandbox;
};

TEST_F(GroundTest, TheStadiumSeatsBothBenchesHomeFirstAndFillsFourStandsClearOfTheCameras) {
    BuildTogether(BuildMatchStadium);
    sandbox.Step();
    EventManagerInGame::InvokeLoadedStadium();

    const std::vector<Banquillo*> benches = FindComponents<Banquillo>();
    ASSERT_EQ(benches.size(), 2u);
    EXPECT_GT(benches[0]->Position().z, 0) << "the home bench comes first";
    for (const Banquillo* bench : benches) {
        ASSERT_EQ(bench->chairs.size(), 7u);
        for (const auto& chair : bench->chairs) {
            EXPECT_NEAR(chair->Object().Forward().x, -1, 1e-3f) << "substitutes face the pitch";
        }
    }

    const std::vector<PublicSpawner*> sections = FindComponents<PublicSpawner>();
    ASSERT_EQ(sections.size(), 4u);
    for (const PublicSpawner* section : sections) {
        EXPECT_GT(section->placesAlreadyUsed.size(), 1500u);
        for (const PublicSpawner::Place& place : section->placesAlreadyUsed) {
            const Vec3 at = section->Object().ToWorldPoint(place.position);
            // The cameras work from the +x side, inside x = 62.
            const bool behindAGoal = std::abs(at.z) > 70;
            ASSERT_TRUE(behindAGoal || std::abs(at.x) > 62) << at.x << ", " << at.z;
        }
    }
}

TEST_F(GroundTest, TheDetailsOptionShowsAndHidesTheExtras) {
    Communicator::gameOptions.stadiumDetails = true;
    BuildTogether(BuildMatchStadium);
    sandbox.Step();
    SceneObject& details = *FindObject("Details");
    ASSERT_FALSE(details.Children().empty());
    EXPECT_TRUE(details.Children().front()->IsActiveSelf());

    Communicator::gameOptions.stadiumDetails = false;
    sandbox.Step();
    for (const SceneObject* extra : details.Children()) EXPECT_FALSE(extra->IsActiveSelf());
}

TEST_F(GroundTest, TheTrainingGroundHasNoCrowdAndNoBenches) {
    BuildTogether(BuildTrainingGround);
    sandbox.Step();
    EXPECT_NE(FindComponent<Stadium>(), nullptr);
    EXPECT_TRUE(FindComponents<PublicSpawner>().empty());
    EXPECT_TRUE(FindComponents<Banquillo>().empty());
}

}  // namespace
}  // namespace game
