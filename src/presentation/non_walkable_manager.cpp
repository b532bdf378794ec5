/*
 * Keeps a list of trigger spheres and of players excluded from the check, with a flag that tells
 * whether zones stand. Zones add up until one call clears all three together.
 */
#include "presentation/non_walkable_manager.h"

#include "engine/physics/collider.h"
#include "players/player.h"

namespace game {

void NonWalkableManager::AddAreaOfExclusion(Vec3 pos, float radius) {
    SceneObject& zone = SceneObject::Create("SphereColl");
    zone.SetPosition(pos);
    zone.SetLocalScale(kOne * 2.0f * radius);
    SphereCollider& collider = zone.Add<SphereCollider>(radius);
    // A trigger reports overlaps but pushes nobody away.
    collider.isTrigger = true;
    nonWalkableZones.emplace_back(&collider);
    areNonWalkableZones = true;
}

void NonWalkableManager::ExcludePlayerOfCheck(Player_Script* player) {
    excludedPlayers.emplace_back(player);
}

void NonWalkableManager::DeactiveWalkableZones() {
    for (SphereCollider* zone : nonWalkableZones) {
        if (zone) Destroy(&zone->Object());
    }
    nonWalkableZones.clear();
    excludedPlayers.clear();
    areNonWalkableZones = false;
}

}  // namespace game
