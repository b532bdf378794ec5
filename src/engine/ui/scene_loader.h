// Loads one chosen scene in place of the open ones, and reports how far it has got.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/scenes.h"

namespace engine::ui {

class SceneLoader : public Component {
public:
    std::string sceneName;
    int sceneIndex = -1;  // counts when there is no name
    // The loaded scene waits for ActivateLoadedScene.
    bool holdsActivation = false;
    Event<float> onProgress;  // 0 to 1
    Event<> onReady;

    explicit SceneLoader(std::string sceneName = {}) : sceneName(std::move(sceneName)) {}

    // Does nothing while a load is under way.
    void LoadSceneAsync();
    void ActivateLoadedScene();

private:
    Routine Report();

    std::shared_ptr<SceneLoad> load;
};

}  // namespace engine::ui
