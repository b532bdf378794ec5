/*
 * Walks the referee after play, keeps him off the ball at fouls and plays the showing of a card.
 * While he is not paused, the match state picks each frame between following the ball by the
 * tactic table, standing off it and idling. The walking paths meet in MoveStrafe, which sets his
 * position and rotation directly and eases the two animator parameters of the walk. They share
 * currentVelocity with the collision handler, which pushes him only while it is above zero. The
 * ball arrives through an event, so code that needs it tests `sphere` first.
 */
#include "match/referee.h"

#include <cmath>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/globals.h"
#include "foundations/helper.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

constexpr float kArrived = 0.25f;                          // metres from where he walks to
constexpr float kWalkShare = 0.5f;                         // of a player's top speed
// Six radians, about 344 degrees a second, so a half turn takes a little over half a second.
constexpr float kTurnDegreesPerSecond = 6.0f * kRadToDeg;  // while walking or resting
constexpr float kIdleTurnDegreesPerSecond = 135.0f;
constexpr float kIdleDampSeconds = 0.25f;
constexpr float kTurnAroundBehind = 2.0f;  // metres behind him before he turns round
constexpr float kTurnAroundEvery = 2.0f;   // seconds
constexpr float kParameterSlack = 0.05f;   // the walk blend is left alone this near its aim
constexpr float kParameterRate = 2.0f;     // per second
constexpr float kWalkBlend = 0.5f;         // "MoveX" and "MoveZ" at a full walk
constexpr float kDistanceAtFouls = 10.0f;  // from the ball, as the laws want
constexpr float kLookAtBallBeyond = 3.0f;
constexpr float kOffenderPace = 2.0f;  // he hurries to a booking
constexpr float kHeadEnlargement = 1.25f;
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kYellow{1, 235 / 255.0f, 4 / 255.0f, 1};

bool IsInFoulState(const InGameState_Script& match) {
    return match.IsState("Foul") || match.IsState("FreeKick") || match.IsState("Penalty");
}

}  // namespace

std::optional<Vec3> RefereeSettings::TargetFor(Vec3 ball) const {
    const Vec3 ground{ball.x, 0, ball.z};  // a lofted ball counts where it is over the pitch
    Vec3 sum{};
    double weights = 0;
    for (const RefereePositions& tile : refereePositions) {
        const double distance = Distance(tile.centerTile, ground);
        // Tiles a full tile size or more away drop out here, so no weight below can be negative.
        if (distance >= Globals::SIZE_TACTICS_TILE) continue;
        // Rounded to the nearest whole number, halves to even.
        const double weight = std::nearbyint(Globals::SIZE_TACTICS_TILE - distance);
        // The result is a weighted mean: with weights 6 and 2, the target lies a quarter of the
        // way from the first tile's position to the second's.
        sum += static_cast<float>(weight) * tile.Position;
        weights += weight;
    }
    // A tile inside the limit can still weigh nothing, since one only 0.4 short of it rounds to 0.
    // When no tile counts, returning here avoids dividing by zero.
    if (weights <= 0) return std::nullopt;
    const Vec3 target = sum / static_cast<float>(weights);
    return Vec3{target.x * Globals::TACTIC_SCALE_X, target.y, target.z * Globals::TACTIC_SCALE_Z};
}

void Referee_Script::OnCreate() {
    CharacterBase::OnCreate();
    inGame = FindComponent<InGameState_Script>();
    rb = Object().Get<RigidBody>();
}

void Referee_Script::OnEnable() {
    EventManagerInGame::OnLoadedBall.Subscribe(this, &Referee_Script::OnBallLoaded);
}

void Referee_Script::OnDisable() {
    EventManagerInGame::OnLoadedBall.Unsubscribe(this, &Referee_Script::OnBallLoaded);
}

void Referee_Script::OnBallLoaded(Sphere* ball) { sphere = ball; }

void Referee_Script::OnStart() {
    CharacterBase::OnStart();
    if (card) card->SetActive(false);
    fsm = Object().Get<StateMachine>();
    RightHandBone = Helper::SearchHierarchyForBone(Object(), "RightHand");
    headTransform = Helper::SearchHierarchyForBone(Object(), "Neck1");
    if (headTransform) headTransform->SetLocalScale(Globals::HEAD_SCALE * kHeadEnlargement);
    capsuleCollider = Object().GetInChildren<CapsuleCollider>();
    // Read once at the start; OnCollisionEnter measures against it, and without a collider it
    // keeps its 0.
    if (capsuleCollider) radiusCapsule = capsuleCollider->Radius();
    if (animator) animator->ListenForIk(*this, &Referee_Script::OnAnimatorIK);
    // Nobody referees free training.
    if (Communicator::match.typeSubCompetition == TypeSubCompetition::FREEGAME) {
        Object().SetActive(false);
    }
}

