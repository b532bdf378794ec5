/*
 * Once the match is ready, one endless routine sets up keeper and ball, waits, shoots and waits
 * again, so a round takes eight seconds. The scene has to supply gkPos and ballPos, which are used
 * unchecked.
 */
#include "team/keeper_practice.h"

#include "foundations/event_manager_in_game.h"
#include "foundations/globals.h"
#include "players/player.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

constexpr float kSecondsBeforeStart = 2.0f;
constexpr float kSecondsBeforeShot = 4.0f;
constexpr float kSecondsAfterShot = 4.0f;

}  // namespace

void InGame_GK_Catching::OnEnable() {
    InGameState_Script::OnEnable();
    EventManagerInGame::OnMatchIsReady.Subscribe(this, &InGame_GK_Catching::OnMatchReady);
}

void InGame_GK_Catching::OnDisable() {
    InGameState_Script::OnDisable();
    EventManagerInGame::OnMatchIsReady.Unsubscribe(this, &InGame_GK_Catching::OnMatchReady);
}

void InGame_GK_Catching::OnMatchReady() { StartRoutine(ForcePassToKickOff()); }

Routine InGame_GK_Catching::ForcePassToKickOff() {
    co_await Seconds(kSecondsBeforeStart);
    for (Player_Script* player : allPlayers) player->SendEvent("Pass");
    // The keeper must come first in the visitors' list, and the list must not be empty.
    gk = visit->arrayPlayers.front();
    for (;;) {
        gk->SetCollidersEnabled(false);
        gk->Object().SetPosition(gkPos->Position());
        gk->Object().SetRotation(gkPos->Rotation());
        // A keeper who held the last shot would otherwise keep the ball in his hands.
        sphere->SetBallIsInHandsPlayer(nullptr);
        sphere->SetPosition(ballPos->Position());
        co_await Seconds(kSecondsBeforeShot);
        // This is twice the fastest ball CheckHandsCollision lets him hold, so he parries unless
        // it has slowed to half by then.
        sphere->Launch(ballPos->Forward() * Globals::MAX_SPEED_BALL, kZero);
        co_await Seconds(kSecondsAfterShot);
    }
}

}  // namespace game
