/*
 * Plays the intro film, fades it out and starts loading the next scene. OnStart hands the film's
 * length to the routine, which waits that long and a second more.
 */
#include "startup/splash_video.h"

#include "engine/render/material.h"
#include "foundations/communicator.h"

namespace game {
namespace {

constexpr float kLastFrameSeconds = 1;
constexpr float kFadePerSecond = 0.75f;
constexpr float kAlmostBlack = 0.95f;

}  // namespace

void SplashVideo::OnStart() { StartRoutine(OnFinishVideo(videoPlayer->Seconds())); }

Routine SplashVideo::OnFinishVideo(double wait) {
    videoPlayer->Play();
    co_await Seconds(static_cast<float>(wait) + kLastFrameSeconds);
    while (videoPlayer->color.a > 0) {
        // Clamped at zero, so alpha never goes negative. From 1, the fade takes about 1.3 seconds.
        videoPlayer->color.a =
            std::max(0.0f, videoPlayer->color.a - kFadePerSecond * Time::Delta());
        co_await NextFrame();
    }
    // Has to come before the choice of loader, which reads the tutorial state.
    Communicator::LoadTutorial();
    canvas->SetActive(true);
    (Communicator::tutorial.isTutorial ? sceneLoaderTutorial : sceneLoader)->LoadSceneAsync();
}

Routine SplashVideo::OnFinishVideoNintendoSwitch(double /*wait*/) {
    co_await NextFrame();
    for (float fade = 0; fade < kAlmostBlack;) {
        fade += kFadePerSecond * Time::Delta();
        materialFade->SetMainColor(WithAlpha(kBlack, fade));
        co_await NextFrame();
    }
    // The loop ends at 0.95 or a little over, depending on frame length, so the final colour is
    // set outright.
    materialFade->SetMainColor(kBlack);
    canvas->SetActive(true);
    sceneLoader->LoadSceneAsync();
}

}  // namespace game
