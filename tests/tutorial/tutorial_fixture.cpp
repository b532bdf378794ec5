/*
 * Sets up the tutorial scene for a test and works it through its pop-ups. The constructor clears
 * the class-wide state and writes the chosen progress, which has to happen before Open loads the
 * scene; the manager and the pop-ups are there to use only after that. Waits run the sandbox's
 * frames until a condition holds or a limit in seconds passes.
 */
#include "tutorial/tutorial_fixture.h"

#include <gtest/gtest.h>

#include "driver/virtual_hands.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/popup.h"
#include "foundations/communicator.h"
#include "scenes/catalog.h"
#include "startup/remote_config_game.h"
#include "tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr const char* kProgressFile = "TutorialProgress";
constexpr const char* kProgressKey = "Tutorial";
constexpr float kLongestLoad = 5;
constexpr float kLongestBuild = 2;

}  // namespace

TutorialFixture::TutorialFixture(std::optional<TUTORIAL_STEP> savedStep) {
    RegisterCatalog();
    Communicator::Reset();
    RemoteConfigGame::ApplyRemoteSettings(std::nullopt);
    // Drops the warnings of the set-up, so that a test taking them later gets those that came
    // after this point.
    sandbox.TakeWarnings();
    TutorialManager::playerActions = nullptr;
    TutorialManager::playersTutorial.clear();
    if (savedStep) {
        TutorialProgress progress;
        progress.currentStep = *savedStep;
        Storage::Save(kProgressKey, progress, kProgressFile);
    }
}

// The class-wide values outlive the scene; the next test must not find this one's.
TutorialFixture::~TutorialFixture() {
    TutorialManager::playerActions = nullptr;
    TutorialManager::playersTutorial.clear();
}

void TutorialFixture::Open() {
    // As the first scene does before it leads here.
    Communicator::LoadTutorial();
    Scenes::Load("Tutorial");
    EXPECT_TRUE(
        sandbox.RunUntil([] { return FindComponent<TutorialManager>() != nullptr; }, kLongestLoad));
}

TutorialManager& TutorialFixture::Manager() const {
    return *Handle<TutorialManager>(FindComponent<TutorialManager>());
}

ui::Popup* TutorialFixture::Popup() { return ui::Popup::Front(); }

std::string TutorialFixture::PopupTitle() {
    const ui::Popup* popup = Popup();
    return popup && popup->title ? popup->title->text : "";
}

std::optional<float> TutorialFixture::WaitForPopup(std::string_view title, float seconds) {
    int frames = 0;
    const bool came = sandbox.RunUntil(
        [&] {
            // Counts checks, the first standing for zero seconds: a title found at the fourth
            // check gives 3 * Time::kFrame. Zero is still a result, so testing the optional asks
            // whether the pop-up came, not how long it took.
            ++frames;
            return PopupTitle() == title;
        },
        seconds);
    if (!came) return std::nullopt;
    return (frames - 1) * Time::kFrame;
}

void TutorialFixture::Confirm(driver::VirtualHands* hands) {
    const Handle<ui::Popup> popup = Popup();
    ASSERT_TRUE(popup);
    // As a person would: once it has come up.
    const Handle<ui::Button> button = popup->buttons.at(0);
    // The handle is tested before each use, as the button may go while frames run.
    ASSERT_TRUE(sandbox.RunUntil([&] { return button && button->IsReachable(); }, kLongestBuild));
    // The tap is followed by two frames in which the game can take it. Click runs none here, so
    // that caller steps on itself.
    if (hands) {
        hands->Tap(PadControl::Action1);
        sandbox.Step(2);
    } else {
        button->Click();
    }
}

void TutorialFixture::StartDrill(std::string_view title, driver::VirtualHands* hands) {
    ASSERT_TRUE(WaitForPopup(title))
        << "no pop-up \"" << title << "\", but \"" << PopupTitle() << "\"";
    // Emptied before the press, so that the wait below does not start with players listed earlier.
    TutorialManager::playersTutorial.clear();
    Confirm(hands);
    ASSERT_TRUE(
        sandbox.RunUntil([] { return TutorialManager::Pupil() != nullptr; }, kLongestBuild));
}

std::optional<TutorialProgress> TutorialFixture::Saved() {
    return Storage::TryLoad<TutorialProgress>(kProgressKey, kProgressFile);
}

bool TutorialFixture::RunUntilMainMenu(float seconds) {
    return sandbox.RunUntil([] { return Scenes::IsOpen("MainMenu"); }, seconds);
}

}  // namespace game
