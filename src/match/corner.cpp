// The corner, and the choice between a corner and a goal kick when the ball crosses a goal line.

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "foundations/my_random.h"
#include "match/arrow_selector.h"
#include "match/set_piece.h"
#include "players/player_locomotion.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"
#include "team/tactics_manager.h"

namespace game {
namespace {

using namespace set_piece;

// Chooses between a corner and a goal kick, then carries the corner from placing both sides
// through aiming and the cross to open play. The side that last touched the ball decides who
// attacks, and CORNER stores its chosen taker in candidateTosaque, on whom the later steps act.
// While the ball is being kicked, the taker's sequence says how far the clip has come. CORNER bars
// the taker from owning the ball and clears the space around him; CORNER_SACADO undoes both, the
// ban only after a delay.
constexpr int kTrainingTakerIndex = 5;
constexpr float kStepBack = 1.0f;            // behind the corner spot
constexpr float kBallAboveSpot = 0.5f;       // dropped onto it
constexpr float kAimWidth = 20.0f;           // degrees to either side of the corner's facing
constexpr float kMetresPerHeldSecond = 120;  // a full half-second hold reaches 60 m
constexpr float kLoftedAngle = 45.0f, kLowAngle = 25.0f;
constexpr float kCrossTopSpeed = 30.0f;
constexpr float kUnaimedCrossShare = 0.5f;  // of the top speed, with nobody to cross to
constexpr float kComputerScatter = 4.0f;    // around the middle of the area
constexpr float kComputerRetry = 0.5f;
constexpr float kComputerChargeLeast = 0.3f, kComputerChargeMost = 0.8f;
constexpr float kSpin = 100.0f;
constexpr int kOwnerBanMilliseconds = 1000;

// The steps of the corner clip, as its events number them.
constexpr int kWindUp = 1, kKick = 2, kClipEnd = 3, kSeen = -1;

// CORNER swaps left and right in these halves, extra time's second half included.
bool IsSecondHalf(MatchTime time) {
    return time == MatchTime::SECOND_HALF || time == MatchTime::EXTRA_TIME_SECOND_HALF;
}

}  // namespace

void InGameState_Script::DETERMINE_IF_CORNER() {
    whoLastTouched = lastTouched();
    // The conditional yields a temporary string, which the const reference keeps alive until the
    // function ends.
    const std::string& line = cornerTrigger ? cornerTrigger->tag : std::string();
    // In free training only the line counts, not who touched the ball: the local side's line gives
    // a goal kick, the other a corner.
    if (IsFreeTraining()) {
        SendEvent(line == Team::kLocalTag ? "Saque Puerta" : "Corner");
        return;
    }
    // A goal line carries the tag of the side that defends it, so equal tags mean a defender put
    // the ball out. A local player's last touch over the local line gives a corner, a visitor's
    // gives a goal kick. An unknown last touch falls through to the goal kick.
    if (whoLastTouched && whoLastTouched->Object().tag == line) {
        SendEvent("Corner");
        return;
    }
    // The attackers put it out: the keeper of this end takes over for the goal kick.
    Team* defenders = line == Team::kLocalTag ? local.Get() : visit.Get();
    if (defenders && defenders->myGoalKeeper) GiveControl(defenders->myGoalKeeper.Get());
    SendEvent("Saque Puerta");
}

// Order matters here: both sides take their corner places first, because outside training the
// taker is whoever then stands nearest the ball. Only after that is he moved to the corner
// himself.
void InGameState_Script::CORNER() {
    StartRoutine(PlayAudioRefereeAndCorner());
    isInCornerStates = true;

    const bool training = IsFreeTraining();
    const Player_Script* homeKeeper =
        local->arrayPlayers.empty() ? nullptr : local->arrayPlayers[0].Get();
    // The side that did not touch the ball last attacks, told by comparing tags with the first
    // home player. If either is unknown, the home side attacks.
    const bool homeAttacks = training || !whoLastTouched || !homeKeeper ||
                             whoLastTouched->Object().tag != homeKeeper->Object().tag;
    Team* attackers = homeAttacks ? local.Get() : visit.Get();

    // Which corner: the left tables for the home side's left as it attacks in this half.
    bool onLeft = postionBanda.x < 0;
    if (IsSecondHalf(matchTime)) onLeft = postionBanda.x >= 0;
    // Left and right are meant as the attackers see them, and the visitors face the other way.
    // With x = -30 in the first half, onLeft is true: a home attack uses the left tables, a
    // visiting attack the right ones. In the second half the same x swaps both results.
    const bool leftTables = onLeft == homeAttacks;

    for (Team* side : {local.Get(), visit.Get()}) {
        if (!side) continue;
        const bool attacking = side == attackers;
        const Tactic& tactic = side->tacticsSettings;
        // Both sides share leftTables, so the defenders' table matches the corner being attacked.
        const Tactic::Table& table =
            leftTables ? (attacking ? tactic.cornerLeftAttack : tactic.cornerLeftDefend)
                       : (attacking ? tactic.cornerRightAttack : tactic.cornerRightDefend);
        ForEachOnPitch(side, [&](Player_Script& player) {
            CharacterController* walker = player.locomotion ? player.locomotion->cc.Get() : nullptr;
            // The controller is off only while the player is put in his new place, and is switched
            // back on before the reset.
            if (walker) walker->SetEnabled(false);
            player.SetPosition(tm->GetInitTacticPositionInField(player, table, !attacking));
            // His target moves with him, so he has no old destination left to run to.
            player.targetPosition = player.Position();
            if (walker) walker->SetEnabled(true);
            player.Reset();
        });
    }
    for (Team* side : {local.Get(), visit.Get()}) {
        ForEachOnPitch(side, [](Player_Script& player) {
            // Keepers stay where the corner table put them; CORNER_SACADO later sends them to
            // formation with the rest.
            if (!player.IsKeeper()) SendToFormation(player);
        });
    }

    Player_Script* taker = nullptr;
    if (training) {
        if (local->arrayPlayers.size() > kTrainingTakerIndex) {
            taker = local->arrayPlayers[kTrainingTakerIndex].Get();
        }
    } else {
        taker = SearchPlayerNearBall(attackers->arrayPlayers);
    }
    if (!taker) taker = attackers->myGoalKeeper.Get();
    candidateTosaque = taker;

    taker->Reset();
    taker->cantBeOwner = true;
    taker->SetCollidersEnabled(false);
    // He is turned before being placed, because the step back is measured along his own forward
    // direction.
    taker->SetRotation(cornerSource->Rotation());
    const Vec3 spot = cornerSource->Position();
    taker->SetPosition({spot.x, taker->floorYpos, spot.z});
    taker->SetPosition(taker->Position() - taker->Forward() * kStepBack);
    GiveBall(taker);

    if (training && local->myGoalKeeper) goalKeeper = &local->myGoalKeeper->Object();
    const Player_Script* keeper = goalKeeper ? goalKeeper->Get<Player_Script>() : nullptr;
    KeepClear(*taker, {spot.x, keeper ? keeper->floorYpos : 0.0f, spot.z});
    GiveControl(taker);
    PlaceBall(*sphere, spot + kUp * kBallAboveSpot);

    if (IsHuman(*taker)) {
        ArrowSelector->Begin(*taker, kZero, game::ArrowSelector::TypeAction::CORNER);
    } else {
        taker->timeToBeSelectable = 1;
    }
    // These limits are static and so shared by whatever uses the selector; the corner sets its own
    // 20 degrees to either side.
    game::ArrowSelector::_limitAngleLess = -kAimWidth;
    game::ArrowSelector::_limitAngleMore = kAimWidth;
    taker->SendEvent("Saque Corner");
    if (areaCorner) target_saque_banda = areaCorner->Position();
    SendEvent("FINISHED");
}

void InGameState_Script::CORNER_APUNTANDO() {
    Player_Script* taker = candidateTosaque.Get();
    if (!taker) return;
    SetLastTouched(taker);
    // The facing is set again on each call, so the taker keeps the corner's direction while the
    // aim moves.
    taker->SetRotation(cornerSource->Rotation());

    Team& side = *taker->MyTeam;
    if (side.isHuman) {
        taker->InputCorner();
        if (side.RequiredPass()) {
            cornerAirPass = false;
            taker->animator->Play("saque_corner");
            SendEvent("FINISHED");
        }
        // Both buttons let go in one frame give the lofted cross.
        if (side.RequiredAirPass()) {
            cornerAirPass = true;
            taker->animator->Play("saque_corner");
            SendEvent("FINISHED");
        }
        return;
    }

    // The computer waits for this countdown to pass zero, then sets it to half a second and orders
    // the kick. If the state lasts longer than that, another order follows.
    timeToSaqueOponent -= Time::Delta();
    if (timeToSaqueOponent < 0) {
        timeToSaqueOponent = kComputerRetry;
        const float charge = GameRandom().Range(kComputerChargeLeast, kComputerChargeMost);
        StartRoutine(taker->SimulateCornerInput(charge, "FINISHED"));
        taker->CPUisGoingCorner = true;
    }
}

// A keeper left alone on his side has no corner clip, whose steps are then taken at once.
void InGameState_Script::CORNER_SACANDO() {
    const Player_Script* taker = candidateTosaque.Get();
    if (taker && (taker->sequence == kWindUp || taker->IsKeeper())) SendEvent("FINISHED");
}

// Kick and end of clip are separate steps that come in different calls. For a keeper, who has no
// clip, both happen in the same call.
void InGameState_Script::CORNER_SACANDO_2() {
    Player_Script* taker = candidateTosaque.Get();
    if (!taker) return;
    const bool clipless = taker->IsKeeper();
    if (taker->sequence == kKick || clipless) {
        GiveBall(nullptr);
        // Marking the step as seen keeps later calls from launching the ball again while the clip
        // plays on to its end.
        taker->sequence = kSeen;

        Team& side = *taker->MyTeam;
        Player_Script* receiver = nullptr;
        // With nobody to cross to, the ball is played ahead toward the area.
        const Vec3 ahead = taker->Forward() * (kCrossTopSpeed * kUnaimedCrossShare);
        Vec3 velocity = ahead;
        if (side.isHuman) {
            const float held = cornerAirPass ? side.finalTimeAirPassButtonPressed()
                                             : side.finalTimePassButtonPressed();
            // How long the button was held sets how far away the aim lies: 0.25 s gives 0.25 × 120
            // = 30 m along the arrow. The ball is not sent to that point but to the team-mate
            // nearest to it, the taker left out.
            const Vec3 aim =
                taker->Position() + game::ArrowSelector::NewDir * (held * kMetresPerHeldSecond);
            receiver = SearchNearestPlayer(aim, side.arrayPlayers, taker);
            if (receiver) {
                velocity = Sphere::BallisticVel(
                    receiver->Position(), cornerAirPass ? kLoftedAngle : kLowAngle,
                    sphere->Position(), sphere->rb->drag, kCrossTopSpeed);
            }
        } else {
            const Vec3 middle = areaCorner ? areaCorner->Position() : center->Position();
            // The computer looks around a random point within 4 m of the middle of the area, or of
            // the pitch centre if there is no area, and always lofts the cross.
            const Vec3 aim = middle + kComputerScatter * MyRandom::insideUnitSphere();
            receiver = SearchNearestPlayer(aim, side.arrayPlayers, taker);
            if (receiver) {
                velocity =
                    Sphere::BallisticVel(receiver->Position(), kLoftedAngle, sphere->Position(),
                                         sphere->rb->drag, kCrossTopSpeed);
            }
        }
        GiveControl(receiver);

        // The ball is taken out of the player's hands before it is launched.
        sphere->SetBallIsInHandsPlayer(nullptr);
        sphere->Launch(velocity, ahead);
        if (sphere->audioSource) sphere->audioSource->Play();
        sphere->rb->AddTorque({MyRandom::Range(-kSpin, kSpin), MyRandom::Range(-kSpin, kSpin),
                               MyRandom::Range(-kSpin, kSpin)});
    }
    if (taker->sequence == kClipEnd || clipless) SendEvent("FINISHED");
}

Routine InGameState_Script::CORNER_SACADO() {
    // A copy of the handle, because candidateTosaque may name another taker by the time the wait
    // is over.
    Handle<Player_Script> taker = candidateTosaque;
    if (taker) taker->sequence = kSeen;
    isInCornerStates = false;
    for (Team* side : {local.Get(), visit.Get()}) ForEachOnPitch(side, SendToFormation);
    LiftClear();
    if (taker) {
        if (taker->mainCapsuleCollider) taker->mainCapsuleCollider->SetEnabled(true);
        taker->SendEvent("FINISHED");
    }
    // Play resumes here, before the wait, so the ban runs on into open play.
    SendEvent("Play");

    // The taker may not play the ball again at once. The ban is lifted for this corner's own
    // taker, even if another restart has a taker of its own by then.
    co_await RealMilliseconds(kOwnerBanMilliseconds);
    // Tested again, since the player may have gone during the wait.
    if (taker) taker->cantBeOwner = false;
}

namespace set_piece {

// Scatters the players of one type who are on the pitch at random over the corner area, keeping
// each one's height. Without an area or its box nobody is moved.
void PutPlayersInCornerArea(const InGameState_Script& inGame,
                            const InGameState_Script::Players& arrayPlayers,
                            Player_Script::TypePlayer type) {
    const BoxCollider* box = inGame.areaCorner ? inGame.areaCorner->Get<BoxCollider>() : nullptr;
    if (!box) return;
    const Bounds area = box->WorldBounds();
    for (Player_Script* player : arrayPlayers) {
        if (!IsOnPitch(player) || player->type != type) continue;
        const float x = MyRandom::Range(area.min.x, area.max.x);
        const float z = MyRandom::Range(area.min.z, area.max.z);
        player->SetPosition({x, player->Position().y, z});
        player->SendEvent("Rest");
    }
}

}  // namespace set_piece
}  // namespace game
