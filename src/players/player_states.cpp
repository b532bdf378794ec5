// The steps of his graph away from the ball: resting and keeping his place, the tackle and the
// steal, the kick-off, the restarts, the header, the walk-out, celebrations and a sending-off.
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/globals.h"
#include "foundations/my_random.h"
#include "match/arrow_selector.h"
#include "match/in_game_state.h"
#include "match/referee.h"
#include "players/player.h"
#include "players/player_locomotion.h"
#include "presentation/transition.h"
#include "presentation/waypoint.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

using Match = InGameState_Script;

// Bounds for the wait drawn on each rest, so that players who stop together do not all get the
// same one.
constexpr float kLeastRestBeforeMoving = 0.5f;
constexpr float kMostRestBeforeMoving = 2.0f;
constexpr float kRestingPeriod = 3.0f;  // between looks at whether his place has moved
constexpr float kHalfwayToBall = 0.5f;
constexpr float kNearEnoughToHalfway = 1.0f;
constexpr float kApproachPace = 0.5f;
// The nearest of a side without the ball goes for it; the next backs him up from this near.
constexpr int kSecondMan = 1;
// The range is strict: a second man exactly 25 away does not back up the chase.
constexpr float kBackUpRange = 25.0f;

constexpr float kComputerKickOffWait = 1.0f;
constexpr float kUnselectableAfterKickOff = 2.0f;

constexpr float kEffectStrength = 15;

constexpr float kTunnelPace = 0.5f;
constexpr float kWaypointReached = 0.25f;
constexpr float kFieldWaypointReached = 1.5f;
constexpr float kWalkOutScatter = 3;
constexpr float kLineUpAgility = 5;
// One direction along the world's x axis, so both sides line up facing the same way.
constexpr Vec3 kLineUpFacing{1, 0, 0};

constexpr float kCelebrationJumpPeriod = 0.5f;
// The wait restarts below zero and must climb past 0.5, so jumps come 1 to 1.5 seconds apart: from
// -0.8, for instance, the next follows after 1.3.
constexpr float kLeastJumpWait = -1.0f;
constexpr float kMostJumpWait = -0.5f;
constexpr int kLeastDefeatDelay = 500;
constexpr int kMostDefeatDelay = 1000;

constexpr float kWatchesRefereeFor = 3.0f;
constexpr float kLeavingPace = 0.5f;
constexpr float kOffThePitch = 5.0f;
constexpr float kExpulsionLasts = 6.0f;

}  // namespace

// Resting and keeping his place

void Player_Script::RESTING_INIT() {
    // Drawn anew at each rest, so neither the threshold nor the wait below carries over from the
    // last one.
    distanceToAllowMoveAutomatic =
        MyRandom::Range(Globals::DISTANCE_TO_ALLOW_NEW_MOVE_AUTOMATIC_MIN,
                        Globals::DISTANCE_TO_ALLOW_NEW_MOVE_AUTOMATIC_MAX);
    animator->Play("Idle");
    arrivedToPoint = Helper::MyBool::NO;
    timeToAllowMoveAgain = MyRandom::Range(kLeastRestBeforeMoving, kMostRestBeforeMoving);
    timeResting = 0;
}

void Player_Script::RESTING() {
    locomotion->Idle(Sphere::sphere_flat);
    timeResting += Time::Delta();
    if (timeResting <= kRestingPeriod) return;
    // Taking the period off, instead of zeroing the clock, carries the excess over: at 3.02
    // seconds he looks again and starts the next period with 0.02 already counted.
    timeResting -= kRestingPeriod;
    SendEvent("Move Automatic");
}

// The midpoint between his tactical place and the ball: a place at (0, 0, 0) and a ball at (10, 0,
// 4) give (5, 0, 2). The ball must exist, which callers have to make sure of first.
Vec3 Player_Script::HalfwayToBall() const {
    return targetPosition + kHalfwayToBall * (sphere->Position() - targetPosition);
}

