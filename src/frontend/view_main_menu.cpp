/*
 * Runs the title screen and the main menu, which share the class-wide flag isItJustExecuted. While
 * it is true, the title screen shows itself and fills the match record with the defaults of a free
 * game. The main menu clears it on starting, so a title screen that starts later hides its
 * children and, once visible, sends the navigation event that leads on, either into a saved
 * competition or to the menus. The main menu also sets the friendly match type and opens the
 * community links.
 */
#include "frontend/view_main_menu.h"

#include <cstdlib>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/platform/browser.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "frontend/competition_manager.h"
#include "frontend/view_choose_side.h"
#include "frontend/view_choose_team.h"
#include "frontend/view_pre_field.h"
#include "frontend/view_training.h"
#include "startup/options_manager.h"

namespace game {
namespace {

// Below this lean a stick does not move the selection in the menus.
constexpr float kMenuDeadZone = 0.5f;

constexpr float kShineDelay = 1.5f;
constexpr float kShineAfterBright = 1.33f;

// The community button rattles now and then, to be noticed.
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeDegrees = 36;
constexpr int kShakesPerSecond = 10;
constexpr float kShakePause = 0.5f;
constexpr float kFirstShakeDelay = 3;

bool IsCompetition(TypeSubCompetition kind) {
    using enum TypeSubCompetition;
    return kind == LEAGUE || kind == CUP || kind == CUP_NATIONS;
}

// An unset variable and one that holds no web address both give an empty string, which the menu
// treats as having no link.
std::string WebAddressFrom(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || !IsWebAddress(value)) return {};
    return value;
}

}  // namespace

void VIEW_MainLogo::OnEnable() {
    VIEWBase::OnEnable();
    if (demoInfo) demoInfo->SetActive(false);
    EventManagerInGame::OnSocialInit.Subscribe(this, &VIEW_MainLogo::OnSocialInit);
}

void VIEW_MainLogo::OnDisable() {
    VIEWBase::OnDisable();
    EventManagerInGame::OnSocialInit.Unsubscribe(this, &VIEW_MainLogo::OnSocialInit);
}

void VIEW_MainLogo::OnSocialInit(bool result) {
    // A failed sign-in leaves the panel up, and OnUpdate then keeps taking its panel branch.
    if (result && signInPanel) signInPanel->SetActive(false);
}

void VIEW_MainLogo::OnStart() {
    Input::SetDirectionDeadZone(kMenuDeadZone);
    if (!isItJustExecuted) HideAll();
    OptionsManager::Instance().LoadOrDefaultAndApply();
}

void VIEW_MainLogo::HideAll() {
    // Only what lies below: the screen's own object must keep running to move on by itself.
    for (SceneObject* child : Object().Children()) child->SetActive(false);
}

void VIEW_MainLogo::OnUpdate() {
    if (!IsVisible()) return;
    // This must come before the writes below: ReturnFromMatch still needs the kind of the last
    // match, which they would replace with FREEGAME.
    if (!isItJustExecuted) return ReturnFromMatch();

    if (signInPanel && signInPanel->IsActive()) {
        ProcessSelectButton("Select");
        return;
    }
    // Written again on each visible frame without the panel, so the record holds these defaults
    // whenever the player moves on: a human at home against the computer.
    InformationMatch& match = Communicator::match;
    match.localTeamCompetition = "International";
    match.localTeam.clear();
    match.isLocalCPU = false;
    match.isVisitCPU = true;
    match.typeSubCompetition = TypeSubCompetition::FREEGAME;
    VIEW_ChooseSide::AssignFirstDevice(SideController::TypeController::KEYBOARD);
}

void VIEW_MainLogo::ReturnFromMatch() {
    // Friendly and free games skip this block and go straight to "Select", as does a competition
    // that can't be continued.
    if (IsCompetition(Communicator::match.typeSubCompetition)) {
        if (CompetitionManager::Instance().ContinueSavedCompetition()) {
            ui::SendNavigationEvent("IsInCompetition");
            return;
        }
        // The menus are still better than a title screen that never moves on.
        LogWarning("The competition of the last match could not be read again");
    }
    ui::SendNavigationEvent("Select");
}

