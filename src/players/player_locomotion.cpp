#include "players/player_locomotion.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/storage/record.h"
#include "foundations/communicator.h"
#include "foundations/globals.h"
#include "players/player.h"
#include "presentation/non_walkable_manager.h"
#include "presentation/replay_manager.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"

namespace game {
namespace {

// Below this a velocity is no run at all.
constexpr float kStillSpeed = 0.1f;
constexpr float kFrictionFactor = 15.0f;
// A strafe change costs the share of the speed that the angle between stick and run is of a turn.
constexpr float kFullTurn = 360.0f;

// The strafe decision.
constexpr float kApproachingDot = -0.5f;  // the ball comes at him within 60 degrees
constexpr float kFastBall = 2.5f;         // a ball this fast is watched whatever he does
constexpr float kAlignedDegrees = 15.0f;
constexpr float kStickPushed = 0.1f;

// Running.
constexpr float kSharpTurnDegrees = 15.0f;
constexpr float kTurnBrakeDegreesCap = 25.0f;
constexpr float kTurnBrakePerDegree = 0.2f;  // m/s² for each degree still to turn
constexpr float kStrafePace = 0.7f;
constexpr float kCarryingPace = 0.8f;
constexpr float kStraightStickDegrees = 0.1f;
constexpr float kStraightStickBrake = 0.02f;
constexpr float kSettleRate = 0.1f;  // the share of the excess speed lost each second
constexpr float kSlowGain = 2.75f;
constexpr float kStandingGain = 5.5f;
constexpr float kHalfPace = 0.5f;

// The animator's movement values.
constexpr float kLegsPerMetre = 0.25f;
constexpr float kLegsDamping = 0.25f;
constexpr float kStandDamping = 0.1f;
constexpr float kStandingTurnRate = 270.0f;  // degrees a second
constexpr float kAgilityTurnRate = 90.0f;
constexpr float kControlTurnRate = 360.0f;
// The animator's "Turn" is the rest of his turn in half turns, to his right.
constexpr int kTurnValue = AnimatorHash("Turn");
constexpr float kHalfTurn = 180.0f;

// Past a no-walk zone's edge by this much, and then standing this long.
constexpr float kZoneMargin = 0.01f;
constexpr float kStandAfterPush = 1.0f;

// Angles between vectors, where no direction counts as none.
float AngleBetween(Vec3 a, Vec3 b) {
    if (Length(a) * Length(b) < 1e-15f) return 0;
    return Angle(a, b);
}

}  // namespace

void Player_Locomotion::OnCreate() {
    animator = Object().Get<Animator>();
    if (!animator) animator = Object().GetInChildren<Animator>(true);
    if (animator) animator->applyRootMotion = false;
}

void Player_Locomotion::OnStart() {
    if (player) player->Reset();
}

void Player_Locomotion::OnUpdate() {
    if (!player || player->isPaused) return;
    player->oldPos = Position();
}

void Player_Locomotion::OnLateUpdate() {
    if (!player || player->isPaused) return;
    // The turn that he shows is the one asked of him in this frame: once nobody asks, it is over,
    // whoever has turned him since.
    if (animator && !ReplayManager::itIsReplaying) animator->SetFloat(kTurnValue, 0);

    // Keepers keep their height outside the drills: they dive.
    const bool staysOnGround =
        !dynamic_cast<GoalKeeper_Script*>(player.Get()) || Communicator::tutorial.isTutorial;
    const Vec3 position = Position();
    if (staysOnGround && position.y > 0) Object().SetPosition(WithY(position, 0));

    if (Length(currentVelocity) > kStillSpeed && !_strafe) {
        currentVelocity -= Normalized(currentVelocity) * Time::Delta() * MaxSpeed() *
                           Globals::PLAYER_ACCELERATION * kFrictionFactor;
    }
}

float Player_Locomotion::MaxSpeed() const {
    return player->playerSpecs.Speed * Globals::MAX_SPEED_PLAYER;
}

void Player_Locomotion::SetStrafe(bool value) {
    if (value == _strafe) return;
    const Vec3 stick = player ? player->directionInputPlayer : kZero;
    currentVelocity *= 1 - AngleBetween(Normalized(currentVelocity), Normalized(stick)) / kFullTurn;
    _strafe = value;
}

bool Player_Locomotion::LeaveNoWalkZone() {
    NonWalkableManager* zones = NonWalkableManager::Existing();
    if (!zones || !zones->areNonWalkableZones || zones->excludedPlayers.empty()) return false;
    for (const Handle<Player_Script>& excluded : zones->excludedPlayers) {
        if (excluded.Get() == player.Get()) return false;
    }

    const Vec3 position = Position();
    for (const Handle<SphereCollider>& zone : zones->nonWalkableZones) {
        if (!zone) continue;
        const Vec3 centre = zone->Object().Position();
        const float radius = zone->Radius();
        if (Distance(position, centre) >= radius) continue;

        currentVelocity = kZero;
        const Vec3 outward = Flat(Normalized(position - centre));
        const Vec3 edge = centre + outward * (radius + kZoneMargin);
        player->SetPosition(WithY(edge, position.y));
        stopDuringTime = kStandAfterPush;
        return true;
    }
    return false;
}

bool Player_Locomotion::WantsToStrafe() const {
    const Sphere& ball = *player->sphere;
    const Player_Script* owner = ball.Owner();
    if (owner == player.Get()) return false;

    // How he sees the ball, or the man who has it.
    bool approaching = Normalized(Flat(player->sphereInvDir)).z < kApproachingDot;
    bool ahead = player->sphereInvPos.z > 0;
    float pace = ball.rb ? Length(ball.rb->velocity) : 0;
    if (owner) {
        const Viewpoint view{Position(), Object().Rotation()};
        const Vec3 ownerRun = owner->locomotion ? owner->locomotion->currentVelocity : kZero;
        approaching = Normalized(Flat(Inverse(view.rotation) * ownerRun)).z < kApproachingDot;
        ahead = view.ToLocal(ball.Position()).z > 0;
        pace = Length(ownerRun);
    }

    if (pace >= kFastBall) return ahead && approaching;
    if (!ahead) return false;

    // A man who runs at a slow ball, facing it and steering for it, runs at it; anyone else
    // sidesteps and watches it.
    const Vec3 stick = player->directionInputPlayer;
    const Vec3 toBall = Normalized(ball.Position() - Position());
    const bool steersAtIt = AngleBetween(toBall, Normalized(stick)) < kAlignedDegrees;
    const bool facesIt = AngleBetween(toBall, Forward()) < kAlignedDegrees;
    return !(steersAtIt && facesIt && Length(stick) > kStickPushed);
}

void Player_Locomotion::GoTo(Vec3 destination, float desiredSpeed, bool /*forceRunFast*/,
                             Vec3 overridePointToLook) {
    if (!player) return;
    const float dt = Time::Delta();

    if (stopDuringTime > 0) {
        currentVelocity = kZero;
        if (animator) {
            animator->SetFloat(Player_Script::HASH_MOVE_X, 0);
            animator->SetFloat(Player_Script::HASH_MOVE_Z, 0);
        }
        stopDuringTime -= dt;
        return;
    }
    if (LeaveNoWalkZone()) return;

    const Vec3 startVelocity = currentVelocity;
    const float wanted =
        player->needRunFast ? desiredSpeed * Globals::RUNTIME_MULTIPLIYER : desiredSpeed;

    if (player->sphere) SetStrafe(WantsToStrafe());
    if (dynamic_cast<GoalKeeper_Script*>(player.Get())) SetStrafe(true);

    const Vec3 position = Position();
    const Vec3 toDestination = Normalized(destination - position);
    Vec3 look = _strafe && player->sphere ? Normalized(Flat(player->sphere->Position() - position))
                                          : Normalized(Flat(toDestination));
    // The centre spot itself can't be asked for: the origin means "no point".
    if (!IsZero(overridePointToLook)) look = Normalized(Flat(overridePointToLook - position));
    TurnToward(look);

    oldPos = position;
    const float pace = _strafe ? Strafe(destination, wanted) : Run(wanted);
    RegulateSpeed(pace * MaxSpeed(), wanted, startVelocity, toDestination);
    AnimateLegs(Position() - oldPos);
}

void Player_Locomotion::TurnToward(Vec3 direction) {
    ShowTurn(direction);
    if (IsZero(direction)) return;
    const Quat wanted = LookRotation(direction);
    const float dt = Time::Delta();
    const float toTurn = Angle(Object().Rotation(), wanted);
    // A sharp turn at a run costs speed.
    if (toTurn > kSharpTurnDegrees && Length(currentVelocity) > kStillSpeed && !_strafe) {
        Brake(std::min(toTurn, kTurnBrakeDegreesCap) * kTurnBrakePerDegree * dt);
    }
    const float turnRate = player->playerSpecs.Control * kControlTurnRate;
    Object().SetRotation(RotateTowards(Object().Rotation(), wanted, turnRate * dt));
}

void Player_Locomotion::ShowTurn(Vec3 direction) {
    if (!animator) return;
    const float toTurn = IsZero(Flat(direction)) ? 0 : SignedAngle(Forward(), Flat(direction));
    animator->SetFloat(kTurnValue, toTurn / kHalfTurn);
}

float Player_Locomotion::Strafe(Vec3 destination, float wanted) {
    const float dt = Time::Delta();
    const float pace = wanted * kStrafePace;
    const Vec3 way = Normalized(Flat(destination - Position()));
    Move(way * pace * Length(currentVelocity) * player->stamina * dt);

    // Steering off his run slows him, the more the further off it he steers.
    const Vec3 stick = player->directionInputPlayer;
    if (Length(stick) > kStickPushed) {
        const float off = AngleBetween(Normalized(stick), Normalized(currentVelocity));
        const float deceleration = off < kStraightStickDegrees
                                       ? kStraightStickBrake
                                       : std::min(off, kTurnBrakeDegreesCap) * kTurnBrakePerDegree;
        Brake(deceleration * dt);
    }
    return pace;
}

float Player_Locomotion::Run(float wanted) {
    const float dt = Time::Delta();
    const float pace = player->OwnsBall() ? wanted * kCarryingPace : wanted;
    const float speedNow = Length(currentVelocity);
    Move(Forward() * speedNow * player->stamina * dt);
    // He runs the way he faces, whatever way he was going.
    currentVelocity = Forward() * speedNow;
    return pace;
}

void Player_Locomotion::RegulateSpeed(float target, float wanted, Vec3 startVelocity,
                                      Vec3 toDestination) {
    const float dt = Time::Delta();
    const float speedNow = Length(currentVelocity);
    const float sprintSpeed = Globals::RUNTIME_MULTIPLIYER * Globals::MAX_SPEED_PLAYER;
    if (speedNow > target) {
        // Too fast settles slowly, rather than stopping short.
        currentVelocity =
            Lerp(currentVelocity, Normalized(currentVelocity) * target, Clamp01(kSettleRate * dt));
    } else if (Length(startVelocity) / sprintSpeed <= wanted) {
        // The faster he goes, the less he gains; a man at his destination gains nothing.
        const float slack = 1 - speedNow / sprintSpeed;
        const float gain = slack < kHalfPace ? kSlowGain : kStandingGain * std::min(slack, 1.0f);
        currentVelocity += toDestination * gain * MaxSpeed() * player->playerSpecs.Force * dt;
    }
}

void Player_Locomotion::Brake(float deceleration) {
    currentVelocity -= Normalized(currentVelocity) * deceleration;
}

void Player_Locomotion::Move(Vec3 motion) {
    if (cc) {
        cc->Move(motion);
    } else {
        Object().SetPosition(Position() + Flat(motion));
    }
}

void Player_Locomotion::AnimateLegs(Vec3 displacement) {
    const float dt = Time::Delta();
    if (!animator || dt <= 0) return;
    const Vec3 local = Object().ToLocalDirection(displacement / dt);

    float sideways = kLegsPerMetre * local.x;
    if (!_strafe) {
        // Running, the sideways value only tells which way he is turning.
        const Vec3 stick = player->directionInputPlayer;
        const Vec3 run = Normalized(currentVelocity);
        const float turn = std::min(AngleBetween(stick, run), 1.0f);
        sideways = Cross(stick, run).y >= 0 ? turn : -turn;
    }
    animator->SetFloat(Player_Script::HASH_MOVE_X, sideways, kLegsDamping, dt);
    animator->SetFloat(Player_Script::HASH_MOVE_Z, kLegsPerMetre * local.z, kLegsDamping, dt);
}

void Player_Locomotion::Idle(Vec3 posToLook, bool NoRotate) {
    if (!player) return;
    const Vec3 standing = Position();
    currentVelocity = kZero;
    GoTo(standing, 0, false, kZero);

    const float dt = Time::Delta();
    if (animator) {
        animator->SetFloat(Player_Script::HASH_MOVE_X, 0, kStandDamping, dt);
        animator->SetFloat(Player_Script::HASH_MOVE_Z, 0, kStandDamping, dt);
    }
    if (NoRotate) return;
    const Vec3 now = Position();
    const Vec3 look{posToLook.x - now.x, standing.y - now.y, posToLook.z - now.z};
    ShowTurn(look);
    if (IsZero(look)) return;
    const Quat wanted = LookRotation(Normalized(look));
    Object().SetRotation(RotateTowards(Object().Rotation(), wanted, kStandingTurnRate * dt));
}

void Player_Locomotion::RotateToDirection(Vec3 newDirection, float agility) {
    const Vec3 facing = Flat(newDirection);
    if (IsZero(facing)) return;
    const Quat wanted = LookRotation(Normalized(facing));
    Object().SetRotation(
        RotateTowards(Object().Rotation(), wanted, agility * kAgilityTurnRate * Time::Delta()));
}

Vec3 Player_Locomotion::MoveWithDot(Vec3 desiredDirection, Vec3 facingDirection, float speed) {
    return facingDirection * std::max(0.0f, Dot(desiredDirection, facingDirection)) * speed;
}

void Player_Locomotion::Describe(Fields& fields) {
    fields("currentVelocity", currentVelocity)("lastCurrentVelocity", lastCurrentVelocity);
    fields("strafe", _strafe)("stopDuringTime", stopDuringTime);
}

}  // namespace game
