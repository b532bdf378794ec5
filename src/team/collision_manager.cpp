#include "team/collision_manager.h"

#include "engine/animation/animator.h"
#include "foundations/globals.h"
#include "match/in_game_state.h"
#include "players/player.h"

namespace game {
namespace {

bool IsDown(const Player_Script& player) { return player.animator->HasTag("fall_and_up"); }

void Touch(Player_Script& player, Player_Script& other) {
    if (player.isCollidingWith) return;
    player.OnEnterCollision(&other);
    player.isCollidingWith = &other;
}

void Part(Player_Script& player) {
    if (!player.isCollidingWith) return;
    player.isCollidingWith = nullptr;
    player.OnExitCollision();
}

// True when one of the two was making a challenge.
bool JudgeChallenge(Player_Script& first, Player_Script& second) {
    for (Player_Script* tackler : {&first, &second}) {
        if (!tackler->IsState("Tackle")) continue;
        if (!first.isInvolvedInPossibleFault && !second.isInvolvedInPossibleFault) {
            tackler->CheckForFault(tackler->isCollidingWith, tackler, false);
        }
        return true;
    }
    if (first.IsState("Roba_Balon")) {
        second.CheckForTropiezo(&first);
        return true;
    }
    if (second.IsState("Roba_Balon")) {
        first.CheckForTropiezo(&second);
        return true;
    }
    return false;
}

}  // namespace

void CollisionManager::OnStart() { StartRoutine(FindMatch()); }

Routine CollisionManager::FindMatch() {
    co_await NextFrame();
    inGame = FindComponent<InGameState_Script>();
}

// A foul is being judged for as long as one of its pair is still on the ground. Once none is, a
// mark left on anybody is stale: it would keep him out of every foul for the rest of the match.
void CollisionManager::ForgetSettledFouls() {
    for (const Standing& standing : onPitch) {
        if (standing.player->isInvolvedInPossibleFault && IsDown(*standing.player)) return;
    }
    for (const Standing& standing : onPitch) standing.player->isInvolvedInPossibleFault = false;
}

void CollisionManager::OnLateUpdate() {
    if (!inGame) return;
    onPitch.clear();
    for (Player_Script* player : inGame->allPlayers) {
        if (!player) continue;
        player->isCollidingWith = nullptr;
        // A player sent off touches nobody.
        if (player->Object().IsActive()) onPitch.push_back({player, Flat(player->Position())});
    }
    ForgetSettledFouls();

    for (auto first = onPitch.begin(); first != onPitch.end(); ++first) {
        for (auto second = first + 1; second != onPitch.end(); ++second) {
            const float gapSquared = LengthSquared(first->place - second->place);
            if (gapSquared >= Globals::SQUARE_DISTANCE_BETWEEN_PLAYERS) {
                Part(*first->player);
                Part(*second->player);
            } else if (!IsDown(*first->player) && !IsDown(*second->player)) {
                Touch(*first->player, *second->player);
                Touch(*second->player, *first->player);
                // One challenge a frame is all that the referee sees.
                if (JudgeChallenge(*first->player, *second->player)) return;
            }
        }
    }
}

}  // namespace game
