// The ball at his feet, his shots and headers, and the events by which his clips strike the ball.
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object_pool.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/globals.h"
#include "foundations/my_random.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "players/player_locomotion.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

using Match = InGameState_Script;

// A touch reaches this far, and goes at least this fast, at most this fast, ahead and a little up.
constexpr float kTouchReach = 0.75f;
constexpr float kSlowestTouch = 1;
constexpr float kFastestTouch = 30;
constexpr float kTouchSpeedFactor = 1.5f;
constexpr float kTouchLift = 0.15f;
constexpr float kLeastTurnFactor = 0.5f;  // a touch behind him goes at half speed
constexpr float kTouchSoundPeriod = 0.25f;
constexpr float kNoDirectionSquared = 1e-10f;

// In the glued mode the ball rides just ahead of his feet, and rolls as he runs.
constexpr float kGluedHeight = 0.3f;
constexpr float kGluedAhead = 0.8f;
constexpr float kGluedCatchUp = 25;
constexpr float kGluedRollPerMetre = 180;
constexpr float kGluedStandingSpeed = 0.1f;

constexpr float kKickReach = 1.0f;
constexpr float kTackleReach = 2.0f;
constexpr float kShotSpin = 100000;
constexpr float kUnselectableAfterPass = 1.0f;

// A shot rises with the hold: 60 degrees for each second of it.
constexpr float kShotLiftPerSecond = 60;
constexpr float kShotPowerPerSecond = 2;
constexpr float kWeakestShot = 0.75f;
constexpr float kShortestShotDirection = 0.1f;

// The header reaches 100 units of the head-top bone, which a figure's rig scales to a metre.
constexpr float kHeadReachUnits = 100;
constexpr float kHeaderLift = 0.5f;
constexpr float kHardHeader = 20;
constexpr float kHeader = 15;

constexpr float kFootHeight = 0.5f;

// A pass's mark lies flat on the turf; a shot's stands as it is.
constexpr float kPassMarkTilt = -90;

constexpr std::array kDribblingStates{"Controlling", "Dribbling", "Forced_To_Control_Foots",
                                      "Waiting_For_Pass"};

}  // namespace

float Player_Script::DistanceToBall() const { return Distance(sphere->Position(), Position()); }

void Player_Script::FootControl() {
    timeToControlBallAgain -= Time::Delta();
    timeToSoundControlBall += Time::Delta();
    if (!OwnsBall()) return;
    const bool isDribbling = std::ranges::any_of(
        kDribblingStates, [this](std::string_view state) { return IsState(state); });

    if (Match::gluedBall) {
        if (inGame) inGame->SetLastTouched(this);
        if (isDribbling) CarryGluedBall();
        return;
    }
    if (timeToControlBallAgain > 0) return;
    if (inGame) inGame->SetLastTouched(this);
    if (!isDribbling) return;
    if (MyTeam && !MyTeam->isHuman) directionInputPlayer = Forward();
    ControlBall();
}

void Player_Script::CarryGluedBall() {
    const float speed = locomotion ? Length(locomotion->currentVelocity) : 0;
    if (speed < kGluedStandingSpeed) return;
    SceneObject& ball = sphere->Object();
    const Vec3 target = Position() + kGluedHeight * kUp + kGluedAhead * Forward();
    ball.SetPosition(Lerp(ball.Position(), target, kGluedCatchUp * Time::Delta()));
    ball.SetRotation(AngleAxis(speed * kGluedRollPerMetre * Time::Delta(), Object().Right()) *
                     ball.Rotation());
}

void Player_Script::ControlBall() {
    // A kick being wound up must not push the ball away.
    const Team* side = MyTeam;
    if (side && (side->timePassButtonPressed > 0 || side->timeShootButtonPressed > 0 ||
                 side->timeAirPassButtonPressed > 0)) {
        return;
    }
    if (DistanceToBall() >= kTouchReach) return;

    Vec3 direction = Forward();
    if (LengthSquared(directionInputPlayer) >= kNoDirectionSquared) {
        if (side && side->isHuman) {
            direction = Normalized(directionInputPlayer);
        } else {
            // The computer dribbles toward his checkpoint. Standing on it, he pushes the ball on
            // ahead rather than up in the air.
            directionInputPlayer = Normalized(checkPoint - Position());
            if (!IsZero(directionInputPlayer)) direction = directionInputPlayer;
        }
    }

    const float runningSpeed = locomotion ? Length(locomotion->currentVelocity) * stamina : 0;
    const float speed = kTouchSpeedFactor * Clamp(runningSpeed, kSlowestTouch, kFastestTouch);
    const float turn = Clamp(1 - Angle(direction, Forward()) / 180, kLeastTurnFactor, 1);
    sphere->rb->velocity = Normalized(direction + kTouchLift * kUp) * speed * turn;
    timeToControlBallAgain = Globals::PERIOD_TO_CONTROL_BALL;

    timeToSoundControlBall += Time::Delta();
    if (timeToSoundControlBall > kTouchSoundPeriod) {
        timeToSoundControlBall = 0;
        PlaySound(control_sound);
    }
}

