// The circles that keep players away from the spot of a restart until it is taken.
#pragma once

#include <vector>

#include "foundations/fwd.h"
#include "foundations/singleton.h"

namespace engine {
class SphereCollider;
}

namespace game {

class NonWalkableManager : public Singleton<NonWalkableManager> {
public:
    void AddAreaOfExclusion(Vec3 pos, float radius);
    void ExcludePlayerOfCheck(Player_Script* player);
    void DeactiveWalkableZones();

    bool areNonWalkableZones = false;
    // A zone reaches as far as its collider's radius, whatever the scale of its object.
    std::vector<Handle<SphereCollider>> nonWalkableZones;
    std::vector<Handle<Player_Script>> excludedPlayers;
};

}  // namespace game
