#include "scenes/intro_scene.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/scene/scenes.h"
#include "presentation/celebration.h"
#include "scenes/match_props.h"
#include "scenes/widgets.h"
#include "startup/achievement_manager.h"
#include "startup/analytics_manager.h"
#include "startup/remote_config_game.h"
#include "startup/splash_video.h"

namespace game {
namespace {

constexpr Vec2 kLogoSize{500, 200};
constexpr Vec3 kBallAhead{0, -0.12f, 1.3f};  // of the camera, in metres

}  // namespace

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

    // The logo, and under it the ball rolling slowly about the logo's level, while the next scene
    // loads.
    SceneObject& loading = widgets::Canvas("Loading", 1);
    SceneObject& logo = widgets::Picture(loading, "Logo", ui::Centred({0, 150}, kLogoSize),
                                         Sprite::Load("Ui/Logo.png"))
                            .Object();
    widgets::Heading(loading, "Label", ui::Centred({0, -240}, {800, 60}),
                     ui::Translate("Main Menu/Loading...") + "...");
    SceneObject& ball = loading.CreateChild("Ball", kBallAhead);
    DressBall(ball);
    ball.Add<intro_rotate_sphere>().logo = &logo;
    SceneObject& light = loading.CreateChild("Light");
    light.SetRotation(Euler(40, -30, 0));
    light.Add<Light>();
    loading.SetActive(false);
    splash.canvas = &loading;

    SceneObject::Create("RemoteConfig").Add<RemoteConfigGame>();
    // Made on first use, these two stay to the end of the program and so miss no goal.
    AchievementManager::Instance();
    AnalyticsManager::Instance();
}

}  // namespace game
