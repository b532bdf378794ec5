// The throw-in: the side that did not touch the ball last throws it back in from where it left.

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "foundations/my_random.h"
#include "match/arrow_selector.h"
#include "match/set_piece.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"
#include "team/tactics_manager.h"

namespace game {
namespace {

using namespace set_piece;

constexpr float kFocusReach = 20.0f;    // how far into the pitch the sides look for their places
constexpr float kFocusPressing = 0.5f;  // how hard they close on the thrower
constexpr float kThrowAngle = 45.0f;
constexpr float kThrowTopSpeed = 20.0f;
constexpr float kReleaseHeight = 1.0f;      // above the ball as it lies in his hands
constexpr float kMetresPerHeldSecond = 60;  // a full half-second hold aims 30 m ahead
constexpr float kLongestHold = 0.5f;        // seconds of the pass button that count
constexpr float kSelectableAfter = 1.0f;
constexpr float kBackInPlayAfter = 1.0f;
constexpr float kComputerChargeLeast = 0.3f, kComputerChargeMost = 1.0f;
constexpr float kComputerWaitLeast = 0.5f, kComputerWaitMost = 2.0f;

}  // namespace

void InGameState_Script::SAQUE_BANDA() {
    StartRoutine(PlaySaqueBandaSound());
    whoLastTouched = lastTouched();
    isInSaqueBandaStates = true;

    // The ball went out off one side, so the other throws; in free training there is only one.
    const bool homeTouchedLast =
        whoLastTouched && whoLastTouched->MyTeam && whoLastTouched->MyTeam->isLocal;
    Team* throwers = homeTouchedLast && !IsFreeTraining() && visit ? visit.Get() : local.Get();

    // Both sides take their places for a ball a little way in, toward the thrower's own goal.
    Vec3 focus = postionBanda;
    if (!IsFreeTraining() && throwers->myGoalKeeper) {
        const Vec3 towardKeeper = throwers->myGoalKeeper->Position() - postionBanda;
        if (!IsZero(towardKeeper)) focus += kFocusReach * Normalized(towardKeeper);
    }
    // The side that put the ball out falls back; in free training that is the only side there.
    const Team* putItOut = whoLastTouched ? whoLastTouched->MyTeam.Get() : nullptr;
    for (Team* side : {local.Get(), visit.Get()}) {
        ForEachOnPitch(side, [&](Player_Script& player) {
            player.Reset();
            tm->SetPositionTactic(*side, player, focus, side != putItOut, true, kFocusPressing);
            SendToFormation(player);
        });
    }

    Player_Script* taker = SearchPlayerNearBall(throwers->arrayPlayers);
    if (!taker) taker = throwers->myGoalKeeper.Get();
    candidateTosaque = taker;
    taker->Reset();
    taker->SetPosition(Level(*taker, postionBanda));
    GiveBall(taker);
    KeepClear(*taker, taker->Position());
    taker->timeToBeSelectable = kSelectableAfter;

    if (IsHuman(*taker)) {
        // Straight into the pitch.
        taker->Face({center->Position().x, taker->Position().y, taker->Position().z});
        ArrowSelector->Begin(*taker, kZero, game::ArrowSelector::TypeAction::SAQUE_BANDA);
    } else if (Player_Script* mate = SearchPlayerNearBall(throwers->arrayPlayers, taker)) {
        taker->Face(Level(*taker, mate->Position()));
    }
    target_saque_banda = taker->Position() + taker->Forward();
    if (taker->mainCapsuleCollider) taker->mainCapsuleCollider->SetEnabled(false);

    GiveBall(taker);
    GiveControl(taker);
    taker->animator->SetFloat(Player_Script::HASH_MOVE_X, 0);
    taker->animator->SetFloat(Player_Script::HASH_MOVE_Z, 0);
    taker->animator->SetTrigger("saque_banda");
    taker->SendEvent("Saque Banda");
}

void InGameState_Script::SAQUE_BANDA_APUNTANDO() {
    Player_Script* taker = candidateTosaque.Get();
    if (!taker || taker->CPUisGoingSaqueBanda) return;
    sphere->SetBallIsInHandsPlayer(taker);
    if (!UntilAudioIsFinished) return;

    SetLastTouched(taker);
    taker->saqueBandaEnded = false;
    taker->SetPosition(Level(*taker, postionBanda));
    taker->SendEvent("Saque Banda");

    Team& side = *taker->MyTeam;
    if (side.isHuman) {
        taker->InputSaque_Banda();
        target_saque_banda = game::ArrowSelector::NewDir;
        if (side.RequiredPass()) {
            taker->animator->SetTrigger("saque_banda");
            SendEvent("FINISHED");
        }
        return;
    }

    timeToSaqueOponent -= Time::Delta();
    candidateToSaqueTarget = SearchPlayerNearBall(side.arrayPlayers, taker);
    if (candidateToSaqueTarget) taker->Face(Level(*taker, candidateToSaqueTarget->Position()));
    if (timeToSaqueOponent < 0) {
        timeToSaqueOponent = MyRandom::Range(kComputerWaitLeast, kComputerWaitMost);
        const float charge = GameRandom().Range(kComputerChargeLeast, kComputerChargeMost);
        StartRoutine(taker->SimulateSaqueBandaInput(charge, "FINISHED"));
        taker->CPUisGoingSaqueBanda = true;
    }
}

void InGameState_Script::SAQUE_BANDA_SACANDO() {
    Player_Script* taker = candidateTosaque.Get();
    // A keeper left alone on his side has no throw-in clip to wait for: he lets go at once.
    if (!taker || !(taker->throwedSaqueBanda || taker->IsKeeper())) return;
    sphere->SetBallIsInHandsPlayer(nullptr);

    Team& side = *taker->MyTeam;
    Player_Script* receiver = nullptr;
    if (side.isHuman) {
        const float held = Clamp(side.finalTimePassButtonPressed(), 0, kLongestHold);
        const Vec3 aim =
            taker->Position() + game::ArrowSelector::NewDir * (held * kMetresPerHeldSecond);
        receiver = SearchNearestPlayer(aim, side.arrayPlayers, taker);
    } else if (candidateToSaqueTarget) {
        receiver =
            SearchNearestPlayer(candidateToSaqueTarget->Position(), side.arrayPlayers, taker);
    }
    Player_Script* marker = nullptr;
    if (receiver && side.rivalTeam) {
        marker = SearchNearestPlayer(receiver->Position(), side.rivalTeam->arrayPlayers);
    }

    // With nobody to throw to, the ball is tossed gently ahead.
    Vec3 velocity = taker->Forward();
    if (receiver) {
        velocity = Sphere::BallisticVel(receiver->Position(), kThrowAngle,
                                        sphere->Position() + kUp * kReleaseHeight, sphere->rb->drag,
                                        kThrowTopSpeed);
    }
    GiveControl(receiver);
    GiveControl(marker);
    sphere->Launch(velocity, taker->Forward());
    taker->CPUisGoingSaqueBanda = false;
    SendEvent("FINISHED");
}

void InGameState_Script::SAQUE_BANDA_SACADO() {
    LiftClear();
    isInSaqueBandaStates = false;
    GiveBall(nullptr);
    if (Player_Script* taker = candidateTosaque.Get()) {
        taker->throwedSaqueBanda = false;
        taker->SendEventDelay("Move Automatic", kBackInPlayAfter);
    }
    sphere->fullPredictionisCalculated = false;
    SendEventDelay("Play", kBackInPlayAfter);
}

Routine InGameState_Script::WaitAndStartBigSelectot() {
    co_await NextFrame();
    if (candidateTosaque) {
        ArrowSelector->Begin(*candidateTosaque, kZero,
                             game::ArrowSelector::TypeAction::SAQUE_BANDA);
    }
}

}  // namespace game
