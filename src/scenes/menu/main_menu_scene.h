// The scene of the menus: the title, the main menu, the road to a friendly or a training match,
// and the settings.
#pragma once

namespace game {

void BuildMainMenuScene();

}  // namespace game
