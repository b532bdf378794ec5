// How the keeper puts the ball back into play: the throw, the drop kick and the goal kick.
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/globals.h"
#include "foundations/my_random.h"
#include "match/in_game_state.h"
#include "players/animator_behaviours.h"
#include "players/player_locomotion.h"
#include "presentation/camera_manager.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"
#include "team/team.h"
#include "tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr AnimatorId kThrowClip = "portero_saque_mano_alto";
constexpr float kShortestHold = 2.5f;
constexpr float kLongestHold = 3.0f;
constexpr float kHoldAfterRequest = 0.1f;
constexpr float kThrowAngle = 25.0f;
constexpr float kFastestThrow = 15.0f;

constexpr float kTossForward = 2.5f;
constexpr float kTossUp = 5.0f;
constexpr float kDropKickAngle = 35.0f;
constexpr float kDropKickSteering = 20.0f;  // from the centre spot, at full stick
constexpr float kHumanDropKickPower = 0.625f;
constexpr float kDropKickSpin = 100.0f;

}  // namespace

// The drill has no match and so no centre object; the origin stands in for it.
Vec3 GoalKeeper_Script::CentreSpot() const { return inGame ? inGame->center->Position() : kZero; }

void GoalKeeper_Script::PASS_HAND_INIT() {
    if (inGame) inGame->goalKeeper = &Object();
    Object().SetPosition(WithY(Position(), floorYpos));
    Face(CentreSpot());
    EventManagerInGame::InvokeChangeOwner(this, 0);
    StopLegs();
    animator->SetFloat("Speed", 0);
    if (inGame) {
        inGame->SendEvent("Pass Hand");
        inGame->SetLastTouched(this);
    }
    // This is the throw that comes without being asked for: after 2.5 to 3 seconds, unless he has
    // left the state by then.
    StartRoutine(WaitAndPassHand(MyRandom::Range(kShortestHold, kLongestHold)));
    if (!MyTeam->isHuman) handOrFoot = MyRandom::Range(0, 2) == 1;
    CameraManager::Instance().ChangeCamera(Communicator::match.camera);
}

void GoalKeeper_Script::PASS_HAND() {
    // Once the throw clip runs, the choice is made and further requests are ignored.
    if (animator->IsInState(kThrowClip)) return;
    InputDropKick();
    // A computer keeper who chose to kick does so at once, so the long hold matters only to his
    // throws.
    if (MyTeam->isHuman ? MyTeam->RequiredShoot() : !handOrFoot) {
        SendEvent("DropKick");
    } else if (MyTeam->isHuman && MyTeam->RequiredPass()) {
        StartRoutine(WaitAndPassHand(kHoldAfterRequest));
    }
}

Routine GoalKeeper_Script::WaitAndPassHand(float time) {
    co_await Seconds(time);
    // He may have gone over to the drop kick during the wait, and a throw clip must not start on
    // top of it.
    if (IsState("Pass_Hand")) animator->Play(kThrowClip);
}

// Called by the throw clip at the release. The ball leaves his hands first and is launched a frame
// later by ApplyForceBall.
void GoalKeeper_Script::eventPassHand() {
    sphere->SetBallIsInHandsPlayer(nullptr);
    if (const Player_Script* receiver = SetPlayerToPassWithHand()) {
        // The target is the receiver's place at this moment; where he runs afterwards does not
        // change it.
        destPassHand = receiver->Position();
    }
    StartRoutine(ApplyForceBall());
}

// Preference goes to a team mate in front, then to the first active one in the list. The result is
// null when there is neither.
Player_Script* GoalKeeper_Script::SetPlayerToPassWithHand() const {
    if (Communicator::tutorial.isTutorial) return TutorialManager::Pupil();
    const Players& side = MyTeam->arrayPlayers;
    if (auto* ahead = InGameState_Script::SearchPlayerNearBallInFront(Object(), side)) return ahead;
    const auto firstOutfielder = std::ranges::find_if(side, [this](const Player_Script* player) {
        return player != this && player->Object().IsActive();
    });
    return firstOutfielder == side.end() ? nullptr : firstOutfielder->Get();
}

Routine GoalKeeper_Script::ApplyForceBall() {
    co_await NextFrame();
    sphere->Launch(Sphere::BallisticVel(destPassHand, kThrowAngle, sphere->Position(),
                                        sphere->rb->drag, kFastestThrow),
                   Forward());
    saqueMano_StateMachine::wasThrowBall = true;
}

// His colliders stay off until the clip reports kRecover, so the tossed ball does not strike his
// own body.
void GoalKeeper_Script::DROP_KICK_INIT() {
    animator->Play("Drop Kick");
    sequence = kHold;
    SetCollidersEnabled(false);
}

void GoalKeeper_Script::DROP_KICK() {
    switch (sequence) {
        // Returns instead of breaking, so the ball is put in his hands every frame until the clip
        // reports the toss.
        case kHold: sphere->SetBallIsInHandsPlayer(this); return;
        case kToss:
            sphere->SetBallIsInHandsPlayer(nullptr);
            StartRoutine(WaitAndShoot());
            break;
        case kKick: KickFromHands({MyRandom::insideUnitCircle().x, 0, 0}); break;
        case kRecover: SetCollidersEnabled(true); break;
        default: return;
    }
    // The clip sets a phase once but this method runs each frame. Marking it handled keeps the
    // toss, kick and recovery from repeating, as -1 falls to the default case.
    sequence = kHandled;
}

Routine GoalKeeper_Script::WaitAndShoot() {
    co_await NextFrame();
    sphere->rb->velocity = Forward() * kTossForward + kUp * kTossUp;
}

void GoalKeeper_Script::KickFromHands(Vec3 scatter) {
    constexpr float kScatter = 5.0f;
    // Full stick moves a human's target 20 from the centre spot. The computer's moves by five
    // times the scatter, so an x of 0.4 shifts it by 2.
    const Vec3 aim =
        MyTeam->isHuman ? directionInputPlayer * kDropKickSteering : scatter * kScatter;
    const Vec3 lob = Sphere::BallisticVel(CentreSpot() + aim, kDropKickAngle, sphere->Position(),
                                          sphere->rb->drag, Globals::MAX_SPEED_BALL);
    // A human's kick gets 0.625 of the speed that would reach the target. Leaving drag aside,
    // range grows with the square of speed, so it covers about 0.39 of the way.
    sphere->Launch(lob * (MyTeam->isHuman ? kHumanDropKickPower : 1), Forward());

    Vec3 spin;
    for (int axis = 0; axis < 3; ++axis)
        spin[axis] = MyRandom::Range(-kDropKickSpin, kDropKickSpin);
    sphere->rb->AddTorque(spin);
    SoundSaquePorteria();
}

void GoalKeeper_Script::SoundSaquePorteria() {
    if (!shot_sound.empty()) PlaySound(shot_sound.front());
}

Routine GoalKeeper_Script::SAQUE_PUERTA_INIT() {
    locomotion->currentVelocity = kZero;
    StopLegs();
    animator->Play("WalkRun");
    // The frame's wait lets WalkRun take hold before the trigger is set.
    co_await NextFrame();
    animator->SetTrigger("saque_puerta");
}

void GoalKeeper_Script::SAQUE_PUERTA() { Face(sphere->Position()); }

// Only tells the match that the kick was made; the ball is not moved here.
void GoalKeeper_Script::_eventSaquePuerta() {
    if (inGame) inGame->gkSaqueBandaKicked = true;
}

}  // namespace game
