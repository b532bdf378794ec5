// The first-start tutorial: its controller with the four step objects and their drill pieces, the
// goal it shoots at, and the interface over the training ground.
#pragma once

namespace game {

void BuildTutorialScene();

}  // namespace game
