/*
 * Copies the chosen input devices into the shared match record and starts the asynchronous load,
 * then shows its progress as a percentage. When the scene is ready, a button takes the label's
 * place, and its click fades the screen before the loaded scene is activated. A separate coroutine
 * cross-fades the controller groups in an endless round.
 */
#include "frontend/view_loading_match.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/ui/ui.h"
#include "foundations/communicator.h"
#include "frontend/view_choose_side.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kSlideFadeSeconds = 2;
constexpr float kSlideTextDelay = 1;
constexpr float kSlideShownSeconds = 10;

// Rounds to the nearest whole number, and a half to the even one of its two.
int RoundHalfToEven(double value) {
    const double below = std::floor(value);
    const double rest = value - below;
    if (rest > 0.5) return static_cast<int>(below) + 1;
    if (rest < 0.5) return static_cast<int>(below);
    // Only an exact half gets here: 12.5 has the even 12 below it and gives 12, while 13.5 has 13
    // below it and gives 14.
    return static_cast<int>(std::fmod(below, 2) == 0 ? below : below + 1);
}

template <class Graphics>
void FadeAll(const Graphics& graphics, float from, float to, float delay) {
    for (ui::Graphic* graphic : graphics) {
        if (!graphic) continue;
        // The starting alpha is set at once, not after the delay, so texts that wait their turn
        // are already invisible.
        graphic->color.a = from;
        TweenAlpha(*graphic, to, kSlideFadeSeconds).Delay(delay);
    }
}

}  // namespace

std::string VIEW_LoadingMatch::ProgressText(float num) {
    constexpr double kPercent = 100;
    // `num` is a fraction of one: 0.125 becomes 12.5 and shows as 12%.
    return fmt::format("{}...{}%", ui::Translate("Main Menu/Loading..."),
                       RoundHalfToEven(static_cast<double>(num) * kPercent));
}

void VIEW_LoadingMatch::OnStart() {
    if (standAlone) standAlone->SetActive(false);
    if (nintendoSwitch) nintendoSwitch->SetActive(false);
}

void VIEW_LoadingMatch::OnEnable() {
    Scenes::loaded.Subscribe(this, &VIEW_LoadingMatch::LoadedScene);
}

void VIEW_LoadingMatch::OnDisable() {
    Scenes::loaded.Unsubscribe(this, &VIEW_LoadingMatch::LoadedScene);
}

void VIEW_LoadingMatch::CollectDataForMatch() {
    InformationMatch& match = Communicator::match;
    match.indexInputDeviceLocal = VIEW_ChooseSide::indexInputDeviceLocal;
    match.indexInputDeviceVisit = VIEW_ChooseSide::indexInputDeviceVisit;
    sceneLoader->LoadSceneAsync();
}

void VIEW_LoadingMatch::LoadedScene(const engine::LoadedScene& scene, LoadMode /*mode*/) {
    if (scene.index == kMatchSceneIndex) ui::SendNavigationEvent("Game Loaded");
}

void VIEW_LoadingMatch::UpdateProgressLoad(float num) {
    if (loadingText) loadingText->text = ProgressText(num);
}

void VIEW_LoadingMatch::ShowButtonSceneLoaded() {
    if (loadingText) loadingText->Object().SetActive(false);
    if (uiView) uiView->defaultSelection = accept.Get();
    if (loadingText) loadingText->text.clear();
    accept->Object().SetActive(true);
    accept->Select();
}

void VIEW_LoadingMatch::OnClickProceed() {
    ui::SendNavigationEvent("Game Loaded");
    // The callback holds the loader's handle rather than this screen, and checks it again once the
    // fade is over.
    TweenAlpha(*imageFade, 1, kFadeSeconds).Unscaled().OnComplete([loader = sceneLoader] {
        if (loader) loader->ActivateLoadedScene();
    });
}

Routine VIEW_LoadingMatch::SlideShowGamepadsSwitch() {
    for (size_t shown = 0;; shown = (shown + 1) % gamepads.size()) {
        const GamepadGroup& leaving = gamepads[shown];
        const GamepadGroup& coming = gamepads[(shown + 1) % gamepads.size()];
        FadeAll(leaving.images, 1, 0, 0);
        FadeAll(leaving.texts, 1, 0, 0);
        FadeAll(coming.images, 0, 1, 0);
        FadeAll(coming.texts, 0, 1, kSlideTextDelay);
        // The wait counts from the start of the fades: pictures are full after 2 seconds and texts
        // after 1 + 2 = 3, which leaves about 7 to read them.
        co_await Seconds(kSlideShownSeconds);
    }
}

}  // namespace game
