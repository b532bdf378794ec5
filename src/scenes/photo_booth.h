// The template of the portrait booth that the player factory builds for each picture.
#pragma once

#include "foundations/fwd.h"

namespace game {

void BuildPhotoBooth(SceneObject& root);

}  // namespace game
