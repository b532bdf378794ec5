/*
 * Makes the goal answer the ball. While a net is simulated, its ball's collider grows with speed
 * on each physics step, and gets its own size back when the simulation is switched off. The net
 * knows its ball only from the loaded-ball event, so it does nothing to it before then. A separate
 * component copies the moved cloth points into the mesh, and two more turn collisions with the
 * ball into sound, shaking and vibration.
 */
#include "presentation/goal_net.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/cloth.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/tween.h"
#include "foundations/event_manager_in_game.h"
#include "team/sphere.h"

namespace game {
namespace {

constexpr float kBallRadius = 0.19f;
constexpr float kLargestNetReach = 2.0f;
// The faster the ball, the farther ahead the net feels it, so that a hard shot cannot pass
// through the cloth within one step.
constexpr float kReachPerSpeed = 0.1f * kBallRadius;
constexpr float kLoudestNetSpeed = 30;  // m/s
constexpr float kHardestSoftTouch = 5;  // m/s: slower touches of the frame make no sound
constexpr float kShakeSeconds = 1;
constexpr int kShakesPerSecond = 10;
constexpr float kIdleNetScale = 0.85f;  // a resting net is shown a little under its modelled size

bool IsBall(const Collider& collider) { return collider.Object().tag == "Ball"; }

}  // namespace

void NetCloth::OnCreate() {
    cloth = Object().Get<Cloth>();
    skinnedMesh = Object().Get<MeshRenderer>();
}

void NetCloth::OnEnable() {
    if (idleNetCloth && skinnedMesh) {
        // The smaller scale goes with the idle mesh; a net without one keeps its own scale.
        skinnedMesh->Object().SetLocalScale(kOne * kIdleNetScale);
        skinnedMesh->mesh = idleNetCloth;
    }
    EventManagerInGame::OnLoadedBall.Subscribe(this, &NetCloth::OnLoadedBall);
}

void NetCloth::OnDisable() { EventManagerInGame::OnLoadedBall.Unsubscribe(this); }

void NetCloth::OnLoadedBall(Sphere* ball) {
    sphere = ball;
    // The cloth gets the ball's own collider, so the radius set in OnPhysicsStep is the one it
    // feels.
    if (cloth && ball) cloth->sphere = ball->sphereCollider;
}

void NetCloth::SetIsSimulating(bool value) {
    // Stored before the ball is checked, so that a net switched on early starts to work once the
    // ball is loaded.
    _isSimulating = value;
    if (value || !sphere || !sphere->sphereCollider) return;
    sphere->sphereCollider->SetRadius(kBallRadius);
    sphere->sphereCollider->SetCenter(kZero);
}

void NetCloth::OnPhysicsStep() {
    if (!_isSimulating || !sphere || !sphere->rb || !sphere->sphereCollider) return;
    const float speed = Length(sphere->rb->velocity);
    // The reach is 0.019 for each m/s: up to 10 m/s the ball keeps its 0.19, at 30 m/s it has
    // 0.57, and the cap of 2 holds from about 105 m/s.
    sphere->sphereCollider->SetRadius(
        std::clamp(speed * kReachPerSpeed, kBallRadius, kLargestNetReach));
}

void ClothMesh::OnLateUpdate() {
    // Nothing is copied until the cloth reports another version, so a net at rest costs one
    // comparison a frame.
    if (!cloth || !mesh || cloth->Version() == shownVersion) return;
    shownVersion = cloth->Version();
    std::vector<Vertex>& vertices = mesh->Edit().vertices;
    const std::vector<Vec3>& points = cloth->Points();
    for (size_t i = 0; i < vertices.size() && i < points.size(); ++i) {
        vertices[i].position = points[i];
    }
}

void NetSound::OnCollisionEnter(const Collision& collision) {
    if (!audioSource || !IsBall(collision.other)) return;
    const RigidBody* ball = collision.other.Body();
    // The volume grows with speed: 15 m/s gives 0.5. A ball without a body plays at 1.
    audioSource->SetVolume(ball ? Length(ball->velocity) / kLoudestNetSpeed : 1);
    audioSource->Play();
}

void MaterialSound::OnCollisionEnter(const Collision& collision) {
    if (!IsBall(collision.other)) return;
    // Measured between the two colliders, and exactly 5 still counts as soft: a light vibration,
    // with no sound or shake.
    if (Length(collision.relativeVelocity) <= kHardestSoftTouch) {
        Input::Vibrate(Haptic::LightImpact);
        return;
    }
    if (source && !clip.empty()) source->Play(DressingRandom().Pick(clip));
    // Without a frame the sound has still played, but the shake and the heavy vibration are left
    // out.
    if (!frameGoal) return;
    ShakeRotation(*frameGoal, kShakeSeconds, Vec3(dirShake, 0, 0), kShakesPerSecond);
    Input::Vibrate(Haptic::HeavyImpact);
}

}  // namespace game
