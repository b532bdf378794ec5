/*
 * Runs small components of the title and loading screens. The logo cross-fades to its idle
 * animation when told that its intro is over, and a progress bar is refreshed frame by frame until
 * its scene load is done. The loading screen hides an object in OnCreate, and a routine begun in
 * OnStart shows it a frame later.
 */
#include "startup/loading.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "presentation/tips.h"

namespace game {

void LogoInit::OnStart() {
    animation = Object().Get<Animator>();
    _camera = Object().GetInChildren<Camera>();
}

void LogoInit::OnFinishedIntro() {
    constexpr float kFadeSeconds = 1;
    if (animation) animation->CrossFade("Idle", kFadeSeconds);
}

Routine SceneLoaderGame::ShowProgress(int index) {
    const std::shared_ptr<SceneLoad> load = Scenes::Load(index);
    while (!load->isDone) {
        // Scaled so that the bar is full when progress reaches kReadyProgress.
        loadingBar->fillAmount = load->progress / SceneLoad::kReadyProgress;
        co_await NextFrame();
    }
}

void LoadingPleaseWait::OnCreate() {
    if (auto* instructions = Object().GetInChildren<InstructionsManager>()) {
        instructions->SelectInstructions();
    }
    game->SetActive(false);
}

Routine LoadingPleaseWait::Reveal() {
    LogInfo("Start LoadingPleaseWait {}", Time::UnscaledNow());
    co_await NextFrame();
    game->SetActive(true);
}

void Quit::OnQuit() { Input::RequestQuit(); }

void Version::OnStart() {
    standAlone = FOOTBALL_VERSION;
    Object().Require<ui::Text>().text.clear();
}

}  // namespace game
