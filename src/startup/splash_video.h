// Plays the intro film, then leads to the tutorial or, once that is done, to the menus.
#pragma once

#include "engine/render/fwd.h"
#include "engine/ui/scene_loader.h"
#include "engine/ui/video_player.h"
#include "foundations/fwd.h"

namespace game {

class SplashVideo : public Component {
public:
    // Set by the scene.
    Handle<ui::VideoPlayer> videoPlayer;
    MaterialPtr materialFade;
    Handle<SceneObject> canvas;
    Handle<ui::SceneLoader> sceneLoader;
    Handle<ui::SceneLoader> sceneLoaderTutorial;

    Routine OnFinishVideo(double wait);
    // For consoles: fades to black, and never leads to the tutorial.
    Routine OnFinishVideoNintendoSwitch(double wait);

private:
    void OnStart() override;
};

}  // namespace game
