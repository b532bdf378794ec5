// What is shown for a goal, and for a title.
#pragma once

#include "foundations/fwd.h"

namespace game {

class CelebrationManager;

// The match scene's manager, with its inactive overlay.
CelebrationManager& BuildGoalCelebration();

// The scene "Celebration".
void BuildTrophyScene();

}  // namespace game
