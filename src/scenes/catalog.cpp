#include "scenes/catalog.h"

#include <utility>

#include "engine/scene/scenes.h"
#include "foundations/fwd.h"
#include "foundations/loader_manager.h"
#include "foundations/player_manager.h"
#include "players/animator_behaviours.h"
#include "players/character_base.h"
#include "scenes/celebrations.h"
#include "scenes/development_scenes.h"
#include "scenes/figures.h"
#include "scenes/intro_scene.h"
#include "scenes/match_props.h"
#include "scenes/match_scene.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/stadiums.h"
#include "scenes/team_play.h"
#include "scenes/tutorial_scene.h"

namespace game {
namespace {

template <auto build>
void ShowGround() {
    build();
    SceneObject::Create("GroundViewer").Add<GroundViewer>();
}

// The order matters for the first two: the game starts in scene 0, and the menus load scene 1.
void RegisterScenes() {
    Scenes::Register({"Intro", BuildIntroScene});

    Scenes::Register({"Match", BuildMatchScene});
    Scenes::Register({"MainMenu", BuildMenuScene});
    Scenes::Register({"Tutorial", BuildTutorialScene});
    // The grounds, which the match loader adds to the match scene; opened alone, they are shown.
    Scenes::Register({"Stadium_1", ShowGround<BuildMatchStadium>, LoaderManager::kMatchStadium});
    Scenes::Register(
        {"Stadium_Train", ShowGround<BuildTrainingGround>, LoaderManager::kTrainingStadium});
    Scenes::Register({"Celebration", BuildTrophyScene});
    // Opened only from the command line.
    RegisterDevelopmentScenes();
}

void RegisterTemplates() {
    RegisterTemplate("Ball", BuildBall);
    RegisterTemplate(kMudMark, BuildMudMark);
    RegisterTemplate(kFakeShadow, BuildFakeShadow);
}

}  // namespace

void RegisterCatalog() {
    static bool registered = false;
    if (std::exchange(registered, true)) return;
    RegisterScenes();
    RegisterTemplates();
    PlayerManager::furnish = FurnishPlayerManager;
}

}  // namespace game