void Referee_Script::OnUpdate() {
    if (isPaused || !inGame) return;
    // Reposo takes time off this value without a floor, so it is brought back into 0 to 1 before
    // use.
    currentVelocity = Clamp01(currentVelocity);
    if (inGame->IsState("Playing")) {
        FollowPlay();
    } else if (IsInFoulState(*inGame)) {
        StandOffTheBall();
    } else if (sphere) {
        // In the remaining states he stands still and faces the ball, which also sets
        // currentVelocity to 0.
        Idle(sphere->Position());
    }
}

void Referee_Script::FollowPlay() {
    if (!sphere) return;
    currentVelocity = 1;
    const std::optional<Vec3> target = tacticsSettings.TargetFor(sphere->Position());
    if (!target) {
        Idle(sphere->Position());
        return;
    }
    // His own height replaces the table's, so that only the distance over the ground is left to
    // walk.
    MoveStrafe(WithY(*target, Position().y), sphere->Position(), false, 1);
}

void Referee_Script::StandOffTheBall() {
    if (!sphere) return;
    const Vec3 ball = sphere->Position();
    const Vec3 away = Flat(Position() - ball);
    // He keeps the side of the ball he is on. From 4 m away he walks 6 m outwards, from 15 m he
    // comes 5 m closer. Right on the ball there is no direction to normalise; the target is then
    // the ball itself, so he counts as arrived.
    const Vec3 direction = IsZero(away) ? kZero : Normalized(away);
    MoveStrafe(ball + kDistanceAtFouls * direction, ball, false, 1);
}

bool Referee_Script::MoveStrafe(Vec3 destination, Vec3 lookTarget, bool judgeOnLookTarget,
                                float speedFactor) {
    const float dt = Time::Delta();
    const Vec3 judged = WithY(judgeOnLookTarget ? lookTarget : destination, Position().y);
    // In his own frame, x is to his side and z is ahead of him. The same vector therefore gives
    // the distance left, the mix of the walk animation and whether the target is behind him. It is
    // taken before he moves and turns this frame.
    const Vec3 local = Object().ToLocalPoint(judged);
    const float distance = Length(local);
    const Vec3 unit = distance < kTinyLength ? kZero : local / distance;
    if (distance < kArrived) {
        Idle(lookTarget);
        return false;
    }

    currentVelocity = 1;
    const Vec3 way = Flat(Normalized(destination - Position()));
    // With a speedFactor of 1 this is half a player's top speed; with kOffenderPace, 2, it comes
    // to the whole of it.
    const float step = dt * currentVelocity * Globals::MAX_SPEED_PLAYER * kWalkShare * speedFactor;
    Object().SetPosition(Position() + way * step);
    TurnTowards(WithY(lookTarget, Position().y), kTurnDegreesPerSecond);

    // The wait between two turns runs only in frames in which he walks, not while he idles.
    timeToTurnAgain -= dt;
    // A turn that has just been triggered takes the place of the walk blend for this frame; he has
    // already been moved.
    if (StartTurnAround(local)) return true;
    EaseWalk(unit * (currentVelocity * kWalkBlend));
    return true;
}

// A target well behind him is reached by turning round, not by walking backwards.
bool Referee_Script::StartTurnAround(Vec3 localTarget) {
    // Neither turning state may be running, otherwise a second trigger would be set during the
    // first turn.
    if (!animator || animator->IsInState("cambio_sentido_left")) return false;
    if (localTarget.z >= -kTurnAroundBehind || animator->IsInState("cambio_sentido_right") ||
        timeToTurnAgain >= 0) {
        return false;
    }
    timeToTurnAgain = kTurnAroundEvery;
    // For a local target of (-1, 0, -3), z is beyond the 2 m behind him and x is negative, so he
    // turns round to the left.
    if (localTarget.x >= 0) {
        animator->SetTrigger("turn_around_right");
    } else {
        animator->SetTrigger("turn_around_left");
    }
    return true;
}

void Referee_Script::EaseWalk(Vec3 wanted) {
    EaseParameter(HASH_MOVE_X, wanted.x);
    EaseParameter(HASH_MOVE_Z, wanted.z);
}

void Referee_Script::EaseParameter(int parameter, float wanted) {
    if (!animator) return;
    const float current = animator->GetFloat(parameter);
    // From 0 towards 0.5 the value climbs at 2 per second and is left alone from about 0.45, after
    // some 0.23 seconds.
    if (std::abs(current - wanted) <= kParameterSlack) return;
    animator->SetFloat(parameter, MoveTowards(current, wanted, kParameterRate * Time::Delta()));
}

void Referee_Script::MoveStrafeToPlayer(const Player_Script& player) {
    MoveStrafe(player.Position(), player.Position(), false, kOffenderPace);
}

