#include "scenes/menu/main_menu_scene.h"

namespace game {

void BuildMainMenuScene() {}

}  // namespace game
