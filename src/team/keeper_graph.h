// The goalkeeper's state graph.
#pragma once

#include "foundations/fwd.h"

namespace engine {
class StateMachine;
}

namespace game {

// Writes the graph into the keeper's new machine, and sets its variable "PlayerScript".
void KeeperGraph(StateMachine& machine, GoalKeeper_Script& keeper);

}  // namespace game
