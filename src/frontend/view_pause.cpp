#include "frontend/view_pause.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/popup.h"
#include "engine/ui/terms.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "match/in_game_state.h"
#include "startup/options_manager.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr int kMillisecondsBeforeForfeit = 500;
constexpr size_t kCancelButton = 1;  // of the forfeit warning

bool IsCompetitionMatch() {
    using enum TypeSubCompetition;
    const TypeSubCompetition kind = Communicator::match.typeSubCompetition;
    return kind == LEAGUE || kind == CUP || kind == CUP_NATIONS;
}

// Nothing is told twice: a second pause would store the speeds of things that already stand still.
void SetMatchPaused(bool paused) {
    for (IPause* pausable : FindComponents<IPause>()) {
        if (pausable->isPaused == paused) continue;
        if (paused) {
            pausable->OnPause();
        } else {
            pausable->OnResume();
        }
        pausable->isPaused = paused;
    }
}

void Show(const std::vector<Handle<ui::Toggle>>& toggles, bool on) {
    for (ui::Toggle* toggle : toggles) toggle->Show(on);
}

}  // namespace

void VIEW_Pause::OnShowView() {
    inGame->isInGameMenus = true;
    SetMatchPaused(true);
    OptionsManager::Instance().LoadOrDefaultAndApply();
    Apply();
}

void VIEW_Pause::OnStartView() { scrollBar->SetValue(1); }

void VIEW_Pause::Apply() {
    const GameOptions& options = Communicator::gameOptions;
    Quality::SetLevel(options.qualitySettings);
    for (ui::Text* label : labelsQualitySettings) label->text = Quality::Name(Quality::Level());
    Show(togglesIK, options.IK);
    Show(togglesReplays, options.replay);
    Show(togglesStadiumDetails, options.stadiumDetails);
    Show(togglesBulletTime, options.bulletTimeOnShoot);
}

void VIEW_Pause::StepQuality(int step) {
    Quality::SetLevel(Quality::Level() + step);
    labelQuality->text = Quality::Name(Quality::Level());
    Communicator::gameOptions.qualitySettings = Quality::Level();
}

void VIEW_Pause::OnClickIK(ui::Toggle& toggle) { Communicator::gameOptions.IK = toggle.IsOn(); }

void VIEW_Pause::OnClickReplays(ui::Toggle& toggle) {
    Communicator::gameOptions.replay = toggle.IsOn();
}

void VIEW_Pause::OnClickBulletTime(ui::Toggle& toggle) {
    Communicator::gameOptions.bulletTimeOnShoot = toggle.IsOn();
}

void VIEW_Pause::OnClickResume() {
    OptionsManager::Instance().SaveOptions();
    // Submit is also the pass button, which kicks when it is let go.
    Input::IgnoreHeldButtons();
    StartTask(inGame->ResumeFromPause());
    SetMatchPaused(false);
}

void VIEW_Pause::OnUpdate() {
    // Only once the screen is up: the release of Escape that opened it must not close it.
    if (!IsVisible() || resumeAsked || pressedGoToMainMenu || ui::Popup::AnyVisible()) return;
    const InputDevice& device = Input::ActiveDevice();
    const bool asked = Input::KeyState(Key::Escape).WasReleased() ||
                       device.Command().WasPressed() ||
                       (!device.IsKeyboard() && device.Action2().WasPressed());
    if (!asked) return;
    resumeAsked = true;
    StartTask(ResumeAfterThisFrame());
}

// The match asks for a pause on the same keys, so it resumes only once their frame is over.
Routine VIEW_Pause::ResumeAfterThisFrame() {
    co_await NextFrame();
    resumeAsked = false;
    if (IsVisible() && !pressedGoToMainMenu) OnClickResume();
}

void VIEW_Pause::OnClickGotoMainMenu() {
    if (pressedGoToMainMenu) return;
    OptionsManager::Instance().SaveOptions();
    pressedGoToMainMenu = true;
    ui::SendNavigationEvent("Empty");
    InGameState_Script::isInPause = false;

    if (IsCompetitionMatch()) return WarnOfForfeit();
    FadeToBlack();
    sceneLoader->LoadSceneAsync();
}

void VIEW_Pause::WarnOfForfeit() {
    ui::Popup& warning = ui::Popup::Get("2 Buttons PopUp");
    warning.SetTexts(ui::Translate("Dialog/Warning"),
                     ui::Translate("Dialog/Leave Game Non Finish"));
    warning.SetButtonLabels({ui::Translate("Dialog/Yes I know"), ui::Translate("Dialog/Cancel")});
    const Handle<VIEW_Pause> self = this;
    // This screen is hidden by then, so the controller runs the wait.
    warning.SetActions({[self] { self->inGame->StartTask(self->ContinueLosingMatch()); },
                        [self] { self->OnClickResumeExitMenu(); }});
    // A press of submit out of habit must not throw the match away.
    warning.SetDefaultButton(kCancelButton);
    warning.Show();
}

Routine VIEW_Pause::ContinueLosingMatch() {
    FadeToBlack();
    co_await RealMilliseconds(kMillisecondsBeforeForfeit);
    Communicator::match.exitNonFinishedGame = true;
    sceneLoader->LoadSceneAsync();
    EventManagerInGame::InvokeFinalResult(false);
}

// The match is still frozen, so the way leads back to this screen.
void VIEW_Pause::OnClickResumeExitMenu() {
    pressedGoToMainMenu = false;
    InGameState_Script::isInPause = true;
    ui::SendNavigationEvent("Pause");
}

void VIEW_Pause::FadeToBlack() {
    Object().GetInParents<ui::Canvas>()->worldCamera = nullptr;
    fade->Object().SetActive(true);
    TweenAlpha(*fade, 1, kFadeSeconds).Unscaled();
}

}  // namespace game
