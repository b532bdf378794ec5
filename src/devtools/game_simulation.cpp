#include "devtools/game_simulation.h"

#include <fmt/ranges.h>
#include <cmath>
#include <initializer_list>
#include <span>

#include "engine/core/log.h"
#include "engine/ui/controls.h"
#include "engine/ui/popup.h"
#include "engine/ui/selectable.h"
#include "engine/ui/view.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/my_random.h"
#include "frontend/carousels.h"
#include "frontend/view_choose_side.h"
#include "match/in_game_state.h"

namespace game {
namespace {

constexpr float kLeastClubPresses = 1;
constexpr float kMostCompetitionPresses = 10;
constexpr float kMostClubPresses = 40;
constexpr float kLeastCompetitionPressesOfNew = 5;
constexpr float kMostClubPressesOfNew = 50;
constexpr float kQuickPause = 0.1f;
constexpr float kCompetitionPause = 0.5f;
constexpr int kMostWarnings = 4;  // shown on the hub at once, such as a save that failed
// A person would take about this long to look at the intro before pressing a key.
constexpr float kIntroWatch = 30;
constexpr float kIntroGlance = 1;

// The side screen's own proceed button answers only a side chosen by touch; a person at a pad
// presses submit instead, and this button, which the autoplay adds to the screen, stands for that.
Handle<ui::Button> SideScreenProceed(VIEW_ChooseSide* screen) {
    if (!screen) return nullptr;
    constexpr std::string_view kName = "AutoplayProceed";
    if (SceneObject* made = screen->Object().FindChild(kName)) return made->Get<ui::Button>();
    ui::Button& button = screen->Object().CreateChild(std::string(kName)).Add<ui::Button>();
    button.takesSelection = false;
    button.onClick.Subscribe(screen, [screen] { screen->OnSelect(); });
    return &button;
}

// A person's tap: a pointer click on the object, which a control that does not answer pointers
// ignores.
void Tap(SceneObject* object) {
    if (!object) return;
    for (ui::Selectable* control : object->GetAll<ui::Selectable>()) control->OnPointerClick();
}

void Tap(const Handle<ui::Button>& button) { Tap(button ? &button->Object() : nullptr); }

void TapSelection() {
    if (ui::Selectable* selected = ui::Selection::Current()) Tap(&selected->Object());
}

void Click(const Handle<ui::Button>& button) {
    if (button) button->Click();
}

void Select(const Handle<ui::Button>& button) {
    if (button) ui::Selection::Set(button.Get());
}

// The first object, depth first, whose chain of names, each at any depth below the one before,
// ends in a `T`; inactive objects included. Names repeat across screens, so every object of a name
// is tried.
template <class T>
T* FindInMenus(SceneObject& object, std::span<const std::string_view> names) {
    if (names.empty()) return object.Get<T>();
    const bool matches = object.name == names.front();
    if (matches) {
        if (T* found = FindInMenus<T>(object, names.subspan(1))) return found;
    }
    for (SceneObject* child : object.Children()) {
        if (T* found = FindInMenus<T>(*child, names)) return found;
    }
    return nullptr;
}

template <class T>
Handle<T> Control(std::initializer_list<std::string_view> names) {
    T* control = nullptr;
    for (SceneObject* root : RootObjects()) {
        control = FindInMenus<T>(*root, std::span(names.begin(), names.size()));
        if (control) break;
    }
    if (!control) LogWarning("The autoplay finds no {} in the menus", fmt::join(names, "/"));
    return control;
}

}  // namespace

// The waits after each step, in seconds of game time.
struct RoutinePace {
    float afterSelectEvent, afterSelectCompetition, afterClickCompetition, afterNew, afterKind;
    float afterCompetitionScroll, afterCompetitionType, afterClubScroll, afterClub;
    float afterNextMatch, afterCentre, afterSide, afterFirstTap, afterLineUp, afterSecondTap;
    bool pressesKey;  // leaves the intro after the last tap
};

namespace {

constexpr RoutinePace kLeaguePace{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, false};
constexpr RoutinePace kCupPace{1, 4, 3, 3, 3, 1, 3, 1, 3, 2, 2, 1, 3, 3, 3, true};
constexpr float kLeagueFirstWait = 1;
constexpr float kCupFirstWait = 3;

}  // namespace

// GameSimulation

void GameSimulation::OnCreate() {
    if (std::exchange(hasStartedSimulation, true)) return;
    addedHandlers = true;
    EventManagerInGame::OnMatchTimeChanged.Subscribe(this, &GameSimulation::OnMatchTimeChanged);
    EventManagerInGame::OnFinalResultReport.Subscribe(this, &GameSimulation::OnFinalResult);
}

void GameSimulation::OnStart() { Object().KeepAcrossScenes(); }

void GameSimulation::OnDestroy() {
    if (!addedHandlers) return;
    EventManagerInGame::OnMatchTimeChanged.Unsubscribe(this);
    EventManagerInGame::OnFinalResultReport.Unsubscribe(this);
}

void GameSimulation::OnCancelSimulation() {
    cancelSimulationForcedByCode = true;
    StopAllRoutines();
}

void GameSimulation::CentreSides() {
    if (!chooseSideView) return;
    for (const auto& side : chooseSideView->sides) {
        if (side) side->side = SideController::Side::CENTER;
    }
}

void GameSimulation::PressKeyUnlessNoIntro() {
    if (InGameState_Script::no_match_intro) return;
    if (auto* inGame = FindComponent<InGameState_Script>()) inGame->SendEvent("KeyPressed");
}

// Presses right once for each whole or part unit of `presses`.
Routine GameSimulation::Scroll(Handle<Carousel> carousel, float presses, float pause) {
    for (float left = presses; left > 0; left -= 1) {
        if (carousel) carousel->OnPressRight();
        co_await Seconds(pause);
    }
}

Routine GameSimulation::SimulateGame_Friendly() {
    co_await Seconds(1);
    ui::SendNavigationEvent("Select");
    co_await Seconds(5);
    Click(quickMatch);
    co_await Seconds(2);
    CentreSides();
    co_await Seconds(2);
    Tap(proceed_SideScreen);
    co_await Seconds(1);
    TapSelection();
    co_await Seconds(1);
    const float competitionsHome = MyRandom::Range(kLeastClubPresses, kMostCompetitionPresses);
    Routine scrollCompetitionsHome = Scroll(sideCompLocal.Get(), competitionsHome, kQuickPause);
    co_await scrollCompetitionsHome;
    const float competitionsAway = MyRandom::Range(kLeastClubPresses, kMostCompetitionPresses);
    Routine scrollCompetitionsAway = Scroll(sideCompVisit.Get(), competitionsAway, kQuickPause);
    co_await scrollCompetitionsAway;
    const float clubsHome = MyRandom::Range(kLeastClubPresses, kMostClubPresses);
    Routine scrollClubsHome = Scroll(sideTeamLocal.Get(), clubsHome, kQuickPause);
    co_await scrollClubsHome;
    const float clubsAway = MyRandom::Range(kLeastClubPresses, kMostClubPresses);
    Routine scrollClubsAway = Scroll(sideTeamVisit.Get(), clubsAway, kQuickPause);
    co_await scrollClubsAway;
    co_await Seconds(3);
    Tap(proceed_TeamSelection);
    co_await Seconds(3);
    Tap(proceed_Equipation);
    co_await Seconds(3);
    Tap(proceed_WaitLoadMatch);
    // The flag is the new match's, which the match loader sets once it has begun.
    co_await Seconds(kIntroWatch);
    PressKeyUnlessNoIntro();
}

Routine GameSimulation::NewCompetition(const RoutinePace& pace, Handle<ui::Button> kind) {
    co_await Seconds(1);
    ui::SendNavigationEvent("Select");
    co_await Seconds(pace.afterSelectEvent);
    Select(competition);
    co_await Seconds(pace.afterSelectCompetition);
    Click(competition);
    co_await Seconds(pace.afterClickCompetition);
    Tap(newCompetition);
    co_await Seconds(pace.afterNew);
    Tap(kind);
    co_await Seconds(pace.afterKind);
    const float competitions =
        MyRandom::Range(kLeastCompetitionPressesOfNew, kMostCompetitionPresses);
    Routine scrollCompetitions =
        Scroll(sideSelectorCompetition.Get(), competitions, kCompetitionPause);
    co_await scrollCompetitions;
    co_await Seconds(pace.afterCompetitionScroll);
    Tap(proceed_CompetitionType);
    co_await Seconds(pace.afterCompetitionType);
    const float clubs = MyRandom::Range(kLeastCompetitionPressesOfNew, kMostClubPressesOfNew);
    Routine scrollClubs = Scroll(sideTeamCompetition.Get(), clubs, kQuickPause);
    co_await scrollClubs;
    co_await Seconds(pace.afterClubScroll);
    Tap(proceedSelectTeamCompetition);
    co_await Seconds(pace.afterClub);
    Routine kickOff = PlayNextMatch(pace);
    co_await kickOff;
}

// From the hub's next match to the kick-off.
Routine GameSimulation::PlayNextMatch(const RoutinePace& pace) {
    // A warning on the hub is read and closed, as a person would, before anything behind it.
    for (int warning = 0; warning < kMostWarnings && ui::Popup::Front(); ++warning) {
        ui::Popup& popup = *ui::Popup::Front();
        if (popup.buttons.empty()) break;
        Tap(popup.buttons.front());
        co_await Seconds(pace.afterNextMatch);
    }
    Tap(nextMatch);
    co_await Seconds(pace.afterNextMatch);
    CentreSides();
    co_await Seconds(pace.afterCentre);
    Tap(proceed_SideScreen);
    co_await Seconds(pace.afterSide);
    TapSelection();
    co_await Seconds(pace.afterFirstTap);
    Tap(proceed_TacticScreen);
    co_await Seconds(pace.afterLineUp);
    TapSelection();
    co_await Seconds(pace.afterSecondTap);
    TapSelection();
    if (!pace.pressesKey) co_return;
    co_await Seconds(kIntroWatch);
    PressKeyUnlessNoIntro();
}

Routine GameSimulation::SimulateGame_League() {
    hasSatertedLeagueSimulation = true;
    Routine kickOff = NewCompetition(kLeaguePace, leagueCompetition);
    co_await kickOff;
}

Routine GameSimulation::SimulateGame_Cup() {
    hasSatertedCupSimulation = true;
    Routine kickOff = NewCompetition(kCupPace, cupCompetition);
    co_await kickOff;
}

Routine GameSimulation::ContinueSimulationLeague() {
    co_await Seconds(kLeagueFirstWait);
    Routine kickOff = PlayNextMatch(kLeaguePace);
    co_await kickOff;
}

Routine GameSimulation::ContinueSimulationCup() {
    co_await Seconds(kCupFirstWait);
    Routine kickOff = PlayNextMatch(kCupPace);
    co_await kickOff;
}

// AutoplayDriver

AutoplayDriver& AutoplayDriver::Start(GameSimulation::TypeSimulation kind) {
    SceneObject& object = SceneObject::Create("GameSimulation");
    object.KeepAcrossScenes();
    AutoplayDriver& driver = object.Add<AutoplayDriver>();
    driver.kind = kind;
    driver.simulation = &object.Add<GameSimulation>();
    driver.simulation->type = kind;
    driver.menusPending = Scenes::IsOpen("MainMenu");
    return driver;
}

void AutoplayDriver::OnEnable() { Scenes::loaded.Subscribe(this, &AutoplayDriver::OnSceneLoaded); }

void AutoplayDriver::OnDisable() { Scenes::loaded.Unsubscribe(this); }

// Nobody sits at the controls, so the computer plays the human club too: its matches kick off
// and play through instead of waiting for a person's pass. The sides are made once the ground
// is in, after this.
void AutoplayDriver::OnSceneLoaded(const LoadedScene& scene, LoadMode) {
    if (scene.name == "MainMenu") menusPending = true;
    if (scene.name == "Match") {
        Communicator::match.isLocalCPU = true;
        Communicator::match.isVisitCPU = true;
    }
}

// The menu's screens are built by the time its scene has loaded, but they take a frame to start.
void AutoplayDriver::OnUpdate() {
    if (std::exchange(menusPending, false)) StartRoutine(BeginWhenReady());
    // The loading screen waits for a press once the match is ready.
    if (kickOff && kickOff->Object().IsActive() && kickOff->IsReachable()) kickOff->Click();

    // The intro waits for a key; the driver presses one after a glance, as a person would.
    auto* inGame = FindComponent<InGameState_Script>();
    if (!inGame || introSkippedFor.Get() == inGame || !inGame->IsState("Intro")) return;
    introSkippedFor = inGame;
    inGame->SendEventDelay("KeyPressed", kIntroGlance);
}

Routine AutoplayDriver::BeginWhenReady() {
    co_await NextFrame();
    if (!simulation) co_return;
    BindMenu();
    using Kind = GameSimulation::TypeSimulation;
    const bool first = menusOpened++ == 0;
    GameSimulation& driven = *simulation;
    switch (kind) {
        case Kind::FRIENDLIES: driven.StartRoutine(driven.SimulateGame_Friendly()); break;
        case Kind::LEAGUE:
            driven.StartRoutine(first ? driven.SimulateGame_League()
                                      : driven.ContinueSimulationLeague());
            break;
        case Kind::CUP:
            driven.StartRoutine(first ? driven.SimulateGame_Cup() : driven.ContinueSimulationCup());
            break;
    }
}

// What a scene author would set by hand.
void AutoplayDriver::BindMenu() {
    GameSimulation& s = *simulation;
    s.quickMatch = Control<ui::Button>({"Main", "Friendly"});
    s.competition = Control<ui::Button>({"Main", "Competition"});
    s.chooseSideView = Control<VIEW_ChooseSide>({"ChooseSide"});
    s.proceed_SideScreen = SideScreenProceed(s.chooseSideView.Get());
    s.sideCompLocal = Control<SideSelectorCompetition>({"ChooseTeam", "Home", "Competition"});
    s.sideCompVisit = Control<SideSelectorCompetition>({"ChooseTeam", "Away", "Competition"});
    s.sideTeamLocal = Control<SideSelectorTeams>({"ChooseTeam", "Home", "Club"});
    s.sideTeamVisit = Control<SideSelectorTeams>({"ChooseTeam", "Away", "Club"});
    s.proceed_TeamSelection = Control<ui::Button>({"ChooseTeam", "Proceed"});
    s.proceed_Equipation = Control<ui::Button>({"LineUp", "Proceed"});
    s.proceed_TacticScreen = s.proceed_Equipation;
    s.proceed_WaitLoadMatch = Control<ui::Button>({"Kits", "Proceed"});
    s.newCompetition = Control<ui::Button>({"NewOrContinue", "New"});
    s.leagueCompetition = Control<ui::Button>({"Kind", "National"});
    s.cupCompetition = Control<ui::Button>({"Kind", "Continental"});
    s.sideSelectorCompetition = Control<SideSelectorCompetition>({"Tournament", "Competition"});
    s.proceed_CompetitionType = Control<ui::Button>({"Tournament", "Proceed"});
    s.sideTeamCompetition = Control<SideSelectorTeams>({"Club", "Club"});
    s.proceedSelectTeamCompetition = Control<ui::Button>({"Club", "Proceed"});
    s.nextMatch = Control<ui::Button>({"Hub", "Play"});
    kickOff = Control<ui::Button>({"Loading", "KickOff"});
}

}  // namespace game
