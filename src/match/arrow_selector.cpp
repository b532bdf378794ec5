/*
 * Lets a human side aim a restart. Begin stores the taker and the limits and activates the object,
 * OnEnable places the arrow, and Show waits a frame before it draws the arc and lets OnUpdate act.
 * From then on each update turns the arrow with the stick and looks for a confirming request; a
 * confirmation or Dismiss starts FadeOut, which deactivates the object again. IsEnabled, NewDir
 * and the two limits are static, so they hold one aim at a time. A type of NONE marks an arrow
 * that is finished or fading.
 */
#include "match/arrow_selector.h"

#include <stdexcept>

#include "engine/render/effects.h"
#include "engine/scene/tween.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_rigs.h"
#include "team/team.h"

namespace game {
namespace {

using Kind = ArrowSelector::TypeAction;

constexpr float kInputLockAtStart = 0.75f;  // the button that chose the restart must not kick
constexpr float kInputLockWhenShown = 0.2f;
constexpr int kArcPoints = 50;
constexpr int kArcHalf = kArcPoints / 2;
constexpr float kArcReach = 5.0f;  // metres ahead of the taker
constexpr float kArcLift = 0.3f;   // above his feet
constexpr float kArcGrowSeconds = 0.15f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kFadeMargin = 0.1f;
constexpr float kTurnPerFrame = 0.05f;    // radians the aim leans toward the stick each frame
constexpr float kDeadBand = 10.0f;        // degrees within which the arrow itself stays put
constexpr float kPenaltySideways = 3.0f;  // the penalty camera looks along the kick

// How far each restart may be aimed from the taker's facing, and which requests confirm it. Those
// same requests are spent by the confirmation.
struct Aiming {
    float less, more;  // degrees
    bool byPass, byShot, byAirPass;
};
Aiming AimingFor(Kind kind) {
    switch (kind) {
        case Kind::FAULT: return {-85, 85, true, true, true};
        case Kind::PENALTY: return {-60, 60, false, true, false};
        case Kind::FREEKICK: return {-35, 35, true, true, true};
        case Kind::SAQUE_PUERTA: return {-45, 45, true, false, true};
        case Kind::SAQUE_BANDA: return {-70, 70, true, false, true};
        case Kind::CORNER: return {0, 30, true, false, true};
        case Kind::NONE: break;
    }
    return {0, 0, false, false, false};
}

Vec3 Turned(Vec3 direction, float degrees) { return AngleAxis(degrees, kUp) * direction; }

// Positive when the turn from `from` to `to` is clockwise seen from above.
float SignedTurn(Vec3 from, Vec3 to) {
    if (IsZero(from) || IsZero(to)) return 0;
    const float angle = Angle(from, to);
    // From (0, 0, 1) to (1, 0, 0) the cross product is (0, 1, 0), so the result is +90.
    return Cross(from, to).y > 0 ? angle : -angle;
}

// `from` turned toward `to` by at most `radians`, keeping its length.
Vec3 LeanToward(Vec3 from, Vec3 to, float radians) {
    if (IsZero(from) || IsZero(to)) return from;
    const float apart = Angle(from, to) * kDegToRad;
    // Taking a target within reach whole keeps the lean from overshooting. It also covers equal
    // directions, for which the axis below would be zero.
    if (apart <= radians) return Normalized(to) * Length(from);
    Vec3 axis = Cross(from, to);
    // Opposite directions give no axis of their own, so the turn is made round the vertical.
    if (IsZero(axis)) axis = kUp;
    return AngleAxis(radians * kRadToDeg, Normalized(axis)) * from;
}

}  // namespace

void ArrowSelector::Begin(Player_Script& taker, Vec3 offset, TypeAction kind) {
    type = kind;
    if (kind < TypeAction::FAULT || kind > TypeAction::CORNER) throw std::out_of_range("type");
    const Aiming aiming = AimingFor(kind);
    _limitAngleLess = aiming.less;
    _limitAngleMore = aiming.more;
    // Taker and offset have to be set before the activation below, since OnEnable reads them and
    // gives up without a taker.
    playerTargeting = &taker;
    if (inGame) inGame->SetLastTouched(&taker);
    offsetPosFromPlayer = offset;
    Object().SetActive(true);
    taker.timeToAllowInputAgain = kInputLockAtStart;
}

void ArrowSelector::OnEnable() {
    if (!playerTargeting) return;
    IsEnabled = false;
    const Player_Script& taker = *playerTargeting;
    // The height stays the arrow's own. An offset of x 1 and z 2 puts it 1 to the taker's right
    // and 2 ahead; the offset's y is not used.
    Vec3 place{taker.Position().x, Position().y, taker.Position().z};
    place +=
        offsetPosFromPlayer.z * taker.Forward() + offsetPosFromPlayer.x * taker.Object().Right();
    Object().SetPosition(place);
    Object().SetForward(taker.Forward());
    _initialForward = taker.Forward();
    StartRoutine(Show());
}

void ArrowSelector::OnDisable() { IsEnabled = false; }

Routine ArrowSelector::Show() {
    co_await NextFrame();
    if (linePrefab) {
        SceneObject& line = Instantiate(linePrefab, Position());
        lineRenderer = line.Get<LineRenderer>();
    }
    if (lineRenderer) {
        lineRenderer->widthMultiplier = 0;
        DrawArc();
        // The handle is tested at each step because FadeOut may destroy the line while it is still
        // growing.
        TweenProperty<float>(
            *this, [this] { return lineRenderer ? lineRenderer->widthMultiplier : 0.0f; },
            [this](float width) { changeSize(width); }, 1.0f, kArcGrowSeconds);
    }
    if (playerTargeting) playerTargeting->timeToAllowInputAgain = kInputLockWhenShown;
    IsEnabled = true;
}

// The arc of the directions allowed, drawn round the taker.
void ArrowSelector::DrawArc() {
    if (!lineRenderer || !playerTargeting) return;
    const Vec3 centre = playerTargeting->Position() + kUp * kArcLift;
    const Vec3 facing = playerTargeting->Forward();
    lineRenderer->points.assign(kArcPoints, centre);
    for (int i = 0; i < kArcHalf; ++i) {
        // One half of the points runs from the left limit to the facing, the other from the facing
        // to the right limit. With limits of -35 and 35, i from 0 to 24 gives -35 to -1.4 and 0 to
        // 33.6.
        const float less = _limitAngleLess + i * std::abs(_limitAngleLess) / kArcHalf;
        const float more = i * std::abs(_limitAngleMore) / kArcHalf;
        lineRenderer->points[i] = centre + kArcReach * Turned(facing, less);
        lineRenderer->points[kArcHalf + i] = centre + kArcReach * Turned(facing, more);
    }
}

void ArrowSelector::changeSize(float width) {
    if (lineRenderer) lineRenderer->widthMultiplier = width;
}

void ArrowSelector::OnUpdate() {
    if (!IsEnabled || !playerTargeting) return;
    FollowStick();
    if (TakeConfirmation()) StartRoutine(FadeOut());
}

void ArrowSelector::FollowStick() {
    const Vec3 wanted = Flat(GetInputRelativeToCamera(1) - Position());
    const Vec3 forward = Object().Forward();
    NewDir = IsZero(wanted) ? forward : LeanToward(forward, wanted, kTurnPerFrame);
    // 0.05 radians is about 2.9 degrees. With the stick 40 degrees away, 37.1 remain after the
    // lean and the arrow turns; with it 12 away, 9.1 remain and only NewDir moves.
    if (!IsZero(NewDir) && !IsZero(wanted) && Angle(NewDir, wanted) > kDeadBand) {
        Object().SetForward(NewDir);
    }
    // The arrow stops at the edge of the arc; the aim it reports is left as it was.
    signedAngle = SignedTurn(_initialForward, Object().Forward());
    // With a limit of 35, an arrow leaned from 34 to 36.9 is set back to 35.
    if (signedAngle > _limitAngleMore) {
        Object().SetForward(Turned(_initialForward, _limitAngleMore));
    } else if (signedAngle < _limitAngleLess) {
        Object().SetForward(Turned(_initialForward, _limitAngleLess));
    }
}

bool ArrowSelector::TakeConfirmation() {
    Team* side = playerTargeting->MyTeam.Get();
    if (!side || type == TypeAction::NONE) return false;
    const Aiming aiming = AimingFor(type);
    const bool confirmed = (aiming.byPass && side->RequiredPass()) ||
                           (aiming.byShot && side->RequiredShoot()) ||
                           (aiming.byAirPass && side->RequiredAirPass());
    if (!confirmed) return false;
    // Clears each request that this kind accepts, not just the one that confirmed, so none is left
    // to act later.
    if (aiming.byPass) side->SetRequiredPass(false);
    if (aiming.byAirPass) side->SetRequiredAirPass(false);
    if (aiming.byShot) side->SetRequiredShoot(false);
    EvenArrowSelectorPressedtPressed.Raise(Position());
    return true;
}

Vec3 ArrowSelector::GetInputRelativeToCamera(float distancePerSecond) const {
    const CameraManager& cameras = CameraManager::Instance();
    const TRWCamera* rig = cameras.currentCamera.Get();
    if (!rig || !playerTargeting || !playerTargeting->MyTeam) return Position();
    const SceneObject& view = rig->Object();
    const float dt = Time::Delta();
    Vec3 right = view.Right() * dt, forward = view.Forward() * dt;
    const Vec3 up = view.Up() * dt;
    const float stickX = playerTargeting->MyTeam->fHorizontal;
    const float stickY = playerTargeting->MyTeam->fVertical;
    switch (cameras.styleCamera) {
        case STYLE::NORMAL:
        case STYLE::ZOOM:
            right *= stickX;
            forward *= stickY;
            break;
        case STYLE::TV:
            forward = up * stickY;
            right *= stickX;
            break;
        case STYLE::PENALTY:
            forward *= stickY;
            // Sideways input counts a third: full stick on both axes aims about 18 degrees off a
            // level view, not 45.
            right *= stickX / kPenaltySideways;
            break;
        default: break;
    }
    right = Flat(right) * distancePerSecond;
    forward = Flat(forward) * distancePerSecond;
    return Position() + right + forward;
}

void ArrowSelector::Dismiss() {
    // The type is already NONE during a fade, so a second call starts no second one.
    if (Object().IsActive() && type != TypeAction::NONE) StartRoutine(FadeOut());
}

Routine ArrowSelector::FadeOut() {
    type = TypeAction::NONE;
    IsEnabled = false;
    if (lineRenderer) {
        Destroy(&lineRenderer->Object());
        lineRenderer = nullptr;
    }
    TweenScale(Object(), kZero, kFadeSeconds);
    // Waits 0.4 seconds, longer than the tween, so that the shrinking is over before the scale is
    // put back for the next showing.
    co_await Seconds(kFadeSeconds + kFadeMargin);
    Object().SetLocalScale(kOne);
    Object().SetActive(false);
}

}  // namespace game
