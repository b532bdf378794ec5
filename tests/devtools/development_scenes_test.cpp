/*
 * Opens the development scenes one after another in a single sandbox, runs each for thirty seconds
 * and expects no errors from it. The fixture registers the catalog and resets the shared game
 * state; the test resets Communicator again before each scene, so that one scene's choices do not
 * reach the next.
 */
#include "devtools/development_scenes.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "devtools/test_rigs.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/window.h"
#include "engine/scene/scenes.h"
#include "engine/ui/immediate_gui.h"
#include "foundations/communicator.h"
#include "foundations/globals.h"
#include "match/in_game_state.h"
#include "match/scorer_time_hud.h"
#include "players/player.h"
#include "scenes/catalog.h"
#include "startup/remote_config_game.h"
#include "support/sandbox.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

constexpr float kHalfAMinute = 30;
constexpr float kLongestLoad = 10;

struct SceneTest : testing::Test {
    void SetUp() override {
        // Scenes are opened by name, so the catalog is registered before a test can call Open.
        RegisterCatalog();
        Communicator::Reset();
        RemoteConfigGame::ApplyRemoteSettings(std::nullopt);
        Communicator::gameOptions.replay = false;
    }
    void Open(std::string_view scene) { Scenes::Load(scene); }
    InGameState_Script* Match() const { return FindComponent<InGameState_Script>(); }
    bool RunUntilLoaded() {
        return sandbox.RunUntil([this] { return Match() && Match()->allWasLoaded; }, kLongestLoad);
    }
    // With DEVTOOLS_PICTURES set, a picture of the scene goes there.
    void Picture(std::string_view name) {
        // Unset, getenv gives null and nothing is written. With "out", a scene named "x" goes to
        // "out/x.png".
        if (const char* folder = std::getenv("DEVTOOLS_PICTURES")) {
            SavePicture(fmt::format("{}/{}.png", folder, name));
        }
    }
    engine::Sandbox sandbox;
};

TEST_F(SceneTest, EveryDevelopmentSceneRunsHalfAMinuteWithoutAnError) {
    for (const DevelopmentScene& scene : DevelopmentScenes()) {
        SCOPED_TRACE(scene.name);
        Communicator::Reset();
        Open(scene.name);
        sandbox.Run(kHalfAMinute);
        Picture(scene.name);
        // EXPECT, not ASSERT, so one failing scene does not keep the rest from running.
        EXPECT_TRUE(sandbox.TakeErrors().empty());
    }
}

}  // namespace
}  // namespace game
