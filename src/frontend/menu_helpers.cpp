/*
 * Brings the stadium in behind the menus over several frames, and drives the boxes and tabs there.
 * LoadStadium starts the load, the loaded event leads to OnStadiumLoaded, and KeepStadium then
 * finds the root, keeps it across scenes and hides it. Progress is kept in static members, shared
 * by every MenuManager.
 */
#include "frontend/menu_helpers.h"

#include "engine/scene/tween.h"

namespace game {
namespace {

constexpr float kBoxDelayPerMetre = 5.0f;
constexpr float kBoxHalfTurn = 180.0f;
constexpr float kBoxTurnSeconds = 10.0f;
constexpr float kUnloadDelaySeconds = 1.0f;

}  // namespace

Routine MenuManager::LoadStadium() {
    co_await NextFrame();
    // Subscribed before the load starts, so that its end can't be missed.
    Scenes::loaded.Subscribe(this, &MenuManager::OnStadiumLoaded);
    asyncOperation = Scenes::Load(kStadiumScene, LoadMode::Additive);
    asyncOperation->allowActivation = false;
    // Held back, the load stops short of done; it is as ready as it can be at that point.
    while (!asyncOperation->isDone && asyncOperation->progress < SceneLoad::kReadyProgress) {
        co_await NextFrame();
    }
    hasLoadedStadium = true;
}

void MenuManager::OnStadiumLoaded(const LoadedScene& scene, LoadMode /*mode*/) {
    Scenes::loaded.Unsubscribe(this, &MenuManager::OnStadiumLoaded);
    StartRoutine(KeepStadium(scene));
}

// Takes the scene by value because the routine outlives the call that passed it.
Routine MenuManager::KeepStadium(LoadedScene scene) {
    co_await NextFrame();
    if (scene.name != kStadiumScene) co_return;
    co_await NextFrame();
    Handle<SceneObject> root = FindObject(kStadiumRoot);
    stadiumLoaded = static_cast<bool>(root);
    if (!root) co_return;
    root->KeepAcrossScenes();
    co_await NextFrame();
    if (root) root->SetActive(false);
}

Routine MenuManager::UnloadScene() {
    co_await Seconds(kUnloadDelaySeconds);
    Scenes::Unload(kStadiumScene);
}

void BoxMenu_Script::OnCreate() {
    // A box 2 metres from its parent waits 10 seconds.
    delayToStart = kBoxDelayPerMetre * Length(Object().LocalPosition());
}

void BoxMenu_Script::OnStart() {
    TweenLocalRotation(Object(), Euler(0, kBoxHalfTurn, 0), kBoxTurnSeconds)
        .SetEase(Ease::InOutBack)
        .Delay(delayToStart)
        .Loop(kForever, LoopMode::Restart);
}

void TabController::SetTabFront(SceneObject& tabObject) const {
    tabObject.SetSiblingIndex(tabCount);
}

}  // namespace game
