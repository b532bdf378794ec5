// How the keeper reads a shot, dives, catches or parries, and gathers a low ball.
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/globals.h"
#include "foundations/my_random.h"
#include "match/in_game_state.h"
#include "match/penalties_array.h"
#include "players/player_locomotion.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

constexpr float kLongestWaitForShot = 10.0f;
constexpr float kPlaneHalfDepth = 0.5f;
constexpr float kDiveLead = 0.5f;   // seconds before the ball arrives
constexpr float kDiveScale = 3.0f;  // metres to one unit of "JumpX" and "JumpY"

// "JumpX" and "JumpY" for each EDirGK.
constexpr std::array<Vec2, 10> kPenaltyDives{{
    {1, 0.01f},
    {0.5f, 1},
    {1, 1},
    {0.01f, 1.1f},
    {0.1f, 0.01f},
    {-0.1f, 0.01f},
    {-1, 0.01f},
    {-0.5f, 0.01f},
    {-1, 1},
    {0, 0},
}};

constexpr float kHandTouch = 0.35f;
// He holds a ball up to a speed drawn between these shares of the fastest shot.
constexpr float kSureCatch = 0.1f;
constexpr float kBestCatch = 0.5f;
constexpr float kParrySpread = 45.0f;
constexpr float kParryDamping = 0.25f;
constexpr float kParryLift = 5.0f;

constexpr float kPickUpTouch = 0.1f;
constexpr float kPickUpPatience = 1.0f;

}  // namespace

// A zero target means that no crossing has been read yet. Without this reset he would shuffle
// towards where the last shot crossed.
void GoalKeeper_Script::CATCH_SHOOT_INIT() {
    timeMaxInStateCatchShoot = 0;
    locomotion->Idle(sphere->Position());
    stateJumping = JUMPING_STATE::NONE;
    targetRunningWhileCatchShoot = kZero;
    mustRun = true;
}

void GoalKeeper_Script::CATCH_SHOOT() {
    if (InGameState_Script::isInPenalty || PenaltiesArray::IsInPenaltyArray) {
        // The chosen direction is the index, so the table must keep the order of EDirGK; at()
        // throws for a value of ten or more.
        DiveAt(kPenaltyDives.at(static_cast<size_t>(inGame->LastDirectionChoosen)));
        return;
    }
    timeMaxInStateCatchShoot += Time::Delta();
    if (timeMaxInStateCatchShoot > kLongestWaitForShot) {
        timeMaxInStateCatchShoot = 0;
        SendEvent("Rest");
    }
    if (IsMatchPlaying() && ReadShot()) return;

    // He shuffles across facing forward, once he knows where to.
    const Vec3 ahead = Position() + Forward();
    if (!IsMatchPlaying() || IsZero(targetRunningWhileCatchShoot)) {
        locomotion->GoTo(Position(), 0, false, ahead);
    } else if (mustRun) {
        locomotion->GoTo(WithY(targetRunningWhileCatchShoot, Position().y), 1, false, ahead);
    }
}

// Works in the keeper's own space, where z is the distance in front of him and his plane is z = 0.
// The walk starts from the ball itself at time 0, so the stretch before the first node counts too.
std::vector<PlaneCrossing> CrossingsOfPlane(const Viewpoint& keeper, Vec3 ball,
                                            const std::vector<Sphere::PREDICT_NODE>& path,
                                            float slid) {
    std::vector<PlaneCrossing> crossings;
    Vec3 before = keeper.ToLocal(ball);
    float timeBefore = 0;
    for (const Sphere::PREDICT_NODE& node : path) {
        const Vec3 seen = keeper.ToLocal(node.pos);
        // Times count from now: a node at 0.8 s on a path that has slid by 0.3 s is 0.5 s away.
        const float time = node.time - slid;
        // The nodes of a hard shot lie metres apart, so it mostly passes him between two of them.
        const bool passes = before.z > 0 && seen.z <= 0;
        if (passes || std::abs(seen.z) < kPlaneHalfDepth) {
            // From z = 3 at 0.2 s to z = -1 at 0.4 s the share is 3 / 4, so the ball passes him at
            // 0.35 s. The divisor is above zero because before.z is. A node that is merely near
            // the plane is taken as it stands.
            const float share = passes ? before.z / (before.z - seen.z) : 1;
            const Vec3 crossing = Lerp(before, seen, share);
            crossings.push_back(
                {crossing, keeper.ToWorld(crossing), Lerp(timeBefore, time, share)});
        }
        before = seen;
        timeBefore = time;
    }
    return crossings;
}

// Stops at the first crossing that is less than kDiveLead away. If there is none, predictedPoint
// ends on the last crossing, while targetRunningWhileCatchShoot keeps the first one read since
// CATCH_SHOOT_INIT; HasShotMoved in the graph compares the two.
bool GoalKeeper_Script::ReadShot() {
    const Viewpoint view{Position(), Object().Rotation()};
    const float slid = sphere->Owner() ? 0 : sphere->offsetTimePredict;
    for (const PlaneCrossing& crossing :
         CrossingsOfPlane(view, sphere->Position(), Sphere::resultsPredict, slid)) {
        predictedPoint = crossing.world;
        predictedTime = crossing.time;
        if (predictedTime < kDiveLead) {
            mustRun = false;
            // A crossing 1.5 m to his side and 0.6 m up gives 0.5 and 0.2.
            DiveAt(Vec2(crossing.local.x, crossing.local.y) / kDiveScale);
            return true;
        }
        if (IsZero(targetRunningWhileCatchShoot)) targetRunningWhileCatchShoot = predictedPoint;
    }
    return false;
}

