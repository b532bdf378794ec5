/*
 * Takes the tutorial from its loading to the way back to the menus. The start loads the saved
 * progress, switches the steps off and adds the training ground; the stadium event then lifts the
 * cover, and once it is gone the saved step is switched on. SetTutorialStep stores a step,
 * activates its object and saves, so a step begins by being enabled, as the welcome at the end
 * shows. The shared state is Communicator::tutorial. Pop-up and fade callbacks reach their
 * component through a Handle, as it may be gone when they run.
 */
#include "tutorial/tutorial_manager.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tween.h"
#include "engine/ui/element.h"
#include "engine/ui/graphic.h"
#include "engine/ui/view.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/loader_manager.h"
#include "tutorial/drill_support.h"

namespace game {
namespace {

constexpr const char* kMainScene = "MainMenu";

// The waits are whole milliseconds for RealMilliseconds, the fade is in seconds for the tween:
// 1000 is one second, 0.5f half of one.
constexpr int kBeforeFadeInMilliseconds = 1000;
constexpr float kFadeSeconds = 0.5f;
constexpr int kBeforePopupMilliseconds = 2000;
constexpr int kAfterButtonMilliseconds = 400;

// Compared with the scene objects' names in ShowFeedBack, so a renamed thumb would be neither
// shown nor hidden.
constexpr std::string_view kThumbUp = "handup";
constexpr std::string_view kThumbDown = "handdown";

// Runs from the cover's present alpha to `alpha` and leaves its red, green and blue alone. The
// tween's functions hold `cover` by reference, so the image must outlive the fade.
void FadeTo(ui::Image& cover, float alpha, std::function<void()> then) {
    TweenProperty<float>(
        cover, [&cover] { return cover.color.a; }, [&cover](float a) { cover.color.a = a; }, alpha,
        kFadeSeconds)
        .Unscaled()
        .OnComplete(std::move(then));
}

}  // namespace

// Life

void TutorialManager::OnEnable() {
    // Must stand before AddTrainingGround raises the event, or the fade-in would not start.
    EventManagerInGame::OnLoadedStadium.Subscribe(this, &TutorialManager::LoadedStadium);
}

void TutorialManager::OnDisable() { EventManagerInGame::OnLoadedStadium.Unsubscribe(this); }

void TutorialManager::OnStart() {
    // A missing, damaged or impossible record is a new one, at the welcome.
    Communicator::LoadTutorial();
    // Switches off whatever lies directly below this object, not just the four step objects, so no
    // step runs behind the cover while the ground loads.
    for (SceneObject* step : Object().Children()) step->SetActive(false);
    LoadInitStuff();
}

void TutorialManager::OnUpdate() { Communicator::tutorial.spendTime += Time::Delta(); }

void TutorialManager::OnQuit() { Communicator::SaveTutorial(); }

// The training ground, then the fade-in to the saved step.

void TutorialManager::LoadInitStuff() { StartTask(AddTrainingGround()); }

// A ground that does not load leaves the cover up and the tutorial where it is.
Routine TutorialManager::AddTrainingGround() {
    // Additive keeps the tutorial's own scene, and this component with it, beside the ground.
    const std::shared_ptr<SceneLoad> load =
        Scenes::Load(LoaderManager::kTrainingStadium, LoadMode::Additive);
    while (!load->isDone) co_await NextFrame();
    if (!load->succeeded) co_return;
    // Done before the event, so that its subscribers already find the ground as the active scene.
    Scenes::SetActive(load->scene);
    EventManagerInGame::InvokeLoadedStadium();
}

void TutorialManager::LoadedStadium() { StartRoutine(FadeInAfterStadium()); }

Routine TutorialManager::FadeInAfterStadium() {
    co_await RealMilliseconds(kBeforeFadeInMilliseconds);
    if (!fade) {
        SetTutorialStep(Communicator::tutorial.currentStep);
        co_return;
    }
    // The step waits for the end of the fade, because activating it starts it at once. The step is
    // read then, not when the fade begins.
    FadeTo(*fade, 0, [self = Handle<TutorialManager>(this)] {
        if (!self) return;
        self->fade->Object().SetActive(false);
        self->SetTutorialStep(Communicator::tutorial.currentStep);
    });
}

// Steps

TUTORIAL_STEP TutorialManager::GetTutorialStep() { return Communicator::tutorial.currentStep; }

// The old step goes off before the new one comes on, so its clean-up cannot hit what the new one
// builds. From START to MOVE_PLAYER, `init` is disabled first, which destroys the players, and
// then Move_Player is enabled. Setting the step that is already current switches its object off
// and on, and so starts it again.
void TutorialManager::SetTutorialStep(TUTORIAL_STEP step) {
    Communicator::tutorial.currentStep = step;
    for (const Handle<SceneObject>& object : {init, Move_Player, Passing_Ball, Shooting_Ball}) {
        if (object && object->IsActiveSelf()) object->SetActive(false);
    }
    const auto activate = [](const Handle<SceneObject>& object) {
        if (object) object->SetActive(true);
    };
    switch (step) {
        case TUTORIAL_STEP::START: activate(init); break;
        case TUTORIAL_STEP::MOVE_PLAYER: activate(Move_Player); break;
        case TUTORIAL_STEP::PASSING_BALL: activate(Passing_Ball); break;
        case TUTORIAL_STEP::SHOOTING_BALL: activate(Shooting_Ball); break;
        // This step has no object, so the four stay off. A tutorial saved here goes straight to
        // the farewell after the fade-in.
        case TUTORIAL_STEP::FINISH: ShowPopUp(); break;
        default:
            throw std::out_of_range(fmt::format("no tutorial step {}", static_cast<int>(step)));
    }
    Communicator::SaveTutorial();
}

void TutorialManager::SET_TEXT_TMP(ui::Text& tmp, std::string text) { tmp.text = std::move(text); }

// Feedback

void TutorialManager::ShowFeedBack(Color color, bool isSuccess) {
    if (auto* speaker = Object().Get<AudioSource>()) speaker->Play(isSuccess ? success : fail);
    const std::string_view shown = isSuccess ? kThumbUp : kThumbDown;
    const std::string_view hidden = isSuccess ? kThumbDown : kThumbUp;
    // On success "handup" is switched on and "handdown" off. The colour and the restart go to
    // every item in the list, the hidden thumb too.
    for (const Handle<TweenAnimation>& item : fadeAnimations) {
        if (!item) continue;
        SceneObject& object = item->Object();
        if (object.name == hidden) object.SetActive(false);
        if (object.name == shown) object.SetActive(true);
        if (auto* image = object.Get<ui::Image>()) image->color = color;
        item->Restart();
    }
}

// The way out: the farewell or a skip. Both leave the step as it was, and the menus for good.

void TutorialManager::ShowPopUp() { StartTask(ShowFarewell()); }

Routine TutorialManager::ShowFarewell() {
    co_await RealMilliseconds(kBeforePopupMilliseconds);
    drill::ShowPopup("General PopUp", "TUTORIAL FINISHED",
                     "Congratulations, you have finished the tutorial. Now you can play the game!",
                     [self = Handle<TutorialManager>(this)] {
                         if (self) self->StartTask(self->FinishTutorial());
                     });
}

Routine TutorialManager::FinishTutorial() {
    co_await RealMilliseconds(kAfterButtonMilliseconds);
    // Cleared and saved before the fade, so quitting halfway through it does not bring the
    // tutorial back.
    Communicator::tutorial.isTutorial = false;
    Communicator::SaveTutorial();
    FadeOutToMainMenu();
}

void TutorialManager::OnSkipTutorial() {
    drill::ShowPopup("2 Buttons PopUp", "SKIP TUTORIAL",
                     "Are you sure you want to skip the tutorial?",
                     [self = Handle<TutorialManager>(this)] {
                         if (self) self->StartTask(self->SkipTutorial());
                     });
}

Routine TutorialManager::SkipTutorial() {
    co_await RealMilliseconds(kAfterButtonMilliseconds);
    Communicator::tutorial.isTutorial = false;
    Communicator::SaveTutorial();
    // A skip lets go of the camera before the fade; the farewell keeps it until `leave` runs.
    if (uiCanvas) uiCanvas->worldCamera = nullptr;
    FadeOutToMainMenu();
}

void TutorialManager::FadeOutToMainMenu() {
    // The handle guards just the canvas: the menus are loaded even if this component has gone
    // meanwhile.
    const auto leave = [self = Handle<TutorialManager>(this)] {
        if (self && self->uiCanvas) self->uiCanvas->worldCamera = nullptr;
        Scenes::Load(kMainScene);
    };
    if (!fade) return leave();
    // The fade-in left the cover switched off at alpha 0, so it has to be switched on before it
    // can darken from 0 to 1.
    fade->Object().SetActive(true);
    FadeTo(*fade, 1, leave);
}

// The welcome

void Init_Tutorial::OnCreate() { tutorialManager = Object().GetInParents<TutorialManager>(); }

void Init_Tutorial::OnEnable() { StartTask(ShowWelcome()); }

void Init_Tutorial::OnDisable() { drill::DestroyAllPlayers(); }

Routine Init_Tutorial::ShowWelcome() {
    co_await RealMilliseconds(kBeforePopupMilliseconds);
    drill::ShowPopup("General PopUp", "WELCOME TO TUTORIAL", "Enjoy the tutorial and have fun!",
                     [self = Handle<Init_Tutorial>(this)] {
                         if (self) self->ClosePopup();
                     });
}

void Init_Tutorial::ClosePopup() { StartTask(GoToFirstDrill()); }

Routine Init_Tutorial::GoToFirstDrill() {
    // The welcome moves on after this wait, counted from the pop-up's callback.
    co_await RealMilliseconds(kAfterButtonMilliseconds);
    if (tutorialManager) {
        drill::GoToNextStep(*tutorialManager);
    }
}

void OnBoarding::OnEnable() {
    // Looked up on each enabling, so an object moved under another view finds the new one.
    view = Object().GetInParents<ui::View>();
    animator = Object().Get<Animator>();
}

}  // namespace game
