#include "match/set_piece.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "presentation/non_walkable_manager.h"
#include "team/sphere.h"

namespace game::set_piece {

bool IsFreeTraining() {
    return Communicator::match.typeSubCompetition == TypeSubCompetition::FREEGAME;
}

void GiveControl(Player_Script* player) {
    if (!player || !player->MyTeam) return;
    if (player->MyTeam->isLocal) {
        EventManagerInGame::InvokeChangeInputPlayerLocal(player, 0);
    } else {
        EventManagerInGame::InvokeChangeInputPlayerVisit(player, 0);
    }
}

void GiveBall(Player_Script* player) { EventManagerInGame::InvokeChangeOwner(player, 0); }

void KeepClear(Player_Script& taker, Vec3 spot) {
    NonWalkableManager& zones = NonWalkableManager::Instance();
    zones.AddAreaOfExclusion(spot, kClearRadius);
    zones.ExcludePlayerOfCheck(&taker);
}

void LiftClear() { NonWalkableManager::Instance().DeactiveWalkableZones(); }

void PlaceBall(Sphere& ball, Vec3 spot) {
    const float radius = ball.sphereCollider ? ball.sphereCollider->Radius() : 0.0f;
    ball.SetPosition(WithY(spot, std::max(spot.y, radius)));
}

void SendToFormation(Player_Script& player) {
    if (!player.IsState("Controlling")) player.SendEvent("Move Automatic");
}

int WallSize(float distanceOfFault) {
    // The nearer the foul to the area, the more defenders the wall needs. A foul on the edge,
    // on a band's border or too far off to matter gets the full wall.
    struct Band {
        float nearer, further;  // metres, both open
        int size;
    };
    constexpr Band kBands[] = {{0, 3, 5}, {3, 6, 4}, {6, 9, 3}};
    constexpr int kFullWall = 5;
    for (const Band& band : kBands) {
        if (distanceOfFault > band.nearer && distanceOfFault < band.further) return band.size;
    }
    return kFullWall;
}

}  // namespace game::set_piece
