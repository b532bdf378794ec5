#include "scenes/intro_scene.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/scenes.h"
#include "scenes/widgets.h"
#include "startup/achievement_manager.h"
#include "startup/analytics_manager.h"
#include "startup/remote_config_game.h"
#include "startup/splash_video.h"

namespace game {

void BuildIntroScene() {
    SceneObject::Create("Camera").Add<Camera>().background = kBlack;

    SceneObject& film = widgets::Canvas("Film");
    auto& splash = film.Add<SplashVideo>();
    splash.videoPlayer = &ui::AddElement(film, "Video").Add<ui::VideoPlayer>("Video/Intro.ogv");
    splash.materialFade = Material::Unlit(kClear, nullptr, Blend::Alpha);
    splash.sceneLoader = &film.Add<ui::SceneLoader>("MainMenu");
    // Without a tutorial in this build, its road leads to the menus too.
    splash.sceneLoaderTutorial = Scenes::Exists("Tutorial") ? &film.Add<ui::SceneLoader>("Tutorial")
                                                            : splash.sceneLoader.Get();

    SceneObject& loading = widgets::Canvas("Loading", 1);
    widgets::Heading(loading, "Label", ui::Fill(), ui::Translate("Main Menu/Loading...") + "...");
    loading.SetActive(false);
    splash.canvas = &loading;

    SceneObject::Create("RemoteConfig").Add<RemoteConfigGame>();
    // Made on first use, these two stay to the end of the program and so miss no goal.
    AchievementManager::Instance();
    AnalyticsManager::Instance();
}

}  // namespace game
