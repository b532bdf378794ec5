/*
 * Starts a scene load by name or index and follows it with a task that raises progress every
 * frame, then onReady once the scene can be activated.
 */
#include "engine/ui/scene_loader.h"

namespace engine::ui {

void SceneLoader::LoadSceneAsync() {
    if (load && !load->isDone) return;
    load = sceneName.empty() ? Scenes::Load(sceneIndex) : Scenes::Load(sceneName);
    load->allowActivation = !holdsActivation;
    StartTask(Report());
}

void SceneLoader::ActivateLoadedScene() {
    if (load) load->allowActivation = true;
}

Routine SceneLoader::Report() {
    while (load->progress < SceneLoad::kReadyProgress) {
        if (load->isDone) co_return;  // it failed, and has said so
        // Scaled so that listeners see 1 at the ready mark, not at the end of activation.
        onProgress.Raise(load->progress / SceneLoad::kReadyProgress);
        co_await NextFrame();
    }
    onProgress.Raise(1);
    onReady.Raise();
}

}  // namespace engine::ui
