#include "players/player_ik.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "foundations/communicator.h"
#include "foundations/my_random.h"
#include "players/player.h"
#include "players/player_locomotion.h"
#include "presentation/replay_manager.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

// Trapping a ball with the sole.
constexpr float kStandingSpeed = 0.1f;
constexpr float kTrapReach = 0.75f;     // from the right foot
constexpr float kSoleAbove = 0.15f;     // the sole comes down on top of the ball
constexpr float kSoleBehind = 0.15f;    // and a little behind it
constexpr float kTrapSlowing = 0.25f;   // of the ball's speed, kept
constexpr float kDrawInImpulse = 1.0f;  // pulls it toward a point just ahead of him
constexpr float kDrawInAhead = 0.33f;
constexpr float kTrapFadeRate = 2.0f;  // of the foot's weight, each second
// Where the clip allows it, the right foot rests on a ball this close, a little behind it.
constexpr float kRestReach = 0.3f;
constexpr float kRestBehind = 0.2f;

// How much head and body turn, overall, to the body and to the head.
using Gaze = PlayerIK::LookWeights;
constexpr Gaze kCarrierLook{0.5f, 0, 0.1f};
constexpr Gaze kComputerCarrierLook{1, 0, 0.5f};
constexpr Gaze kWatchingLook{1, 0, 1};
constexpr Gaze kLookingAroundLook{1, 0.1f, 1};
constexpr float kBallGazeRaise = 0.15f;  // a carrier looks at the top of the ball
constexpr float kWatchGazeRaise = 0.1f;
constexpr float kStickPushed = 0.1f;

// Before the kick-off, he looks at a new point ahead every few seconds.
constexpr float kShortestGlance = 1, kLongestGlance = 4;
constexpr float kGlanceDistance = 3;

}  // namespace

void PlayerIK::OnStart() {
    _player = Object().Get<Player_Script>();
    animator = Object().Get<Animator>();
    if (_player) sphere = _player->sphere;
    periodToChangePos = 0;
    timeToWaitForLookAt = 0;
    if (animator) animator->ListenForIk(*this, &PlayerIK::OnAnimatorIK);
}

void PlayerIK::OnEnterCollision(Player_Script* player) { collidingPlayer = player; }

void PlayerIK::OnLateUpdate() {
    if (!_player) return;
    if (!sphere) sphere = _player->sphere;
    if (!_player->IsState("Wait_To_Start")) return;

    const float dt = Time::Delta();
    timeToWaitForLookAt += dt;
    if (timeToWaitForLookAt > periodToChangePos) {
        timeToWaitForLookAt = 0;
        periodToChangePos = MyRandom::Range(kShortestGlance, kLongestGlance);
        prevRandomPosToLookInWaitMode = randomPosToLookInWaitMode;
        const Vec3 head = _player->HeadBone ? _player->HeadBone->Position() : Position();
        randomPosToLookInWaitMode =
            head + _player->Forward() * kGlanceDistance + MyRandom::onUnitSphere();
        valueTimeLerp = 0;
    }
    currentPosToLookInWaitMode =
        Lerp(prevRandomPosToLookInWaitMode, randomPosToLookInWaitMode, Clamp01(valueTimeLerp));
    valueTimeLerp = Clamp01(valueTimeLerp + dt);
}

void PlayerIK::OnAnimatorIK() {
    if (!_player || !Communicator::gameOptions.IK || !animator) return;
    if (ReplayManager::itIsReplaying) {
        InverseKinematics& ik = animator->ik;
        ik.SetLookAtWeight(recordedLookAtWeight, recordedLookAtWeightBody,
                           recordedLookAtWeightHead);
        ik.SetLookAtPosition(recordedLookAtPosition);
        return;
    }
    ControlWithFoot();
    LookAtPlay();
    if (_player->IsState("Wait_To_Start")) {
        weightHead = 1;
        Look(currentPosToLookInWaitMode, kLookingAroundLook);
    }
}

void PlayerIK::ControlWithFoot() {
    if (!sphere || !_player->IsState("Controlling") || !_player->RightFootBone) return;
    InverseKinematics& ik = animator->ik;
    const Vec3 ball = sphere->Position();
    const float fromRightFoot = Distance(ball, _player->RightFootBone->Position());

    const bool standing =
        _player->locomotion && Length(_player->locomotion->currentVelocity) < kStandingSpeed;
    if (standing) {
        if (fromRightFoot < kTrapReach) {
            TrapBall(fromRightFoot);
        } else {
            ik.SetWeight(footToUse, ik.GetWeight(footToUse) - kTrapFadeRate * Time::Delta());
        }
    }
    if (fromRightFoot < kRestReach && _player->enableFootControl) {
        ik.SetPosition(IkGoal::RightFoot, ball - _player->Forward() * kRestBehind);
        ik.SetWeight(IkGoal::RightFoot, 1);
    }
}

// The nearer foot comes down on the ball, which loses its pace and rolls in to him.
void PlayerIK::TrapBall(float fromRightFoot) {
    InverseKinematics& ik = animator->ik;
    const Vec3 ball = sphere->Position();
    const bool leftIsNearer =
        _player->LeftFootBone && Distance(ball, _player->LeftFootBone->Position()) < fromRightFoot;
    footToUse = leftIsNearer ? IkGoal::LeftFoot : IkGoal::RightFoot;
    ik.SetPosition(footToUse, ball + kUp * kSoleAbove - _player->Forward() * kSoleBehind);
    ik.SetWeight(footToUse, 1);

    if (!sphere->rb) return;
    RigidBody& body = *sphere->rb;
    body.velocity *= kTrapSlowing;
    const Vec3 inFront = _player->Position() + _player->Forward() * kDrawInAhead;
    body.AddImpulse(Normalized(inFront - ball) * kDrawInImpulse);
}

void PlayerIK::LookAtPlay() {
    if (!sphere || !_player->HeadBone) return;
    const Vec3 head = _player->HeadBone->Position();
    const Vec3 ball = sphere->rb ? sphere->rb->Position() : sphere->Position();

    if (!_player->isInKindControllingState) {
        Look(ball + kUp * kWatchGazeRaise, kWatchingLook);
        return;
    }

    // A man on the ball looks where he steers; the computer's men watch the ball itself.
    Look(head + _player->Forward(), kCarrierLook);
    const bool isHuman = _player->MyTeam && _player->MyTeam->isHuman;
    const Vec3 stick = _player->directionInputPlayer;
    if (isHuman && Length(stick) <= kStickPushed) return;
    if (isHuman) {
        Look(head + Normalized(stick), kCarrierLook);
        return;
    }
    Look(ball + kUp * kBallGazeRaise, kComputerCarrierLook);
}

// What he looks at is what the replay records, so that it turns his head as it turned then.
void PlayerIK::Look(Vec3 point, LookWeights weights) {
    animator->ik.SetLookAtWeight(weights.overall, weights.body, weights.head);
    animator->ik.SetLookAtPosition(point);
    recordedLookAtPosition = point;
    recordedLookAtWeight = weights.overall;
    recordedLookAtWeightBody = weights.body;
    recordedLookAtWeightHead = weights.head;
}

}  // namespace game
