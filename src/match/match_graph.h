// The match controller's state graph: how a match goes from the walk-out to the final whistle.
#pragma once

#include "foundations/fwd.h"

namespace engine {
class StateMachine;
}

namespace game {

// Writes the graph into the controller's machine "FSM", which must be new.
void MatchGraph(StateMachine& machine, InGameState_Script& inGame);

}  // namespace game