bool Player_Script::BacksUpTheChase() const {
    if (!IsMatchPlaying() || IsKeeper() || !MyTeam || !MyTeam->rivalTeam || !sphere) return false;
    const Player_Script* owner = sphere->Owner();
    // Distance ranks start at zero, so rank 1 is the second nearest. A loose ball, or one his own
    // side holds, gives nobody to back up, and the man under the person's control is left out.
    return owner && owner->MyTeam == MyTeam->rivalTeam && indexDistance == kSecondMan &&
           MyTeam->InputPlayer != this && Distance(Position(), sphere->Position()) < kBackUpRange;
}

bool Player_Script::IsHalfwayToBall() const {
    // With no ball he counts as already there. RESTING_ALERT relies on this: it returns before
    // asking for a midpoint that could not be worked out.
    return !sphere || Distance(Position(), HalfwayToBall()) <= kNearEnoughToHalfway;
}

void Player_Script::RESTING_ALERT() {
    if (IsKeeper() || IsHalfwayToBall()) return;
    locomotion->GoTo(HalfwayToBall(), 1);
}

void Player_Script::SCORTING_INIT() {
    // Coming back from this same state keeps the progress in arrivedToPoint; clearing it would
    // restart the approach at full pace.
    if (GetPrevState() == "Scorting") return;
    animator->Play("Idle");
    if (mainCapsuleCollider) mainCapsuleCollider->SetEnabled(true);
    arrivedToPoint = Helper::MyBool::NO;
    if (IsMatchPlaying() && MyTeam) MyTeam->AssignTacticPosition(indexInTeam);
}

// Approaches in phases that only move forward: full pace until inside the arrival distance, half
// pace until inside half of it, then a request to rest. A call moves on one phase at most, and
// once he has slowed he does not speed up again, even if the ball draws the midpoint away.
void Player_Script::SCORTING() {
    if (!sphere) return;
    // Much the same midpoint as HalfwayToBall, but measured from his own height, so a difference
    // in level between him and his place does not count as distance still to cover.
    const Vec3 halfway = WithY(targetPosition, Position().y) +
                         kHalfwayToBall * (sphere->Position() - targetPosition);
    const float distance = Distance(Position(), halfway);
    switch (arrivedToPoint) {
        case Helper::MyBool::NO:
            locomotion->GoTo(halfway, 1);
            if (distance < Globals::DISTANCE_TO_ARRIVED_POINT)
                arrivedToPoint = Helper::MyBool::ALMOST;
            break;
        case Helper::MyBool::ALMOST:
            locomotion->GoTo(halfway, kApproachPace);
            if (distance < Globals::DISTANCE_TO_ARRIVED_POINT / 2) {
                arrivedToPoint = Helper::MyBool::YES;
            }
            break;
        case Helper::MyBool::YES: SendEvent("Rest"); break;
    }
}

void Player_Script::MOVE_AUTOMATIC_INIT() {
    if (GetPrevState() == "Move_Automatic") return;
    // With root motion off, the clip no longer carries him and his movement is left to the
    // locomotion.
    animator->applyRootMotion = false;
    animator->Play("Idle");
    tackleEnded = false;
    arrivedToPoint = Helper::MyBool::NO;
    if (mainCapsuleCollider) mainCapsuleCollider->SetEnabled(true);
}

// The tackle and the steal, which their clips end

void Player_Script::INIT_TACKLE() {
    // Cleared before the clip is asked for: a flag left over from the last tackle or steal would
    // end this one on its first update.
    tackleEnded = false;
    animator->SetTrigger("tackle");
}

void Player_Script::TACKLE() {
    if (tackleEnded) SendEvent("FINISHED");
}

void Player_Script::ROBA_BALON_INIT() {
    tackleEnded = false;
    animator->SetTrigger("roba_balon");
}

// Shares its flag with the tackle, which is why both entries have to clear it.
void Player_Script::ROBA_BALON() {
    if (tackleEnded) SendEvent("FINISHED");
}

// The header

void Player_Script::CABEZAZO_INIT() { animator->Play(AnimatorId(typeCabezazo)); }

void Player_Script::CABEZAZO() {
    // Landing is looked at first, so the update that finds him on the ground ends the state
    // without another try at the ball.
    if (isOnFloor) {
        SendEvent("FINISHED");
        return;
    }
    TryHeader();
}

// The kick-off