void Referee_Script::Idle(Vec3 lookTarget, bool forceStopAnim, bool NoRotate) {
    if (animator) {
        // Forcing drops the walk blend to 0 in one call. The damped form only moves part of the
        // way, so Idle has to be called frame after frame to bring him to rest.
        if (forceStopAnim) {
            animator->SetFloat(HASH_MOVE_X, 0);
            animator->SetFloat(HASH_MOVE_Z, 0);
        } else {
            animator->SetFloat(HASH_MOVE_X, 0, kIdleDampSeconds, Time::Delta());
            animator->SetFloat(HASH_MOVE_Z, 0, kIdleDampSeconds, Time::Delta());
        }
    }
    if (!NoRotate) TurnTowards(lookTarget, kIdleTurnDegreesPerSecond);
    currentVelocity = 0;
}

void Referee_Script::Reposo() {
    // Runs down by 1 per second, so a full walk takes a second to fade; until then a collision
    // with a player can still push him.
    currentVelocity -= Time::Delta();
    EaseWalk(kZero);
    if (sphere) {
        TurnTowards(Sphere::sphere_flat, kTurnDegreesPerSecond);
    }
}

void Referee_Script::TurnTowards(Vec3 point, float degreesPerSecond) {
    const Vec3 facing = Flat(point - Position());
    // With the point straight above, below or on him there is no heading to turn to, and
    // normalising a zero vector must be avoided.
    if (IsZero(facing)) return;
    const Quat wanted = LookRotation(Normalized(facing));
    Object().SetRotation(
        RotateTowards(Object().Rotation(), wanted, degreesPerSecond * Time::Delta()));
}

void Referee_Script::OnAnimatorIK() {
    if (!sphere || !inGame || !inGame->IsState("Playing")) return;
    // Further than 3 m away the ball draws his gaze; closer in, the weights go to 0 and the
    // animation alone holds his head.
    if (Distance(sphere->Position(), Position()) > kLookAtBallBeyond) {
        animator->ik.SetLookAtWeight(1, 1, 1);
        animator->ik.SetLookAtPosition(sphere->Position());
    } else {
        animator->ik.SetLookAtWeight(0, 0, 0);
    }
}

void Referee_Script::ShowCard(bool isRed) {
    if (card) {
        // The card is hidden from OnStart on, so the search has to include inactive objects. This
        // only colours the card and does not activate it.
        if (Renderer* look = card->GetInChildren<Renderer>(true); look && look->material) {
            look->material->SetMainColor(isRed ? kRed : kYellow);
        }
    }
    if (!animator) return;
    // The walk parameters are cleared at once, so no walking is left in the blend when the card
    // animation starts.
    animator->SetFloat(HASH_MOVE_X, 0);
    animator->SetFloat(HASH_MOVE_Z, 0);
    animator->Play(HASH_SHOW_CARD);
}

void Referee_Script::HideCard() {
    if (animator) animator->SetTrigger("Hide_Card");
    if (card) card->SetActive(false);
    if (isCameraActive) ActiveCamera(false);
}

void Referee_Script::ActiveCamera(bool active) {
    if (_camera) _camera->Object().SetActive(active);
    if (_cameraUI) _cameraUI->Object().SetActive(active);
    isCameraActive = active;
}

void Referee_Script::UpdateTacticsPositions(const Team& /*team*/) {
    const int column = Team::xTileSelected + Team::tilesX / 2;
    const int row = Team::zTileSelected + Team::tilesZ / 2;
    LogInfo("offsetX {}, {}", column, row);
    // The selection counts from the middle of the grid, so half the grid is added first. On a grid
    // 7 wide and 5 deep, selection 0, 0 becomes column 3, row 2 and index 2 * 7 + 3 = 17. A
    // negative index turns into a huge number in the cast and fails the bounds check.
    const size_t tile = static_cast<size_t>(row * Team::tilesX + column);
    if (tile < tacticsSettings.refereePositions.size()) {
        tacticsSettings.refereePositions[tile].Position = Position();
    }
}

void Referee_Script::OnCollisionEnter(const Collision& collision) {
    static const int kPlayerLayer = LayerIndex("Player");
    if (collision.other.Object().Layer() != kPlayerLayer || currentVelocity <= 0) return;
    const Vec3 middle = Position() + (capsuleCollider ? capsuleCollider->Center() : kZero);
    // How far the contact point lies inside his capsule, seen from above: with a radius of 0.5 and
    // a contact 0.3 from the middle, he is moved 0.2 along the flattened normal.
    const float penetration = radiusCapsule - FlatDistance(middle, collision.point);
    Object().SetPosition(Position() + Flat(collision.normal) * penetration);
}

// A second pause must not take the stopped speed for the one to come back to.
void Referee_Script::OnPause() {
    if (isPaused) return;
    isPaused = true;
    if (!animator) return;
    pausedSpeedAnimator = animator->speed;
    animator->speed = 0;
}

void Referee_Script::OnResume() {
    // Without a pause before it, a resume would overwrite the animator's current speed with an old
    // stored one.
    if (!isPaused) return;
    isPaused = false;
    if (animator) animator->speed = pausedSpeedAnimator;
}

}  // namespace game
