// A node of the path along which a side walks out: first a chain that everybody follows, then a
// chain of end points, one for each starter.
#pragma once

#include "foundations/fwd.h"

namespace game {

class Waypoint : public Component {
public:
    Handle<Waypoint> nextWayPoint;
    bool isEndPoint = false;
    int indexSlot = -1;  // of an end point: the indexInTeam of the player who stops there
};

}  // namespace game
