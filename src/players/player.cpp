// The player's life: creation, the frame, the events he follows, his stamina and his resets.
#include "players/player.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects.h"
#include "engine/render/renderer.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/globals.h"
#include "foundations/my_random.h"
#include "match/in_game_state.h"
#include "players/player_locomotion.h"
#include "presentation/replay_manager.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

// Faster than this, a quarter of his top speed, running tires him.
constexpr float kTiringShareOfTopSpeed = 0.25f;
// Stamina never drops below this once ManageStamina has run, however long he sprints.
constexpr float kLeastStamina = 0.15f;
// Upper bound for timeToBeSelectable. A larger wait is cut to this on the next live frame, and he
// counts as selectable again once less than 0.1 is left.
constexpr float kLongestUnselectable = 100.0f;

// Subscribing and unsubscribing both pick the event through here, so they agree as long as the
// player's side has not changed in between.
Event<Player_Script*, int>& InputPlayerEvent(const Team& side) {
    return side.isLocal ? EventManagerInGame::OnChangeInputPlayerLocal
                        : EventManagerInGame::OnChangeInputPlayerVisit;
}

}  // namespace

void Player_Script::OnCreate() {
    CharacterBase::OnCreate();
    if (entity4Record) entity4Record->hasIK = true;
    audioSource = Object().Get<AudioSource>();
    fsm = Object().Get<StateMachine>();
    // Drawn once per player, so two men given equally near targets may differ on whether the walk
    // is worth it.
    distanceToAllowMoveAutomatic =
        MyRandom::Range(Globals::DISTANCE_TO_ALLOW_NEW_MOVE_AUTOMATIC_MIN,
                        Globals::DISTANCE_TO_ALLOW_NEW_MOVE_AUTOMATIC_MAX);
    // The field starts at 1, which would leave him unselectable until live play had counted it
    // down.
    timeToBeSelectable = 0;
    ListenToClips();
}

// The strings are the names the animator reports, separate from the C++ method names; renaming a
// method must leave its string alone.
void Player_Script::ListenToClips() {
    if (!animator) return;
    animator->Listen("_eventPass", *this, &Player_Script::_eventPass);
    animator->Listen("_eventShoot", *this, &Player_Script::_eventShoot);
    animator->Listen("_eventTackle", *this, &Player_Script::_eventTackle);
    animator->Listen("_eventSaqueBanda", *this, &Player_Script::_eventSaqueBanda);
    animator->Listen("_eventSaqueCorner", *this, &Player_Script::_eventSaqueCorner);
    animator->Listen("EndJump", *this, &Player_Script::EndJump);
    animator->Listen("FootStep", *this, &Player_Script::FootStep);
    animator->Listen("EnableFootControl", *this, &Player_Script::EnableFootControl);
    animator->Listen("OnRoboBalonTry", *this, &Player_Script::OnRoboBalonTry);
}

void Player_Script::OnStart() {
    CharacterBase::OnStart();
    // Cleared here and not in Reset, so a restart does not take the kick-off from the man chosen
    // for it.
    bKickOffer = false;
    if (HeadBone) HeadBone->SetLocalScale(Globals::HEAD_SCALE);
    Reset();
    skinned = Object().GetInChildren<SkinnedMeshRenderer>(true);
    if (skinned) originalMaterial = skinned->material;
    SetBanquillo();
}

// The side's input event is not among these, because which of the two to follow depends on MyTeam;
// OnLoadedTeams subscribes to it.
void Player_Script::OnEnable() {
    EventManagerInGame::OnAllLoadActionsFinish.Subscribe(this, &Player_Script::OnLoadedAllActions);
    EventManagerInGame::OnLoadedTeams.Subscribe(this, &Player_Script::OnLoadedTeams);
    EventManagerInGame::OnChangeNewOwner.Subscribe(this, &Player_Script::OnChangeOwner);
    EventManagerInGame::OnLoadedBall.Subscribe(this, &Player_Script::OnLoadedBall);
    EventManagerInGame::OnPassPositionResult.Subscribe(this, &Player_Script::OnPassPositionResult);
}

