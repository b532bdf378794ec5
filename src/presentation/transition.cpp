/*
 * Runs the wipe as a cycle: Close plays the closing animation and sweeps the light back, and the
 * end of that sweep calls OnCompleteClose, which opens again and sends the event. The isClosing
 * flag tells EnableAllChildren whether a request to hide the parts is out of date. Throughout,
 * OnLateUpdate holds the panel in front of the current camera rig.
 */
#include "presentation/transition.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "match/in_game_state.h"
#include "match/penalties_array.h"
#include "presentation/camera_manager.h"

namespace game {
namespace {

constexpr float kSweepDelay = 0.2f;
constexpr float kSweepSeconds = 1;
constexpr int kMillisecondsOfCameraBlend = 1000;

// In front of the camera.
constexpr float kDistance = 1.5f;
constexpr float kDistanceInIntro = 0.25f;

}  // namespace

void Transition::OnStart() { _audioSource = Object().Get<AudioSource>(); }

void Transition::Open() {
    isClosing = false;
    animator->SetTrigger("Open");
    Sweep(*orig, *dest);
    _audioSource->Play();
}

void Transition::Close() {
    isClosing = true;
    _audioSource->Play();
    EnableAllChildren(true);
    animator->SetTrigger("Close");
    // The sweep is the clock of the whole close: 0.2 s of delay and 1 s of movement come before
    // the callback.
    Sweep(*dest, *orig).OnComplete([this] { OnCompleteClose(); });
    StartTask(EndCameraBlend());
}

void Transition::OnCompleteClose() {
    Open();
    if (PenaltiesArray::IsInPenaltyArray) {
        // During a shoot-out the penalties have their own graph, and the match's graph must not
        // receive the event.
        inGame->penaltiesArray->SendEvent("Transition");
    } else {
        inGame->SendEvent("Transition");
    }
}

void Transition::EnableAllChildren(bool enable) {
    // A close that cuts an opening short ends that opening, which must not take the panel with it.
    for (SceneObject* part : objectsToDisable) part->SetActive(enable || isClosing);
}

Tween& Transition::Sweep(const SceneObject& from, const SceneObject& to) {
    // Two live tweens would both move the light.
    if (sweep) sweep->Kill();
    sweep = &TweenLocalPosition(*light, to.LocalPosition(), kSweepSeconds)
                 .From(from.LocalPosition())
                 .Delay(kSweepDelay);
    return *sweep;
}

Routine Transition::EndCameraBlend() {
    co_await RealMilliseconds(kMillisecondsOfCameraBlend);
    if (cameraBlend) cameraBlend->SetEnabled(false);
}

void Transition::OnLateUpdate() {
    const TRWCamera* rig = CameraManager::Instance().currentCamera;
    if (!rig) return;
    const float distance = InGameState_Script::isInIntro ? kDistanceInIntro : kDistance;
    Object().SetRotation(rig->Object().Rotation());
    Object().SetPosition(rig->Position() + rig->Forward() * distance);
}

}  // namespace game
