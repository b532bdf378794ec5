// A development scene of the menu pieces that no screen of the game shows: the settings controls
// that keep nothing, the older option panels, the older team choice with its globe, and the menu
// helpers (the soft-key footer, the tab bar, the turning boxes and the menu stadium's loader).
#pragma once

namespace game {

void BuildOlderMenus();

}  // namespace game
