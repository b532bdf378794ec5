/*
 * Moves the match rigs frame by frame. A rig's OnUpdate reads the shared match flags and the ball,
 * picks a target, and the following rigs pass a point near it to GlideTo, which eases them there.
 * CameraLimits is a separate, later step that corrects the position the glide has left. The rigs
 * that override OnUpdate for a match do nothing while a replay holds them, whereas the debug rig
 * answers to keys and mouse alone.
 */
#include "presentation/camera_rigs.h"

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "foundations/communicator.h"
#include "match/in_game_state.h"
#include "match/referee.h"
#include "players/player.h"
#include "players/player_locomotion.h"
#include "presentation/replay_manager.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

using Match = InGameState_Script;

constexpr float kSmoothTime = 0.5f;
constexpr float kZoomSmoothTime = 0.6f;

constexpr float kAttackLead = 7;
constexpr float kSlowestBallToLead = 2;
constexpr float kLongestSpeedLead = 10;

constexpr float kRestartLead = 5;
constexpr float kPanDegreesPerFrame = 0.2f;

constexpr float kFlyingSpeed = 10;

bool IsAtKickOffOrEndLine() {
    return Match::isInKickOff || Match::isInCornerStates || Match::isInSaquePuertaStates;
}

bool IsAtRestart() {
    return IsAtKickOffOrEndLine() || Match::isInSaqueBandaStates || Match::isInFault;
}

// Gives a zero vector when the player, his team or its direction is missing, so callers can add
// the result without checking; a ball with no owner simply yields no lead.
Vec3 WayOfAttack(const Player_Script* player) {
    const bool known = player && player->MyTeam && player->MyTeam->dirAttack;
    return known ? player->MyTeam->dirAttack->Forward() : kZero;
}

}  // namespace

void TRWCamera::OnCreate() {
    _camera = Object().Get<Camera>();
    audioSource = Object().Get<AudioSource>();
    audioSource2 = Object().GetInChildren<AudioSource>();
}

void TRWCamera::OnEnable() {
    if (audioSource) audioSource->SetEnabled(true);
    if (audioSource2) audioSource2->SetEnabled(true);
}

void TRWCamera::OnDisable() {
    if (audioSource) audioSource->SetEnabled(false);
}

void TRWCamera::OnBallCreated(Sphere* ball) {
    sphere = ball;
    target = ball->Position();
}

bool TRWCamera::IsHeldByReplay() const {
    return inGame && (inGame->IsState("End Replay") || ReplayManager::Instance().IsPlayingBack());
}

bool TRWCamera::IsMatchPlaying() const { return inGame && inGame->IsState("Playing"); }

// SmoothDamp both reads and updates currentVelocity, so that field has to survive from one frame
// to the next. Resetting it would make the rig lose its momentum and start each step from rest.
void FollowCamera::GlideTo(Vec3 point, float smoothTime) {
    Object().SetPosition(SmoothDamp(Position(), point, currentVelocity, smoothTime, Time::Delta()));
}

// Overwrites target, but goes through the same currentVelocity as the play does, so the view
// swings over to the referee without a jump.
void FollowCamera::FollowReferee() {
    target = inGame->referee->Position();
    GlideTo(target + targetOffsetPos, kSmoothTime);
}

// Only x and z are clamped; the height is set to altura_zoom outright, whatever the glide did to
// it. With x limits of -30 and 30, a rig at 34 is put back to 30.
void FollowCamera::StayInsideLimits() {
    Object().SetPosition({Clamp(Position().x, limitsXnegative, limitsXpositive), altura_zoom,
                          Clamp(Position().z, limitsZnegative, limitsZposition)});
}