void Player_Script::OnDisable() {
    if (MyTeam) {
        InputPlayerEvent(*MyTeam).Unsubscribe(this, &Player_Script::OnChangeInputPlayerMyTeam);
    }
    EventManagerInGame::OnAllLoadActionsFinish.Unsubscribe(this,
                                                           &Player_Script::OnLoadedAllActions);
    EventManagerInGame::OnLoadedTeams.Unsubscribe(this, &Player_Script::OnLoadedTeams);
    EventManagerInGame::OnChangeNewOwner.Unsubscribe(this, &Player_Script::OnChangeOwner);
    EventManagerInGame::OnLoadedBall.Unsubscribe(this, &Player_Script::OnLoadedBall);
    EventManagerInGame::OnPassPositionResult.Unsubscribe(this,
                                                         &Player_Script::OnPassPositionResult);
}

void Player_Script::OnUpdate() {
    if (isPaused) return;
    if (sphere) {
        // A ball in the hand follows him even while play is stopped, but his feet touch it only in
        // live play. The two never run in the same frame.
        if (sphere->ballIsInHandsPlayer() == this) {
            HoldBallInHand();
        } else if (IsPlayLive()) {
            FootControl();
        }
    }
    // These run outside live play too, so buttons can still be charged and requests answered at a
    // restart. What follows the IsPlayLive check, stamina included, stands still until play
    // resumes.
    RunSideTimers();
    Conscience();
    if (timeToAllowInputAgain >= 0) timeToAllowInputAgain -= Time::Delta();
    if (!IsPlayLive()) return;

    CheckIfStaying();
    ManageStamina();
    timeToBeSelectable = Clamp(timeToBeSelectable - Time::Delta(), 0, kLongestUnselectable);
}

// The requests and charges belong to the side, so whichever of its players comes first in a frame
// counts them down for all.
void Player_Script::RunSideTimers() {
    // The frame number marks the work as done: the first player stamps it and his team-mates
    // return here. Without the stamp, a side of eleven would run its charges down eleven times a
    // frame.
    if (!MyTeam || MyTeam->frameOfPlayersTimers == Time::Frame()) return;
    MyTeam->frameOfPlayersTimers = Time::Frame();
    if (!MyTeam->isHuman) DecayComputerCharges();
    CheckRequires();
}

// The drain grows with speed, the recovery does not. With a Stamina of 0.8 and a speed of 6, he
// loses 0.2 * 6 = 1.2 times the rate each second; at or below a quarter of top speed he regains
// 0.8 times the rate. A stat of 1 never tires.
void Player_Script::ManageStamina() {
    const float speed = locomotion ? Length(locomotion->currentVelocity) : 0;
    const float staminaStat = playerSpecs.Stamina;
    const float rate = Globals::STAMINA_RATE;
    if (speed > TopSpeed() * kTiringShareOfTopSpeed) {
        stamina -= (1 - staminaStat) * rate * speed * Time::Delta();
    } else {
        stamina += staminaStat * rate * Time::Delta();
    }
    stamina = Clamp(stamina, kLeastStamina, 1);
}

void Player_Script::OnLoadedAllActions() {
    if (MyTeam && MyTeam->goalTarget) checkPoint = MyTeam->goalTarget->Position();
    if (!isInBanquillo && fsm) fsm->SetEnabled(true);
}

void Player_Script::OnLoadedTeams(Team* /*local*/, Team* /*visit*/) {
    if (MyTeam) {
        InputPlayerEvent(*MyTeam).Subscribe(this, &Player_Script::OnChangeInputPlayerMyTeam);
    }
}

void Player_Script::OnLoadedBall(Sphere* ball) { sphere = ball; }

void Player_Script::OnPassPositionResult(Vec3 pos) {
    // Every subscribed player gets the last pass's target, pulled back inside the pitch if it fell
    // outside.
    checkPoint =
        Helper::IsInFieldLimits(pos.x, pos.z) ? pos : Helper::GetClosestPointInFieldLimits(pos);
}

// Each enabled player hears this. The new owner enters "Controlling", and a team-mate still in
// that state is sent away, so control moves within the side. Rivals are left as they are, and a
// null player changes nothing.
void Player_Script::OnChangeOwner(Player_Script* player, int /*indexHuman*/) {
    if (player == this) {
        checkPoint = Position();
        // Sending the event again would restart a state he is already in or has an equivalent of.
        if (!IsState("Controlling") && !isInKindControllingState) SendEvent("Controlling");
        if (MyTeam) TakeControl();
    } else if (player && IsTeamMateOf(*player) && player->IsState("Controlling")) {
        SendEvent("Move Automatic");
    }
}

