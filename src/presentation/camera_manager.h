// Has one camera rig active at a time, and switches between them by style.
#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "foundations/shared_types.h"
#include "foundations/singleton.h"
#include "presentation/camera_rigs.h"

namespace engine::ui {
class Canvas;
}

namespace game {

class PointCache;

class CameraManager : public Singleton<CameraManager> {
public:
    // The switch comes in the next frame.
    void ChangeCamera(STYLE style);
    TRWCamera* RigOf(STYLE style) const;

    void OnBallLoaded(Sphere* ball);
    void OnLoadedAllActions();

    STYLE styleCamera = STYLE::NORMAL;
    Handle<TRWCamera> currentCamera;
    Handle<Sphere> sphere;

    // Set by the scene.
    Handle<ui::Canvas> uiCanvas;
    Handle<TRWCamera> cameraIdle, cameraNormal, cameraZoom, cameraTV, cameraPenalty, cameraDebug;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    Routine SwitchInNextFrame(STYLE style);
    void SwitchTo(STYLE style, TRWCamera& rig);
    void SwitchToDebugRig();
};

// Knows the spots below its object at which a camera can stand.
class StopCamerasManager : public Singleton<StopCamerasManager> {
public:
    SceneObject* GetClosestTransform(Vec3 position);

    std::vector<Handle<SceneObject>> transforms;

private:
    void OnCreate() override;
};

// On the view that waits while a match loads: shows what belongs to the wait while that view is up.
class WaitCamera : public Component {
public:
    Handle<SceneObject> timeLineStuff;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// On a flag that waves in the stands: its cloth only moves while some camera has it in view.
class CheckCameraVisible : public VisibilityWatcher {
public:
    // How many flags are in view at the moment.
    static inline int flagsVisibles = 0;

    Handle<PointCache> pointCache;  // the flag's own, found on it or above it when not set

private:
    void OnCreate() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
};

// Markers without behaviour.
class VisibilityChecker : public Component {};
class TrackMouseMovement : public Component {};

}  // namespace game
