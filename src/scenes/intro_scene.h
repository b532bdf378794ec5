// The first scene: the intro film, and the services that run from then on.
#pragma once

namespace game {

void BuildIntroScene();

}  // namespace game