void Player_Script::PREPARE_TO_KICK_OFF() {
    if (locomotion) locomotion->currentVelocity = kZero;
    if (IsKeeper()) SendEvent("Rest");
    if (!sphere) return;
    Reset();
    // Looking at the ball's position raised or lowered to his own height keeps the turn level, so
    // he does not tilt.
    Face(WithY(sphere->Position(), Position().y));
}

// Runs on each update of the wait: he takes the ball and possession, then holds until his side may
// start. Leaving early spends nothing, so the same checks are simply made again next time.
void Player_Script::KICK_OFFER() {
    StopLegs();
    if (!inGame || !sphere || !MyTeam || !inGame->IsState("Wait Kick Off")) return;
    // The check keeps the change of owner from being announced again on each update while he
    // already has the ball.
    if (sphere->Owner() != this) EventManagerInGame::InvokeChangeOwner(this, 0);
    inGame->SetTeamToHasPosession(MyTeam);
    InputSaque_KickOff();

    // A person kicks off when he asks, once the wipe has opened; the computer after a moment.
    Team& side = *MyTeam;
    if (side.isHuman) {
        // Without a transition there is no wipe to wait for, so it counts as open.
        const bool isWipeOpen = !inGame->transition ||
                                inGame->transition->isOpened == Transition::TransitionState::OPENED;
        if (!side.RequiredPass() || !isWipeOpen) return;
    } else {
        timeToKickOffCPU += Time::Delta();
        if (timeToKickOffCPU <= kComputerKickOffWait) return;
    }
    bKickOffer = true;
    timeToBeSelectable = kUnselectableAfterKickOff;
    // The request is spent on this kick-off: the partner, who gets control as the ball leaves,
    // must not take it for a pass of his own.
    side.SpendRequiredPass();
    SendEvent("Pass");
    SetCollidersEnabled(true);
    inGame->SendEvent("KickOffPass");
}

// Restarts

void Player_Script::FaceAimingArrow() {
    // Without an enabled arrow, or for a computer side, he keeps the rotation he has.
    if (MyTeam && MyTeam->isHuman && ArrowSelector::IsEnabled) {
        SetRotation(LookRotation(ArrowSelector::NewDir));
    }
}

void Player_Script::SAQUE_BANDA() { FaceAimingArrow(); }

void Player_Script::SAQUE_CORNER() {
    animator->applyRootMotion = true;
    StopLegs();
    FaceAimingArrow();
}

void Player_Script::BARRIER_INIT() {
    Reset();
    animator->Play("Idle");
}

void Player_Script::CHECK_FOR_EFFECT_INIT() {
    animator->Play("Idle");
    if (sphere) sphere->directionEffect = kZero;
    // Kept from the moment of entry, before any aiming: where he stood and which way he faced.
    matrixInitEffect = Viewpoint::Facing(Position(), Forward());
}

void Player_Script::CHECK_FOR_EFFECT() {
    if (!MyTeam || !MyTeam->isHuman || Match::isInPenalty || !sphere || !inGame) return;
    const SceneObject& pitch = inGame->Object();
    // The stick is read along the pitch's own axes, not the player's: fully right with no vertical
    // gives 15 along the pitch's right. For a computer side or a penalty the direction stays at
    // the zero set on entry.
    const Vec3 effect = kEffectStrength *
                        (MyTeam->fHorizontal * pitch.Right() + MyTeam->fVertical * pitch.Forward());
    sphere->directionEffect = Flat(effect);
}

// The walk to and from the pitch

void Player_Script::GO_TO_TUNNEL_INIT() { currentWaypoint = nextWayPoint; }

void Player_Script::GO_TO_TUNNEL() {
    if (!currentWaypoint) return;
    const Vec3 waypoint = currentWaypoint->Position();
    // Inside the last quarter of a unit he stands and looks to the ball instead of stepping back
    // and forth over the point.
    if (Distance(Position(), waypoint) < kWaypointReached) {
        locomotion->Idle(Sphere::sphere_flat);
    } else {
        locomotion->GoTo(waypoint, kTunnelPace, false, waypoint);
    }
}

