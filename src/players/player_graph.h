// The states of an outfield player, and what leads from one to the next.
#pragma once

#include "engine/statemachine/state_machine.h"
#include "foundations/fwd.h"

namespace game {

// Writes the graph onto a machine that has not started, and sets its variable "PlayerScript".
void OutfieldGraph(StateMachine& machine, Player_Script& player);

}  // namespace game
