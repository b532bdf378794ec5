/*
 * Keeps the record of which side has the ball and who touched it, and answers the searches for the
 * nearest player. Get_Team_Owner works out possession from the ball and passes it through
 * SetTeamToHasPosession, which also remembers the side before. Touches go into a list with the
 * newest at the back, from which the last man of a given side can be found. The searches go
 * through a list of players and return null if nobody qualifies, so callers must check the result.
 */
#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "foundations/globals.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {

namespace {

// A player ahead of the keeper by less than this is too close for a throw.
constexpr float kLeastDistanceInFront = 3.0f;
// Also the starting value of the search in front, so a player this far away or farther is not
// chosen.
constexpr float kFarthestInFront = 1000.0f;

bool IsOnPitch(const Player_Script& player) { return player.Object().IsActive(); }

}  // namespace

// Possession

Team* InGameState_Script::TeamToHasPosession() const { return _teamToHasPosession; }

// The former side is kept even if it is the same one. After A and then B, LastTeamToOwnBall is A;
// setting B once more makes it B as well.
void InGameState_Script::SetTeamToHasPosession(Team* side) {
    LastTeamToOwnBall = _teamToHasPosession;
    _teamToHasPosession = side;
}

void InGameState_Script::Get_Team_Owner() {
    if (!sphere) return;
    // A loose ball still counts for the side of the man who had it last, so a pass in flight does
    // not end possession. If there is no such man, possession becomes null.
    Player_Script* holder = sphere->Owner();
    if (!holder) holder = sphere->LastOwner();
    Team* side = holder ? holder->MyTeam.Get() : nullptr;
    SetTeamToHasPosession(side);
    if (!side || !side->rivalTeam || !side->goalTarget) return;

    // The nearer the ball comes to the goal that a side defends, the more it is in danger.
    const float distanceToGoal = Distance(side->goalTarget->Position(), sphere->Position());
    // The goal a side aims at is the one its rivals defend. With the ball a quarter of the pitch's
    // length away the danger is 0.75, and on the goal itself it is 1. Beyond a full length it
    // falls below zero, as nothing clamps it.
    side->rivalTeam->danger = 1 - distanceToGoal / Globals::HEIGHT_FIELD;
    side->danger = 0;
}

// Touches

Player_Script* InGameState_Script::lastTouched() const {
    // The newest entry is a handle, so the result may be null even when the list is not empty.
    return _lastTouched.empty() ? nullptr : _lastTouched.back().Get();
}

// Only repeats in a row are dropped: touches by A, A, B, A are kept as A, B, A. A null player
// leaves the list as it is.
void InGameState_Script::SetLastTouched(Player_Script* player) {
    if (!player) return;
    if (!_lastTouched.empty() && _lastTouched.back() == player) return;
    _lastTouched.emplace_back(player);
}

// Searches from the newest touch back and stores the man it finds in LastTeamPLayerTouched. After
// touches by two local players and then a visitor, the local tag gives the second of the two. If
// nobody matches, it returns null and the stored player stays as he was.
Player_Script* InGameState_Script::CheckLastTeamPlayerTouched(std::string_view tagTeam) {
    for (auto touch = _lastTouched.rbegin(); touch != _lastTouched.rend(); ++touch) {
        Player_Script* player = *touch;
        if (!player || player->Object().tag != tagTeam) continue;
        LastTeamPLayerTouched = player;
        return player;
    }
    return nullptr;
}

// Keepers

bool InGameState_Script::AnyGKhasBallInHands() const {
    if (!sphere) return false;
    const Player_Script* inHands = sphere->ballIsInHandsPlayer();
    if (!inHands) return false;
    // Both keepers are compared, since the ball may be in the hands of either.
    for (const Handle<Team>& side : teams) {
        if (side && side->myGoalKeeper && inHands == side->myGoalKeeper.Get()) return true;
    }
    return false;
}

bool InGameState_Script::CheckIfGKisFlying(const GoalKeeper_Script& gk) {
    return gk.stateJumping == JUMPING_STATE::JUMPING;
}

// Searches

Player_Script* InGameState_Script::SearchNearestPlayer(Vec3 pos, const Players& arrayPlayers,
                                                       const Player_Script* excludePlayer) {
    Player_Script* nearest = nullptr;
    float nearestDistance = 0;
    for (Player_Script* player : arrayPlayers) {
        if (!player || player == excludePlayer || !IsOnPitch(*player)) continue;
        const float distance = Distance(player->Position(), pos);
        // Strictly nearer: of two at the same distance the first listed stays.
        if (!nearest || distance < nearestDistance) {
            nearest = player;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Unlike SearchNearestPlayer it leaves out keepers. It compares squared distances, which gives the
// same order without taking roots.
Player_Script* InGameState_Script::SearchPlayerNearBall(const Players& arrayPlayers,
                                                        const Player_Script* excludePlayer) const {
    if (!sphere) return nullptr;
    const Vec3 ball = sphere->Position();
    Player_Script* nearest = nullptr;
    float nearestSquared = 0;
    for (Player_Script* player : arrayPlayers) {
        if (!player || player == excludePlayer || player->IsKeeper() || !IsOnPitch(*player)) {
            continue;
        }
        const float squared = LengthSquared(player->Position() - ball);
        if (!nearest || squared < nearestSquared) {
            nearest = player;
            nearestSquared = squared;
        }
    }
    return nearest;
}

Player_Script* InGameState_Script::SearchPlayerNearBallInFront(const SceneObject& player,
                                                               const Players& arrayPlayers,
                                                               const Player_Script* excludePlayer) {
    Player_Script* best = nullptr;
    float bestDistance = kFarthestInFront;
    for (Player_Script* candidate : arrayPlayers) {
        if (!candidate || candidate == excludePlayer || !IsOnPitch(*candidate)) continue;
        // In the player's own space z is the distance straight ahead, whichever way he faces.
        const Vec3 seen = player.ToLocalPoint(candidate->Position());
        // This looks at the distance ahead and not the full distance. A man at (10, 0, 2) is
        // passed over though he is about 10.2 away, and one at (0, 0, 4) is kept. Those behind
        // have a negative z and drop out too.
        if (seen.z < kLeastDistanceInFront) continue;
        if (!candidate->IsSelectable() || candidate->IsKeeper()) continue;
        const float distance = Length(seen);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

// Pitch

bool InGameState_Script::IsPointInsideLimits(Vec3 point) {
    // The pitch is centred on the origin, so a width of 70 would run from -35 to 35. A point
    // exactly on a line is inside, and its height plays no part.
    constexpr float kHalfWidth = Globals::WIDTH_FIELD / 2;
    constexpr float kHalfLength = Globals::HEIGHT_FIELD / 2;
    return point.x >= -kHalfWidth && point.x <= kHalfWidth && point.z >= -kHalfLength &&
           point.z <= kHalfLength;
}

}  // namespace game
