// The list of the game's scenes, and of the templates and controllers that are loaded by address.
#pragma once

namespace game {

// Makes them known to the engine. Calling it again does nothing.
void RegisterCatalog();

}  // namespace game
