// The goal kick: the keeper of the end where the ball went out kicks it back into play.

#include "engine/physics/rigid_body.h"
#include "foundations/communicator.h"
#include "foundations/my_random.h"
#include "match/arrow_selector.h"
#include "match/set_piece.h"
#include "presentation/camera_manager.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"
#include "team/tactics_manager.h"

namespace game {
namespace {

using namespace set_piece;

// Takes the goal kick from placing the ball, the keeper and both sides, through the run-up, to the
// kick and back to open play. Each step fetches the keeper afresh from goalKeeper. The run-up
// holds him behind the ball until the audio has finished and, for a human side, the pass button is
// let go; the next step waits for the kicking moment of his clip and starts SaquePuerta, which
// sends the ball off. With no keeper the steps still lead on to Play, but without a kick.
constexpr float kBallAboveSpot = 0.5f;
constexpr float kRunUp = 2.5f;               // the keeper stands this far behind the ball
constexpr float kMetresPerHeldSecond = 120;  // a full half-second hold reaches 60 m
constexpr float kComputerAimRadius = 5.0f;   // around the centre spot
constexpr float kKickAngle = 45.0f;
constexpr float kKickTopSpeed = 50.0f;
// Of the top speed, straight ahead, when no lob at that angle reaches the target.
constexpr float kUnreachableKickShare = 0.5f;
constexpr int kPredictAgainMilliseconds = 1000;
constexpr int kKickMoment = 2, kSeen = -1;  // steps of the keeper's goal-kick clip

}  // namespace

void InGameState_Script::SAQUE_PUERTA() {
    CameraManager::Instance().ChangeCamera(Communicator::match.camera);
    StartRoutine(PlaySaquePuertaSound());
    PlaceBall(*sphere, saque_porteria->Position() + kUp * kBallAboveSpot);
    isInSaquePuertaStates = true;

    GoalKeeper_Script* keeper = goalKeeper ? goalKeeper->Get<GoalKeeper_Script>() : nullptr;
    if (!keeper) {
        // Nobody keeps this end: the ball is played on from the spot once the kick is due.
        SendEvent("FINISHED");
        return;
    }
    candidateTosaque = keeper;
    keeper->Reset();
    keeper->cantBeOwner = true;
    GiveBall(keeper);
    Team* keepers = keeper->MyTeam.Get();
    SetTeamToHasPosession(keepers);

    for (Team* side : {local.Get(), visit.Get()}) {
        if (!side) continue;
        const bool kicking = side == keepers;
        const Tactic::Table& table = kicking ? side->tacticsSettings.saquePuertaAttack
                                             : side->tacticsSettings.saquePuertaDefend;
        ForEachOnPitch(side, [&](Player_Script& player) {
            // The target is stored before the reset and the player is put on it afterwards.
            player.targetPosition = tm->GetInitTacticPositionInField(player, table, !kicking);
            player.Reset();
            player.SetPosition(player.targetPosition);
        });
    }
    for (Team* side : {local.Get(), visit.Get()}) {
        ForEachOnPitch(side, [](Player_Script& player) {
            // The keepers are left out, as one of them has to stay and take the kick.
            if (!player.IsKeeper()) SendToFormation(player);
        });
    }

    // His colliders stay off through the run-up; SaquePuerta switches the main capsule on again
    // after the kick.
    keeper->SetCollidersEnabled(false);
    GiveControl(keeper);
    const Vec3 spot = saque_porteria->Position();
    KeepClear(*keeper, Vec3{spot.x, keeper->floorYpos, spot.z} - kRunUp * keeper->Forward());
    SendEvent("FINISHED");
}

void InGameState_Script::SAQUE_PUERTA_CARRERILLA() {
    GoalKeeper_Script* keeper = goalKeeper ? goalKeeper->Get<GoalKeeper_Script>() : nullptr;
    if (!keeper) {
        // Even with nobody to kick, the match waits for the audio before going on.
        if (UntilAudioIsFinished) SendEvent("FINISHED");
        return;
    }
    // The rotation comes first because the 2.5 m of run-up are measured back along the keeper's
    // facing.
    keeper->SetRotation(saque_porteria->Rotation());
    const Vec3 spot = saque_porteria->Position();
    keeper->SetPosition(Vec3{spot.x, keeper->floorYpos, spot.z} - kRunUp * keeper->Forward());

    Team& side = *keeper->MyTeam;
    if (side.isHuman) {
        ArrowSelector->Begin(*keeper, kZero, game::ArrowSelector::TypeAction::SAQUE_PUERTA);
    }
    keeper->SendEvent("Rest");
    GiveBall(nullptr);
    // Placing comes before this check, so the keeper is held in position while the audio still
    // plays.
    if (!UntilAudioIsFinished) return;

    if (side.isHuman) {
        keeper->InputSaque_Puerta();
        // A human side stays in this state until the button is let go; the computer passes
        // straight on.
        if (!side.RequiredPass()) return;
        keeper->Face(keeper->Position() + Flat(game::ArrowSelector::NewDir));
    }
    keeper->SendEvent("Saque Puerta");
    SendEvent("FINISHED");
}

void InGameState_Script::SAQUE_PUERTA_SACANDO() {
    Player_Script* keeper = goalKeeper ? goalKeeper->Get<Player_Script>() : nullptr;
    if (!keeper) {
        isInSaquePuertaStates = false;
        SendEvent("Play");
        return;
    }
    if (keeper->sequence != kKickMoment) return;
    // Overwrites the kick step so that the next call does not start a second kick.
    keeper->sequence = kSeen;
    StartRoutine(SaquePuerta());
}

Routine InGameState_Script::SaquePuerta() {
    Handle<GoalKeeper_Script> keeper = goalKeeper ? goalKeeper->Get<GoalKeeper_Script>() : nullptr;
    if (!keeper) co_return;
    Team& side = *keeper->MyTeam;

    Vec3 aim;
    if (side.isHuman) {
        const float held = side.finalTimePassButtonPressed();
        // Holding the button for 0.25 s aims 0.25 × 120 = 30 m away along the arrow.
        aim = keeper->Position() + game::ArrowSelector::NewDir * (held * kMetresPerHeldSecond);
    } else {
        const Vec3 scatter = MyRandom::insideUnitSphere();
        const Vec3 middle = center->Position();
        // The scatter applies to x and z only, so the aim stays at the height of the centre spot
        // and within 5 m of it.
        aim = {middle.x + kComputerAimRadius * scatter.x, middle.y,
               middle.z + kComputerAimRadius * scatter.z};
    }
    Player_Script* receiver = SearchNearestPlayer(aim, side.arrayPlayers, keeper.Get());
    Player_Script* marker = nullptr;
    if (receiver && side.rivalTeam) {
        // The rival nearest the receiver is given control too, so both sides have a player where
        // the ball comes down.
        marker = SearchNearestPlayer(receiver->Position(), side.rivalTeam->arrayPlayers);
    }

    // The ball goes to the receiver himself; the aim serves only when no team-mate is found.
    const Vec3 target = receiver ? receiver->Position() : aim;
    const Vec3 kick = Sphere::BallisticVel(target, kKickAngle, sphere->Position(), sphere->rb->drag,
                                           kKickTopSpeed);
    sphere->rb->AddImpulse(
        IsFinite(kick) ? kick : keeper->Forward() * kKickTopSpeed * kUnreachableKickShare);
    GiveControl(receiver);
    GiveControl(marker);

    keeper->SoundSaquePorteria();
    if (keeper->mainCapsuleCollider) keeper->mainCapsuleCollider->SetEnabled(true);
    keeper->SendEvent("Go Origin");
    isInSaquePuertaStates = false;
    LiftClear();
    SendEvent("Play");

    co_await RealMilliseconds(kPredictAgainMilliseconds);
    // A second into open play the ball's prediction is marked as not calculated; the ball is
    // checked first because it may have gone meanwhile.
    if (sphere) sphere->fullPredictionisCalculated = false;
}

}  // namespace game
