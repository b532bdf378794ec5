#include "scenes/catalog.h"

#include <utility>

#include "engine/scene/scenes.h"
#include "foundations/fwd.h"
#include "scenes/intro_scene.h"
#include "scenes/menu/main_menu_scene.h"
#include "scenes/team_play.h"

namespace game {
namespace {

// The order matters for the first two: the game starts in scene 0, and the menus load scene 1.
void RegisterScenes() {
    Scenes::Register({"Intro", BuildIntroScene});

    Scenes::Register({"Match", [] {}});
    Scenes::Register({"MainMenu", BuildMainMenuScene});
}

void RegisterTemplates() { RegisterTemplate("Ball", BuildBall); }

}  // namespace

void RegisterCatalog() {
    static bool registered = false;
    if (std::exchange(registered, true)) return;
    RegisterScenes();
    RegisterTemplates();
}

}  // namespace game