void GoalKeeper_Script::DiveAt(Vec2 jump) {
    animator->SetFloat("JumpX", jump.x);
    animator->SetFloat("JumpY", jump.y);
    SendEvent("Jump");
}

// The capsule stays off during the dive. JUMP_GENERIC turns it on again at END_JUMP; a dive that
// runs into the graph's time limit relies on Go_Origin::OnEnter for that.
void GoalKeeper_Script::JUMP_GENERIC_INIT() {
    stateJumping = JUMPING_STATE::NONE;
    timeToGetBallAgain = 0;
    mainCapsuleCollider->SetEnabled(false);
}

void GoalKeeper_Script::JUMP_GENERIC() {
    const bool isBallInPlay = IsMatchPlaying() || (inGame && inGame->IsState("Go To Penalties"));
    if (!isBallInPlay && !animator->HasTag("jumping")) SendEvent("Rest");
    CheckHandsCollision();
    if (stateJumping != JUMPING_STATE::END_JUMP) return;
    stateJumping = JUMPING_STATE::NONE;
    mainCapsuleCollider->SetEnabled(true);
    SendEvent(HoldsBall() ? "Pass Hand" : "Rest");
}

void GoalKeeper_Script::CheckHandsCollision() {
    if (HoldsBall()) return;
    timeToGetBallAgain += Time::Delta();
    if (!IsAHandWithin(kHandTouch)) return;

    // Drawn afresh on each call with a hand in reach. Inside his area, a ball at 0.3 of the top
    // speed is held on about half the draws, and one above 0.5 on none.
    const float fastestCatch = MyRandom::Range(kSureCatch, kBestCatch) * Globals::MAX_SPEED_BALL;
    if (Length(sphere->rb->velocity) > fastestCatch || !IsInsideArea()) {
        Parry();
        return;
    }
    EventManagerInGame::InvokeChangeOwner(this, 0);
    sphere->SetBallIsInHandsPlayer(this);
    canEnlargeArms = false;
}

void GoalKeeper_Script::Parry() {
    // The sides of a drill have no direction of attack.
    const SceneObject* upfield = SideOfHisGoal().dirAttack;
    const Vec3 away = Helper::ModifyDirection(upfield ? upfield->Forward() : Forward(), kUp,
                                              MyRandom::Range(-kParrySpread, kParrySpread));
    // A ball that arrives at a speed of 20 leaves at 5 along the pitch and 5 upwards.
    sphere->rb->velocity = away * Length(sphere->rb->velocity) * kParryDamping + kUp * kParryLift;
    // In the air he finishes the dive first, and JUMP_GENERIC sends the event at its end.
    if (isOnFloor) SendEvent("Rest");
}

void GoalKeeper_Script::CATCH_BALL_RUNNING() {
    locomotion->GoTo(WithY(predictedPoint, Position().y), 1);
}

void GoalKeeper_Script::CATCH_BALL_DOWN_INIT() {
    animator->SetTrigger("portero_atrapa_balon_bajo");
    timeToGetBallDown = 0;
}

void GoalKeeper_Script::CATCH_BALL_DOWN() {
    timeToGetBallDown += Time::Delta();
    stateJumping = JUMPING_STATE::JUMPING;
    if (Distance(LeftHandBone->Position(), sphere->Position()) < kPickUpTouch) {
        sphere->SetBallIsInHandsPlayer(this);
        locomotion->currentVelocity = kZero;
        animator->SetTrigger("portero_levanta_balon");
        stateJumping = JUMPING_STATE::NONE;
        SendEvent("FINISHED");
    } else if (timeToGetBallDown > kPickUpPatience) {
        StartTask(GiveUpLowBall());
    }
}

// The trigger goes out a frame ahead of the event, so the animator can start to leave the stoop
// before the graph moves on to Stole_Ball.
Routine GoalKeeper_Script::GiveUpLowBall() {
    stateJumping = JUMPING_STATE::NONE;
    animator->SetTrigger("cancel");
    co_await NextFrame();
    SendEvent("Cancel");
}

// Takes the length of the animation state he is in on entry; UP_WITH_BALL counts it down and acts
// once it has run out.
void GoalKeeper_Script::UP_WITH_BALL_INIT() { timeGoUp = animator->currentState().length; }

void GoalKeeper_Script::UP_WITH_BALL() {
    timeGoUp -= Time::Delta();
    if (timeGoUp >= 0) return;
    SendEvent("Pass Hand");
    sphere->SetBallIsInHandsPlayer(this);
    EventManagerInGame::InvokeChangeOwner(this, 0);
}

}  // namespace game