void Player_Script::GO_TO_FIELD_INIT() {
    currentWaypoint = nextWayPoint;
    lastWaypoint = false;
    if (!currentWaypoint) return;
    // Spreads the starting places up to 3 units around the first waypoint, on the ground only: a
    // draw of (0.6, -0.8) moves him by (1.8, 0, -2.4). Without it players sharing a waypoint would
    // start inside each other.
    const Vec2 scatter = MyRandom::insideUnitCircle() * kWalkOutScatter;
    SetPosition(currentWaypoint->Position() + Vec3{scatter.x, 0, scatter.y});
}

void Player_Script::GO_TO_FIELD() {
    // Done before the waiting check, so a player still held back is kept at floor height too.
    Object().SetPosition(WithY(Position(), floorYpos));
    if (waitToStart || !currentWaypoint) return;
    const Vec3 waypoint = currentWaypoint->Position();
    locomotion->GoTo(waypoint, 1, false, waypoint);
    if (Distance(Position(), waypoint) < kFieldWaypointReached) AdvanceWaypoint();
}

// The shared path ends in a chain of places, one for each player.
void Player_Script::AdvanceWaypoint() {
    if (lastWaypoint) {
        SendEvent("Wait To Start");
        return;
    }
    Waypoint* next = currentWaypoint->nextWayPoint;
    if (!next) return;
    if (!next->isEndPoint) {
        currentWaypoint = next;
        return;
    }
    for (Waypoint* slot = currentWaypoint; slot; slot = slot->nextWayPoint) {
        if (slot->isEndPoint && slot->indexSlot == indexInTeam) {
            currentWaypoint = slot;
            lastWaypoint = true;
            return;
        }
    }
}

void Player_Script::WAIT_TO_PLAY() {
    if (locomotion) locomotion->RotateToDirection(kLineUpFacing, kLineUpAgility);
    StopLegs();
}

// After a goal, and at the end

void Player_Script::CELEBRATION() {
    if (animator->HasLayer("Victory")) animator->SetLayerWeight("Victory", 1);
    if (!inGame) return;
    // If nobody is recorded as the last to touch the ball, the first to get here takes the part,
    // so the reference below is valid and the others have someone to run to.
    if (!inGame->LastTeamPLayerTouched) inGame->LastTeamPLayerTouched = this;
    const Player_Script& scorer = *inGame->LastTeamPLayerTouched;
    if (&scorer == this) arrivedCelebreationPoint = true;
    locomotion->GoTo(scorer.Position(), 1, false, scorer.Position());

    randomTimeToJumpCelebration += Time::Delta();
    if (randomTimeToJumpCelebration > kCelebrationJumpPeriod) {
        randomTimeToJumpCelebration = MyRandom::Range(kLeastJumpWait, kMostJumpWait);
        animator->SetTrigger("jumpcelebration");
        // Stops him as the jump begins, so he does not start it with the speed of his run.
        locomotion->currentVelocity = kZero;
    }
    arrivedCelebreationPoint = true;
}

Routine Player_Script::DEFEAT() {
    // The delay is drawn per player, between half a second and a second, so the beaten side does
    // not stop as one man.
    co_await RealMilliseconds(MyRandom::Range(kLeastDefeatDelay, kMostDefeatDelay));
    StopLegs();
}

void Player_Script::LEAVING_INIT() { timeToWaitBeforeLiving = 0; }

// He watches the referee for three seconds, then walks to the exit at half pace and is switched
// off within 5 units of it. With no exit set he stays on the pitch and active.
void Player_Script::LEAVING() {
    timeToWaitBeforeLiving += Time::Delta();
    if (!inGame) return;
    if (timeToWaitBeforeLiving < kWatchesRefereeFor) {
        if (inGame->referee) locomotion->Idle(inGame->referee->Position());
    } else if (inGame->leavePoint) {
        const Vec3 exit = inGame->leavePoint->Position();
        locomotion->GoTo(exit, kLeavingPace, false, exit);
    }
    // Tested from the first update, not just during the walk: a man sent off within 5 units of the
    // exit goes without the wait.
    if (inGame->leavePoint && Distance(Position(), inGame->leavePoint->Position()) < kOffThePitch) {
        inGame->timeToBeExpulsing = kExpulsionLasts;
        Object().SetActive(false);
    }
}

}  // namespace game