void Player_Script::CalculateShoot(float pulsatingTimeShoot) {
    const Vec3 aim =
        Length(directionInputPlayer) < kShortestShotDirection ? Forward() : directionInputPlayer;
    const Vec3 rising = Normalized(
        Helper::ModifyDirection(aim, Object().Right(), -kShotLiftPerSecond * pulsatingTimeShoot));
    const float speed = Clamp(kShotPowerPerSecond * pulsatingTimeShoot, kWeakestShot, 1) *
                        Globals::MAX_SPEED_BALL * Clamp(playerSpecs.Shoot, kWeakestShot, 1);
    _calculatedVelocityShoot = rising * speed;
}

bool Player_Script::FakePosRot(float distance, float speed) {
    if (!sphere || !locomotion) return false;
    const Vec3 ball = WithY(Sphere::sphere_flat, Position().y);
    if (Distance(Position(), ball) <= distance) return false;
    locomotion->GoTo(ball, speed);
    return true;
}

bool Player_Script::IsBallFlat() const {
    return sphere && Object().ToLocalPoint(sphere->Position()).y < kFootHeight;
}

bool Player_Script::IsBallAtHead() const {
    return sphere && HeadTopEndBone &&
           Length(HeadTopEndBone->ToLocalPoint(sphere->Position())) < kHeadReachUnits;
}

void Player_Script::TryHeader() {
    if (bHittedBallWithHead || !IsBallAtHead()) return;

    PlaySound(head_sound);
    bHittedBallWithHead = true;
    Vec3 velocity;
    if (MyTeam && MyTeam->isHuman) {
        const float power = MyTeam->RequiredShoot() ? kHardHeader : kHeader;
        velocity = (directionInputPlayer + kHeaderLift * kUp) * power;
    } else {
        // Up in the air he looks down at the goal, which leaves less of the ball's speed across.
        const Vec3 toGoal = MyTeam && MyTeam->goalTarget
                                ? Normalized(MyTeam->goalTarget->Position() - Position())
                                : Forward();
        velocity = Vec3{toGoal.x, kHeaderLift, toGoal.z} * kHeader;
    }
    // A header that can't be worked out leaves the ball on its way.
    sphere->Launch(velocity, sphere->rb->velocity);
}

// Made last of all in a kick, so that a mark that cannot be made never spoils the kick itself.
void Player_Script::MarkTurfUnderBall(Quat rotation) {
    if (sphere->prefabBarroCollision.empty()) return;
    const std::optional<CastHit> ground = Physics::Raycast(sphere->Position(), -kUp);
    if (ground) TakeFromPool(sphere->prefabBarroCollision, ground->point, rotation);
}

void Player_Script::_eventPass(int startedPass) {
    if (!sphere) return;
    sphere->fullPredictionisCalculated = false;
    passSequence = startedPass;
    if (startedPass == 2) return;

    sphere->TimeToActivateNearPlayerAgain = Globals::PERIOD_TO_ACTIVATE_NEAR_PLAYER_AGAIN;
    if (DistanceToBall() >= kKickReach) {
        // He swung at nothing: the side finds its man again, him included.
        if (MyTeam) MyTeam->LookForInputPlayer(true);
        animator->SetFloat("PassX", 0);
        animator->SetFloat("PassZ", 0);
        SendEvent("FINISHED");
        MarkTurfUnderBall(Euler(kPassMarkTilt, 0, 0));
        return;
    }
    if (!pass_sound.empty()) PlaySound(DressingRandom().Pick(pass_sound));
    EventManagerInGame::InvokeChangeOwner(nullptr, 0);
    sphere->rb->velocity = calculatedVelocityPass;
    timeToBeSelectable = kUnselectableAfterPass;
    if (MyTeam) MyTeam->isAirPass = false;
    if (inGame) inGame->SetLastTouched(this);
    animator->SetFloat("PassX", 0);
    animator->SetFloat("PassZ", 0);
    MarkTurfUnderBall(Euler(kPassMarkTilt, 0, 0));
}

void Player_Script::_eventShoot(int index) {
    if (!sphere) return;
    sphere->fullPredictionisCalculated = false;
    shootSequence = index;
    if (index != 1) return;

    Match::isInShoot = false;
    if (DistanceToBall() >= kKickReach) {
        if (MyTeam) MyTeam->LookForInputPlayer(false);
        SendEvent("FINISHED");
        MarkTurfUnderBall(kNoRotation);
        return;
    }
    EventManagerInGame::InvokeShoot(this, _calculatedVelocityShoot);
    if (!shot_sound.empty()) PlaySound(DressingRandom().Pick(shot_sound));
    EventManagerInGame::InvokeChangeOwner(nullptr, 0);
    sphere->rb->velocity = _calculatedVelocityShoot;
    sphere->rb->AddTorque({MyRandom::Range(-kShotSpin, kShotSpin),
                           MyRandom::Range(-kShotSpin, kShotSpin),
                           MyRandom::Range(-kShotSpin, kShotSpin)});
    if (inGame) inGame->SetLastTouched(this);
    MarkTurfUnderBall(kNoRotation);
}

// The slide itself knocks the ball on; the touch only frees it.
void Player_Script::_eventTackle() {
    if (!sphere || DistanceToBall() >= kTackleReach) return;
    if (inGame) inGame->SetLastTouched(this);
    EventManagerInGame::InvokeChangeOwner(nullptr, 0);
}

void Player_Script::_eventSaqueCorner(int i) {
    if (i == 3) animator->applyRootMotion = false;
    sequence = i;
}

}  // namespace game
