/*
 * Loads the intro scene, switches its loading screen on by hand instead of waiting for the film,
 * and measures how far and about which axis the ball turns in two seconds.
 */
#include "scenes/intro_scene.h"

#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "foundations/communicator.h"
#include "presentation/celebration.h"
#include "scenes/catalog.h"
#include "startup/splash_video.h"
#include "support/sandbox.h"

namespace game {
namespace {

TEST(IntroScene, TheLoadingScreenRollsItsBallSlowlyAboutTheLogosLevel) {
    engine::Sandbox sandbox;
    RegisterCatalog();
    Communicator::Reset();
    Scenes::Load("Intro");
    sandbox.Step(2);
    SplashVideo& splash = *FindComponents<SplashVideo>(/*includeInactive=*/true).front();
    const auto rolling = FindComponents<intro_rotate_sphere>(/*includeInactive=*/true);
    ASSERT_EQ(rolling.size(), 1u);
    SceneObject& ball = rolling.front()->Object();
    EXPECT_FALSE(ball.IsActive()) << "it waits with the loading screen for the film to end";
    ASSERT_TRUE(rolling.front()->logo);

    splash.canvas->SetActive(true);
    const Quat before = ball.Rotation();
    const Vec3 axis = rolling.front()->logo->Right();
    sandbox.Run(2);
    // The rotation that leads from the old pose to the new one: 2 s at two degrees a second make 4
    // degrees. Its axis may point either way along the logo's, hence the absolute value below.
    const Quat turn = ball.Rotation() * glm::inverse(before);
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), 4, 0.2f) << "two degrees a second";
    EXPECT_GT(std::abs(glm::dot(glm::axis(turn), axis)), 0.999f);
}

}  // namespace
}  // namespace game