void Player_Script::Reset() {
    CharacterBase::Reset();
    if (MyTeam) {
        // The requests belong to the side, so resetting one player withdraws them for all his
        // team-mates.
        MyTeam->SetRequiredPass(false);
        MyTeam->SetRequiredAirPass(false);
        MyTeam->SetRequiredShoot(false);
        MyTeam->SetRequiredJump(false);
    }
    isOnFloor = tackleEnded = false;
    passSequence = shootSequence = 0;
    timeToKickOffCPU = 0;
    // Only his own hold is released; a ball in another player's hands stays there.
    if (sphere && sphere->ballIsInHandsPlayer() == this) sphere->SetBallIsInHandsPlayer(nullptr);
    // A lofted pass being wound up keeps its charge.
    if (MyTeam) MyTeam->timePassButtonPressed = MyTeam->timeShootButtonPressed = 0;
    if (IsState("Tackle") || IsState("Raise")) SendEvent("RESET");
    if (MyTeam && MyTeam->goalTarget) checkPoint = MyTeam->goalTarget->Position();
    if (smokeRunParticles) smokeRunParticles->Stop();
}

void Player_Script::SetPosition(Vec3 pos) {
    CharacterController* controller = locomotion ? locomotion->cc.Get() : nullptr;
    // The controller is off just while the body jumps. It is always switched on afterwards, even
    // if it was off before the call.
    if (controller) controller->SetEnabled(false);
    CharacterBase::SetPosition(pos);
    if (controller) controller->SetEnabled(true);
    // Otherwise the speed from before the jump would carry on at the new place, and ManageStamina
    // would charge him for it.
    if (locomotion) locomotion->currentVelocity = kZero;
    StopLegs();
}

// Call it once he has been placed and turned, since it records both his position and his heading.
void Player_Script::SetUp() {
    SetRandomDistanceToShoot();
    targetPosition = Position();
    originalForwardDir = Forward();
}

// Tags decide only when either man lacks a side, and two untagged figures are not team-mates. A
// player with a side counts as his own team-mate, so callers must rule him out first, as
// OnChangeOwner does.
bool Player_Script::IsTeamMateOf(const Player_Script& other) const {
    if (MyTeam && other.MyTeam) return MyTeam == other.MyTeam;
    return !Object().tag.empty() && Object().tag == other.Object().tag;
}

bool Player_Script::OwnsBall() const { return sphere && sphere->Owner() == this; }

float Player_Script::TopSpeed() const { return playerSpecs.Speed * Globals::MAX_SPEED_PLAYER; }

bool Player_Script::IsMatchPlaying() const { return inGame && inGame->IsState("Playing"); }

bool Player_Script::IsPlayLive() const {
    return IsMatchPlaying() || Communicator::tutorial.isTutorial;
}

// During a kick-off both this and IsPlayLive can be false, so neither is the opposite of the
// other.
bool Player_Script::IsPlayStopped() const {
    return !IsPlayLive() && !InGameState_Script::isInKickOff;
}

void Player_Script::TakeControl() {
    if (MyTeam) MyTeam->ChangeInputPlayer(this);
}

void Player_Script::PlaySound(AudioClip sound) {
    if (audioSource && sound) audioSource->Play(sound);
}

// The caller must have checked that there is a ball. It has to run every frame, as the ball is
// placed anew and not attached.
void Player_Script::HoldBallInHand() {
    if (!RightHandBone) return;
    const SceneObject& hand = *RightHandBone;
    // Clears the ball's motion so that physics does not pull it away from the hand between frames.
    sphere->rb->Stop();
    // The offsets follow the hand's own axes, so the ball turns with the wrist. By default it sits
    // 0.3 along the hand's forward axis and 0.1 along its up axis.
    sphere->Object().SetPosition(hand.Position() + hand.Forward() * tempHandOffsetZ +
                                 hand.Right() * tempHandOffsetX + hand.Up() * tempHandOffsetY);
    sphere->Object().SetRotation(hand.Rotation());
}

}  // namespace game
