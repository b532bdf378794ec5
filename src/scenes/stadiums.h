// The grounds. They are scenery only: goals, triggers and cameras belong to the scene that adds
// one.
#pragma once

#include "foundations/fwd.h"

namespace game {

class Stadium;

void BuildMatchStadium();
void BuildTrainingGround();
// The match stadium for the trophy scene: full at once, with no benches and `Stadium` disabled.
Stadium& BuildCelebrationStadium();

}  // namespace game
