/*
 * Keeps one camera rig current and puts others to sleep as the view's style changes. A request
 * waits one frame, is announced to listeners, and then swaps the rigs and points the interface
 * canvas at the new camera. After loading, the idle rig is current, or the normal one when the
 * intro is skipped. The limits of the current rig are applied late in each frame, except during
 * playback. Small helpers beside it find the nearest of a tree of spots and switch objects on and
 * off with visibility.
 */
#include "presentation/camera_manager.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/element.h"
#include "foundations/event_manager_in_game.h"
#include "match/in_game_state.h"
#include "presentation/crowd.h"
#include "presentation/replay_manager.h"
#include "team/sphere.h"

namespace game {

void CameraManager::OnEnable() {
    EventManagerInGame::OnLoadedBall.Subscribe(this, &CameraManager::OnBallLoaded);
    EventManagerInGame::OnAllLoadActionsFinish.Subscribe(this, &CameraManager::OnLoadedAllActions);
}

void CameraManager::OnDisable() {
    EventManagerInGame::OnLoadedBall.Unsubscribe(this);
    EventManagerInGame::OnAllLoadActionsFinish.Unsubscribe(this);
}

void CameraManager::OnLateUpdate() {
    if (currentCamera && !ReplayManager::Instance().IsPlayingBack()) currentCamera->CameraLimits();
}

void CameraManager::OnBallLoaded(Sphere* ball) {
    sphere = ball;
    // The ball goes to the rigs that are not current as well, so they already have it when their
    // style is chosen.
    for (TRWCamera* rig : Object().GetAllInChildren<TRWCamera>(true)) rig->OnBallCreated(ball);
}

void CameraManager::OnLoadedAllActions() {
    if (InGameState_Script::no_match_intro) {
        cameraIdle->Object().SetActive(false);
        // The idle rig sleeps at once but the normal one wakes a frame later, and until then
        // currentCamera keeps its old value. With an intro nothing is announced: the idle rig is
        // simply made current.
        ChangeCamera(STYLE::NORMAL);
    } else {
        currentCamera = cameraIdle;
    }
}

// Returns before anything has changed, so a caller reading currentCamera straight afterwards still
// gets the old rig.
void CameraManager::ChangeCamera(STYLE style) { StartRoutine(SwitchInNextFrame(style)); }

Routine CameraManager::SwitchInNextFrame(STYLE style) {
    co_await NextFrame();
    styleCamera = style;
    // Listeners are told before the swap: they find the new styleCamera but still the old
    // currentCamera.
    EventManagerInGame::InvokeChangeCamera(style);
    if (style == STYLE::DEBUG) {
        SwitchToDebugRig();
    } else if (TRWCamera* rig = RigOf(style)) {
        SwitchTo(style, *rig);
    }
    if (uiCanvas && currentCamera) uiCanvas->worldCamera = currentCamera->_camera;
}

TRWCamera* CameraManager::RigOf(STYLE style) const {
    switch (style) {
        case STYLE::NORMAL: return cameraNormal;
        case STYLE::ZOOM: return cameraZoom;
        case STYLE::TV: return cameraTV;
        case STYLE::PENALTY: return cameraPenalty;
        case STYLE::DEBUG: return cameraDebug;
        case STYLE::IDLE: return cameraIdle;
    }
    // Reached only by a value outside the enumeration. A null rig, from here or from an unset
    // handle, leaves the present view in place.
    return nullptr;
}

void CameraManager::SwitchTo(STYLE style, TRWCamera& rig) {
    // Each style puts the others to sleep in its own order; the idle rig wakes only once they
    // sleep.
    std::vector<TRWCamera*> others;
    switch (style) {
        case STYLE::NORMAL:
            others = {cameraZoom, cameraDebug, cameraTV, cameraPenalty, cameraIdle};
            break;
        case STYLE::ZOOM:
            others = {cameraNormal, cameraDebug, cameraTV, cameraPenalty, cameraIdle};
            break;
        case STYLE::TV:
            others = {cameraZoom, cameraNormal, cameraDebug, cameraPenalty, cameraIdle};
            break;
        case STYLE::PENALTY:
            others = {cameraZoom, cameraNormal, cameraDebug, cameraTV, cameraIdle};
            break;
        case STYLE::IDLE:
            others = {cameraNormal, cameraZoom, cameraDebug, cameraTV, cameraPenalty};
            break;
        case STYLE::DEBUG: break;
    }
    const bool wakesLast = style == STYLE::IDLE;
    if (!wakesLast) rig.Object().SetActive(true);
    for (TRWCamera* other : others) other->Object().SetActive(false);
    if (wakesLast) rig.Object().SetActive(true);
    currentCamera = &rig;
}

// The developer takes off from wherever the view is.
void CameraManager::SwitchToDebugRig() {
    SceneObject& debugRig = cameraDebug->Object();
    debugRig.SetActive(true);
    // The pose is copied before currentCamera is replaced; afterwards the old view's place would
    // be lost.
    if (currentCamera) {
        debugRig.SetPosition(currentCamera->Position());
        debugRig.SetRotation(currentCamera->Object().Rotation());
    }
    currentCamera = cameraDebug;
    cameraNormal->Object().SetActive(false);
}

void StopCamerasManager::OnCreate() {
    transforms = {&Object()};
    // The list grows while it is walked, which gives the whole tree level by level: a root with A
    // and B, and C under A, gives root, A, B, C. An index is used because inserting may invalidate
    // iterators.
    for (size_t i = 0; i < transforms.size(); ++i) {
        const std::vector<SceneObject*>& children = transforms[i]->Children();
        transforms.insert(transforms.end(), children.begin(), children.end());
    }
}

SceneObject* StopCamerasManager::GetClosestTransform(Vec3 position) {
    // Sorts the stored list itself, so spots at equal distance keep the order left by the previous
    // call. OnCreate must have run, as it puts in the object itself and so guarantees a front.
    std::ranges::stable_sort(transforms, {}, [position](const Handle<SceneObject>& spot) {
        return LengthSquared(spot->Position() - position);
    });
    return transforms.front();
}

void CheckCameraVisible::OnCreate() {
    if (!pointCache) pointCache = Object().GetInParents<PointCache>();
}

void CheckCameraVisible::OnBecameVisible() {
    ++flagsVisibles;
    if (pointCache) pointCache->SetEnabled(true);
}

void CheckCameraVisible::OnBecameInvisible() {
    --flagsVisibles;
    if (pointCache) pointCache->SetEnabled(false);
}

void WaitCamera::OnEnable() {
    if (timeLineStuff) timeLineStuff->SetActive(true);
}

void WaitCamera::OnDisable() {
    if (timeLineStuff) timeLineStuff->SetActive(false);
}

}  // namespace game
