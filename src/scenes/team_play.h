// The objects that team play needs in a scene.
#pragma once

#include "foundations/fwd.h"

namespace game {

class TacticsManager;
class Waypoint;

// The template at the address "Ball".
void BuildBall(SceneObject& object);
// The template of a side, without its players.
void BuildSide(SceneObject& object);

// From the tunnel to the line-up on the pitch. Gives the first node.
Waypoint& BuildWalkOutPath(bool isLocal);

// The tactics, the contact arbiter and the no-walk zones of a match.
TacticsManager& BuildTeamPlayManagers(InGameState_Script& inGame);

}  // namespace game