void CameraNormal::OnUpdate() {
    if (IsHeldByReplay()) return;

    // The tutorial has no inGame, which makes IsMatchPlaying false there, so it needs its own
    // condition for the rig to follow.
    if (IsMatchPlaying() || IsAtRestart() || Communicator::tutorial.isTutorial) {
        if (sphere) {
            const Player_Script* owner = sphere->Owner();
            target = (owner ? Flat(owner->Position()) : Sphere::sphere_flat) + targetOffsetPos;
        }
        // With a ball the offset counts twice; the scenes' figures allow for that.
        GlideTo(target + targetOffsetPos + kForward * AttackLead() + SpeedLead(), kSmoothTime);
    }
    if (inGame && Match::isInAmonestacion) FollowReferee();
}

// Only the z part of the direction counts: 1 gives a lead of 7, -1 gives -7.
float CameraNormal::AttackLead() const {
    if (!sphere || Match::isInKickOff) return 0;
    return WayOfAttack(sphere->Owner()).z * kAttackLead;
}

Vec3 CameraNormal::SpeedLead() const {
    if (!sphere) return kZero;
    // A ball glued to the foot has no speed of its own.
    const Player_Script* carrier = Match::gluedBall ? sphere->Owner() : nullptr;
    const Vec3 velocity = carrier ? carrier->locomotion->currentVelocity : sphere->rb->velocity;
    const float speed = Length(velocity);
    // A speed of 2 gives no lead, 6 gives 6 and 25 is cut to 10. The step at the threshold is
    // softened by GlideTo.
    if (speed <= kSlowestBallToLead) return kZero;
    return Normalized(Flat(velocity)) * std::min(speed, kLongestSpeedLead);
}

void CameraNormal::CameraLimits() {
    if (inGame && (IsMatchPlaying() || IsAtRestart() || Match::isInGoal)) StayInsideLimits();
}

void CameraZoom::OnUpdate() {
    if (!sphere || IsHeldByReplay()) return;

    if (IsMatchPlaying() || IsAtKickOffOrEndLine()) {
        target = sphere->Position();
        GlideTo(target + targetOffsetPos, kZoomSmoothTime);
    }
    // A booking goes before a fault, so the two never pull the rig in different directions in one
    // frame.
    if (Match::isInAmonestacion) {
        FollowReferee();
    } else if (Match::isInFault && sphere->LastOwner()) {
        GlideTo(sphere->Position() + targetOffsetPos, kSmoothTime);
    }
}

void CameraZoom::CameraLimits() {
    if (IsMatchPlaying() || IsAtRestart()) StayInsideLimits();
}

void CameraTV::OnUpdate() {
    if (!sphere || IsHeldByReplay()) return;
    target = Sphere::sphere_flat + WayOfAttack(Match::candidateTosaque) * kRestartLead;
    const Quat facing = LookRotation(target - Position());
    // The rig turns at most 0.2 degrees per update, so a turn of 30 degrees takes 150 frames.
    Object().SetRotation(RotateTowards(Object().Rotation(), facing, kPanDegreesPerFrame));
}

void NOVUCameraDebug::OnUpdate() {
    const auto axis = [](Key positive, Key negative) {
        return Input::KeyState(positive).value - Input::KeyState(negative).value;
    };
    SceneObject& rig = Object();
    const Vec3 flight{axis(Key::D, Key::A), axis(Key::E, Key::Q), axis(Key::W, Key::S)};
    // Unscaled time keeps the flight speed the same when the game is slowed or stopped.
    rig.SetPosition(Position() + rig.Rotation() * flight * kFlyingSpeed * Time::UnscaledDelta());

    if (!Input::MouseState(MouseButton::Right).IsPressed()) {
        oldPosMouse = {};
        return;
    }
    // A zero oldPosMouse means that no drag is under way. The first frame of a press therefore
    // turns nothing, instead of jumping by the whole mouse position; moving from x 400 to 410 in
    // the next frame turns the rig by 10 degrees.
    const Vec2 drag = IsZero(oldPosMouse) ? Vec2{} : Input::MousePosition() - oldPosMouse;
    rig.SetRotation(AngleAxis(drag.x, kUp) * rig.Rotation());
    rig.Rotate(AngleAxis(-drag.y, kRight));
    oldPosMouse = Input::MousePosition();
}

}  // namespace game
