#include "team/kick_actions.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/tween.h"
#include "foundations/base_vantor_fsm.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/globals.h"
#include "foundations/my_random.h"
#include "foundations/player_manager.h"
#include "match/arrow_selector.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "players/player_locomotion.h"
#include "team/sphere.h"
#include "team/team.h"
#include "tutorial/tutorial_manager.h"

namespace game {
namespace {

using Match = InGameState_Script;

// How far ahead a person's pass looks for its receiver, per second of charge.
constexpr float kGroundPassReach = 45.0f;
constexpr float kAirPassReach = 90.0f;
// The charge first counts as a button's, then as the pass's own.
constexpr float kShortestPress = 0.1f;
constexpr float kLongestPress = 0.5f;
constexpr float kShortestCharge = 0.3f;
constexpr float kLongestCharge = 2.0f;
// A passer with no pass skill at all misses by up to this much on each axis.
constexpr float kWorstScatter = 5.0f;

constexpr float kPassReach = 1.0f;   // he walks to the ball until this near
constexpr float kOnTheBall = 0.25f;  // and keeps this near it through the clip
constexpr float kAheadSector = 45.0f;
constexpr float kSideSector = 135.0f;
constexpr float kClipSpeedPerCharge = 2.0f;
constexpr float kHeelPass = -1.0f;
constexpr float kGentlestPass = 0.25f;

constexpr float kMarkerAlpha = 0.25f;
constexpr float kMarkerFirstScale = 0.75f;
constexpr float kMarkerSeconds = 1.0f;
constexpr float kMarkerOverGrass = 0.03f;

constexpr float kPeriodToWait = 5.0f;  // for a pass that does not come
constexpr float kCheckPointReached = 0.5f;

constexpr float kLongestShotPreparation = 1.5f;
constexpr float kShotReach = 0.5f;
constexpr float kFreeKickSpread = 15.0f;  // degrees either side of the computer's facing
struct ShotClip {
    float upToCharge;
    AnimatorId onHisRight;
    AnimatorId onHisLeft;
};
// By twice the charge; a tap shorter than the first step strikes no clip at all.
constexpr float kNoShot = 0.01f;
constexpr std::array<ShotClip, 3> kShotClips{{
    {0.33f, "tiro_corto_derecha", "tiro_corto_izquierda"},
    {0.66f, "tiro_derecha", "tiro_izquierda"},
    {std::numeric_limits<float>::infinity(), "tiro_alto_derecha", "tiro_alto_izquierda"},
}};

Team& SideOf(Player_Script& player) { return *player.MyTeam; }

}  // namespace

// ---- Preparing_Pass

void Preparing_Pass::OnEnter() {
    UseOutfieldClips();
    Player_Script& passer = Player();
    if (!passer.sphere) return;
    passer.isInKindControllingState = true;
    Team& side = SideOf(passer);
    bool lofted = side.isAirPass;

    Player_Script* receiver = AppointedReceiver();
    const bool wasAppointed = receiver != nullptr;
    Vec3 aim;
    if (!receiver) {
        aim = PointAlongStick();
        if (passer.inGame) receiver = Match::SearchNearestPlayer(aim, side.arrayPlayers, &passer);
    }
    // The receiver is aimed at where he will be in a second.
    if (receiver) aim = receiver->Position() + receiver->locomotion->currentVelocity;
    passer.targetPlayer = Communicator::tutorial.isTutorial ? nullptr : receiver;

    Vec3 direction;
    float length = 0;
    if (passer.targetPlayer) {
        const float scatter = kWorstScatter * (1 - passer.playerSpecs.Pass);
        const float scatterX = MyRandom::Range(-scatter, scatter);
        const float scatterZ = MyRandom::Range(-scatter, scatter);
        const Vec3 aimed = aim + Vec3(scatterX, 0, scatterZ);
        const Vec3 ball = passer.sphere->Position();
        length = Distance(ball, aimed);
        lofted = lofted || length > Globals::DISTANCE_FOR_AIRPASS;
        direction = Normalized(Flat(aimed - ball));
    } else {
        length = Distance(passer.Position(), aim);
        direction = wasAppointed ? passer.Forward() : StickOrFacing();
    }
    SetLaunch(direction, length, lofted);
    if (Communicator::tutorial.isTutorial && Match::isInFault) {
        ShowAimMarker(passer.Position() + direction * length);
    }
    EventManagerInGame::InvokePassPositionResult(aim);
}

// The kick-off partner, or the computer's choice.
Player_Script* Preparing_Pass::AppointedReceiver() {
    Player_Script& passer = Player();
    if (!passer.bKickOffer) return passer.bestCandidatePlayer;
    EventManagerInGame::InvokeKickOff();
    if (!passer.inGame) return nullptr;
    return SideOf(passer).isLocal ? passer.inGame->passedLocal : passer.inGame->passedVisitor;
}

Vec3 Preparing_Pass::StickOrFacing() {
    Player_Script& passer = Player();
    const Vec3 stick = passer.directionInputPlayer;
    return LengthSquared(stick) < Square(kTinyLength) ? passer.Forward() : stick;
}

// The longer the button was held, the further ahead the pass looks.
Vec3 Preparing_Pass::PointAlongStick() {
    Player_Script& passer = Player();
    const Team& side = SideOf(passer);
    const bool lofted = side.isAirPass;
    const float press =
        lofted ? side.finalTimeAirPassButtonPressed() : side.finalTimePassButtonPressed();
    const float charge =
        Clamp(Clamp(press, kShortestPress, kLongestPress), kShortestCharge, kLongestCharge);
    const float reach = lofted ? kAirPassReach : kGroundPassReach;
    return passer.Position() + StickOrFacing() * reach * charge;
}

void Preparing_Pass::SetLaunch(Vec3 direction, float length, bool lofted) {
    Player_Script& passer = Player();
    const PlayerManager& curves = PlayerManager::Instance();
    const float force = (lofted ? curves.airPassForce : curves.passForce).Evaluate(length);
    const float height = (lofted ? curves.airPassHeight : curves.passHeight).Evaluate(length);
    passer.calculatedVelocityPass = {direction.x * force, force * height, direction.z * force};
    passer.distancePassOrShoot = length;
    passer._dirForwardPassOrShoot = Flat(direction);
}

// In the tutorial's free kick the pupil sees where his pass will land.
void Preparing_Pass::ShowAimMarker(Vec3 point) {
    Player_Script& passer = Player();
    BaseGameManager* manager = passer.gameManager ? passer.gameManager.Get() : nullptr;
    if (!manager && passer.inGame) manager = passer.inGame.Get();
    SceneObject* marker = manager ? manager->posFloorSelector.Get() : nullptr;
    if (!marker) return;
    marker->SetActive(true);
    // Level with the grass it would flicker in and out of it.
    marker->SetPosition(point + kUp * kMarkerOverGrass);
    SpriteRenderer* sprite = marker->Get<SpriteRenderer>();
    if (!sprite) return;
    Handle<SpriteRenderer> shown = sprite;
    const auto setAlpha = [shown](float alpha) {
        if (shown) shown->color = WithAlpha(kWhite, alpha);
    };
    marker->SetLocalScale(kOne * kMarkerFirstScale);
    TweenSequence& show = NewSequence(*marker);
    // It fades in to its faint white and, from there, out again.
    show.Append(TweenBetween(*marker, 0.0f, kMarkerAlpha, kMarkerSeconds, setAlpha))
        .Join(TweenScale(*marker, kOne, kMarkerSeconds))
        .Append(TweenBetween(*marker, kMarkerAlpha, 0.0f, kMarkerSeconds, setAlpha));
}

void Preparing_Pass::OnUpdate() {
    Player_Script& passer = Player();
    Team& side = SideOf(passer);
    passer.bKickOffer = false;
    if (CancelIfBallTaken()) return;
    if (CancelIfOverdue(side.timeDuringPreparingPass, Globals::MAX_TIME_PREPARING_PASS)) return;
    if (passer.FakePosRot(kPassReach, 1)) return;

    if (IsFoulRestart()) {
        passer.passSequence = 0;
        side.timeDuringPreparingPass = 0;
    }
    const Player_Script* steering = Communicator::tutorial.isTutorial && !IsFoulRestart()
                                        ? TutorialManager::Pupil()
                                        : side.InputPlayer.Get();
    SetupPassVars(steering ? steering->_dirForwardPassOrShoot : passer._dirForwardPassOrShoot);
}

// Picks the clip by where the pass goes from the way he faces: ahead, to either side, or a heel.
void Preparing_Pass::SetupPassVars(Vec3 dirPass) {
    Player_Script& passer = Player();
    Team& side = SideOf(passer);
    const Vec3 facing = passer.Forward();
    const float angle = IsZero(dirPass) || IsZero(facing) ? 0 : SignedAngle(dirPass, facing, kUp);
    const float strength = side.finalTimePassButtonPressed() + side.finalTimeAirPassButtonPressed();

    Animator& animator = *passer.animator;
    if (angle > -kAheadSector && angle < kAheadSector) {
        animator.SetFloat("PassX", 0);
        animator.SetFloat("PassZ", kClipSpeedPerCharge * strength);
    } else if (angle >= kAheadSector && angle < kSideSector) {
        animator.SetFloat("PassX", -kClipSpeedPerCharge * strength);
        animator.SetFloat("PassZ", 0);
    } else if (angle >= -kSideSector && angle < -kAheadSector) {
        animator.SetFloat("PassX", kClipSpeedPerCharge * strength);
        animator.SetFloat("PassZ", 0);
    } else if (angle > kSideSector || angle < -kSideSector) {
        animator.SetFloat("PassX", 0);
        animator.SetFloat("PassZ", kHeelPass);
    }
    if (animator.GetFloat("PassZ") == 0 && animator.GetFloat("PassX") == 0) {
        animator.SetFloat("PassZ", kGentlestPass);
    }

    passer.timeToBeSelectable = 0;
    passer.passSequence = 0;
    side.timeDuringPreparingPass = 0;
    passer.SendEvent("FINISHED");
}

void Preparing_Pass::OnExit() { Player().isInKindControllingState = false; }

// ---- Passing

void Passing::OnEnter() {
    Player_Script& passer = Player();
    passer.isInKindControllingState = true;
    SideOf(passer).timeDuringPreparingPass = 0;
}

void Passing::OnUpdate() {
    Player_Script& passer = Player();
    if (CancelIfOverdue(SideOf(passer).timeDuringPreparingPass, Globals::PERIOD_PREPARING_PASS)) {
        return;
    }
    switch (passer.passSequence) {
        case 0: passer.FakePosRot(kOnTheBall, 1); break;
        case 1: passer.passSequence = -1; break;
        case 2:
            passer.locomotion->currentVelocity = kZero;
            passer.SendEvent("FINISHED");
            break;
        default: break;
    }
}

void Passing::OnExit() {
    EventManagerInGame::InvokePassFinish();
    RestoreKeeperClips();
    Player().isInKindControllingState = false;
}

// ---- Waiting_for_Pass

void Waiting_for_Pass::OnEnter() {
    Player().isInKindControllingState = true;
    timeToBeWaiting = 0;
}

void Waiting_for_Pass::OnUpdate() {
    Player_Script& receiver = Player();
    if (!receiver.sphere) return;
    const Sphere& ball = *receiver.sphere;

    timeToBeWaiting += Time::Delta();
    if (timeToBeWaiting > kPeriodToWait) {
        receiver.SendEvent(receiver.IsKeeper() ? "Go Origin" : "Move Automatic");
    }
    if (Distance(receiver.Position(), ball.Position()) < Globals::RADIUS_TO_BE_OWNER) {
        receiver.SendEvent(receiver.IsKeeper() ? "Forced Foot" : "Controlling");
    }
    // He meets a fast ball where it was aimed, and goes to meet a slow one.
    const bool isBallFaster = Length(ball.rb->velocity) > receiver.TopSpeed();
    receiver.locomotion->GoTo(isBallFaster ? receiver.checkPoint : Sphere::sphere_flat, 1);
    if (FlatDistance(receiver.Position(), receiver.checkPoint) < kCheckPointReached) {
        receiver.SendEvent("Controlling");
    }
}

void Waiting_for_Pass::OnExit() {
    // A drill may have slowed the game down for the pass; a pause is the pause screen's to lift.
    if (!InGameState_Script::isInPause) Time::SetScale(1);
    Player().isInKindControllingState = false;
}

// ---- Preparing_Shoot

void Preparing_Shoot::OnEnter() {
    UseOutfieldClips();
    Player_Script& shooter = Player();
    Team& side = SideOf(shooter);
    shooter.SetCollidersEnabled(false);
    shooter.isInKindControllingState = true;
    shooter.timeToBeSelectable = 1;
    side.timeDuringPreparingShoot = 0;

    if (IsFoulRestart()) {
        shooter.directionInputPlayer =
            side.isHuman
                ? ArrowSelector::NewDir
                : Helper::ModifyDirection(shooter.Forward(), kUp,
                                          MyRandom::Range(-kFreeKickSpread, kFreeKickSpread));
    }
    shooter.CalculateShoot(side.finalTimeShootButtonPressed());
    shooter._dirForwardPassOrShoot = Flat(Normalized(shooter._calculatedVelocityShoot));
}

void Preparing_Shoot::OnUpdate() {
    Player_Script& shooter = Player();
    Team& side = SideOf(shooter);
    if (CancelIfBallTaken()) return;
    // Running out of time calls the shot off, but this frame's run-up still happens.
    CancelIfOverdue(side.timeDuringPreparingShoot, kLongestShotPreparation);

    if (IsFoulRestart()) {
        const Vec3 ball = shooter.sphere->Position();
        shooter.locomotion->GoTo(ball, 1, true);
        if (Distance(shooter.Position(), ball) >= kShotReach) return;
        side.timeDuringPreparingShoot = 0;
        shooter.shootSequence = 0;
    } else if (shooter.FakePosRot(kShotReach, 1)) {
        return;
    }
    SetupShootVars();
}

void Preparing_Shoot::SetupShootVars() {
    Player_Script& shooter = Player();
    Team& side = SideOf(shooter);
    Animator& animator = *shooter.animator;
    if (InGameState_Script::isInPenalty) {
        animator.SetTrigger("penalty");
        shooter.StopLegs();
        shooter.locomotion->currentVelocity = kZero;
    } else {
        const float charge = 2 * side.finalTimeShootButtonPressed();
        const bool isBallOnHisRight =
            shooter.Object().ToLocalPoint(shooter.sphere->Position()).x > 0;
        if (charge > kNoShot) {
            for (const ShotClip& clip : kShotClips) {
                if (charge > clip.upToCharge) continue;
                animator.SetTrigger(isBallOnHisRight ? clip.onHisRight : clip.onHisLeft);
                break;
            }
        }
    }
    side.timeDuringPreparingShoot = 0;
    shooter.shootSequence = 0;
    shooter.SendEvent("Continue");
}

void Preparing_Shoot::OnExit() { Player().isInKindControllingState = false; }

// ---- Shooting

void Shooting::OnEnter() {
    Player_Script& shooter = Player();
    shooter.isInKindControllingState = true;
    SideOf(shooter).timeDuringPreparingShoot = 0;
}

void Shooting::OnUpdate() {
    Player_Script& shooter = Player();
    if (CancelIfOverdue(SideOf(shooter).timeDuringPreparingShoot, kLongestShotPreparation)) return;
    switch (shooter.shootSequence) {
        case 0: shooter.FakePosRot(kOnTheBall, 1); break;
        case 1: shooter.shootSequence = -1; break;
        case 2: shooter.SendEvent("Continue"); break;
        default: break;
    }
}

// He stays in controlling kind: the state after the shot decides.
void Shooting::OnExit() {
    RestoreKeeperClips();
    EventManagerInGame::InvokeShootFinish();
}

// ---- Cabezazo

void Cabezazo::OnEnter() {
    Player_Script& header = Player();
    // He goes up from the ground, whatever a jump that a fall cut short had left.
    header.yposJumpHeading = 0;
    header.CABEZAZO_INIT();
}

// The clip's curve lifts him; the header itself, and its end on landing, are his own.
void Cabezazo::OnUpdate() {
    Player_Script& header = Player();
    if (!header.isOnFloor) {
        const Vec3 at = header.Position();
        header.Object().SetPosition({at.x, header.floorYpos + header.yposJumpHeading, at.z});
    }
    header.CABEZAZO();
}

void Cabezazo::OnExit() {
    Player_Script& header = Player();
    header.Object().SetPosition(WithY(header.Position(), header.floorYpos));
}

}  // namespace game
