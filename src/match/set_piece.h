// Steps that every restart shares: who is still on the pitch, who gets the ball and the control,
// and the circle that keeps the others off the taker.
#pragma once

#include "match/in_game_state.h"
#include "players/player.h"
#include "team/team.h"

namespace game::set_piece {

// Opponents stand this far off a restart until it is taken.
constexpr float kClearRadius = 10.0f;

// A player sent off is no longer part of the game, though his side still lists him.
inline bool IsOnPitch(const Player_Script* player) { return player && player->Object().IsActive(); }

// Every player of the side still on the pitch, the keeper first.
template <class Visit>
void ForEachOnPitch(const Team* side, Visit visit) {
    if (!side) return;
    for (Player_Script* player : side->arrayPlayers) {
        if (IsOnPitch(player)) visit(*player);
    }
}

inline bool IsHuman(const Player_Script& player) { return player.MyTeam && player.MyTeam->isHuman; }
inline Team* Rival(const Player_Script& player) {
    return player.MyTeam ? player.MyTeam->rivalTeam.Get() : nullptr;
}
bool IsFreeTraining();

// Makes him his side's controlled player.
void GiveControl(Player_Script* player);
// Makes him the ball's owner; none makes it loose.
void GiveBall(Player_Script* player);
// Keeps everybody but the taker out of a circle around `spot`.
void KeepClear(Player_Script& taker, Vec3 spot);
void LiftClear();
// The point at `target`'s x and z at the player's own height.
inline Vec3 Level(const Player_Script& player, Vec3 target) {
    return WithY(target, player.Position().y);
}
// Puts the ball down at rest on a spot, resting on the grass rather than in it.
void PlaceBall(Sphere& ball, Vec3 spot);
// Players sent to their formation place unless they are already in control.
void SendToFormation(Player_Script& player);

// Scatters the players of one role over the penalty area of the corner being taken, to stand
// there.
void PutPlayersInCornerArea(const InGameState_Script& inGame,
                            const InGameState_Script::Players& arrayPlayers,
                            Player_Script::TypePlayer type);

// How many stand in the wall, by the distance in metres of the foul from the penalty area.
int WallSize(float distanceOfFault);

}  // namespace game::set_piece
