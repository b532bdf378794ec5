// The board that a shoot-out brings up: a row of lights for each side's kicks, and the score.
#pragma once

#include "foundations/fwd.h"

namespace game {

class PenaltiesArray;

// Lays it out in `view`, the screen that "ShowPenalties" brings up, and hands its lights and
// labels to the shoot-out.
void BuildShootOutPanel(SceneObject& view, PenaltiesArray& shootOut);

}  // namespace game