Routine VIEW_MainLogo::ShineLogo() {
    co_await Seconds(kShineDelay);
    if (maskBright) maskBright->SetTrigger("bright");
    // Counted from the "bright" trigger, so the shine starts 1.5 + 1.33 = 2.83 seconds after the
    // routine does.
    co_await Seconds(kShineAfterBright);
    if (shine) {
        shine->Object().SetActive(true);
        shine->SetTrigger("Shine");
    }
}

CommunityLinks CommunityLinks::FromEnvironment() {
    return {WebAddressFrom("FOOTBALL_COMMUNITY_URL"),
            WebAddressFrom("FOOTBALL_COMMUNITY_INVITE_URL")};
}

void VIEW_MainMenu::OnEnable() {
    VIEWBase::OnEnable();
    // The flag belongs to the class and outlives any one screen, so it is cleared each time this
    // menu is enabled.
    VIEW_PreField::itComesFromPantallitaTorneo = false;
}

void VIEW_MainMenu::OnStart() {
    comesFromMainScene = true;
    VIEW_MainLogo::isItJustExecuted = false;
}

void VIEW_MainMenu::OnStartView() {
    VIEWBase::OnStartView();
    if (!communityButton) return;
    // The button opens the second link, so that one alone decides whether it shows. This stands
    // before the early return below so that it is decided anew at each showing.
    communityButton->Object().SetActive(!links.second.empty());
    // Once for the life of the screen, however often it shows: one click, one page.
    if (communityShake) return;
    SceneObject& button = communityButton->Object();
    TweenSequence& shake = NewSequence(button);
    // One round is half a second of shaking and half a second of rest.
    shake.Append(ShakeRotation(button, kShakeSeconds, Vec3(kShakeDegrees), kShakesPerSecond))
        .AppendInterval(kShakePause);
    shake.Loop(kForever).Delay(kFirstShakeDelay);
    // The handle doubles as the mark that the set-up is done. The click handler reads the link
    // when it is clicked, so a later change of `links` takes effect.
    communityShake = &shake;
    communityButton->onClick.Subscribe(this, [this] { Open(links.second); });
}

void VIEW_MainMenu::OnSelectFriendlyMatch() {
    // Replaces the FREEGAME that the title screen stores. Neither counts as a competition when the
    // title screen decides where to go after the match.
    Communicator::match.typeSubCompetition = TypeSubCompetition::FRIENDLY;
}

void VIEW_MainMenu::ReleaseGame() { Input::RequestQuit(); }

void VIEW_MainMenu::Open(const std::string& address) const {
    if (address.empty()) return;
    // A callback that has been set takes the place of the system's browser altogether.
    if (openAddress) {
        openAddress(address);
    } else {
        OpenInBrowser(address);
    }
}

// These values are static and survive the screens themselves, so a new class-wide value in the
// menus needs its line here too.
void ResetMenus() {
    VIEW_MainLogo::isItJustExecuted = true;
    VIEW_MainMenu::comesFromMainScene = false;
    VIEW_PreField::itComesFromPantallitaTorneo = false;
    VIEW_ChooseSide::isLocalCPU = false;
    VIEW_ChooseSide::isVisitCPU = false;
    VIEW_ChooseSide::indexInputDeviceLocal.clear();
    VIEW_ChooseSide::indexInputDeviceVisit.clear();
    VIEW_ChooseTeam::localTeam.clear();
    VIEW_ChooseTeam::visitTeam.clear();
    VIEW_ChooseTeam::localTeamCompetition.clear();
    VIEW_ChooseTeam::visitTeamCompetition.clear();
    VIEW_ChooseTeamTrain::localTeam.clear();
    PanelTeamSelection::currentPanelTeamSelection = nullptr;
}

}  // namespace game
