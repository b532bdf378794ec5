/*
 * Carries out the loading of a match, from the choices in Communicator::match to a running stadium
 * scene. LoadGame starts LoadMatch as a task, which adjusts those choices first, because LoadSides
 * reads them to build the teams. The stadium is then loaded on top of the current scene, and the
 * task waits across frames until it is done. Free training takes the same path with one side and
 * its own stadium.
 */
#include "foundations/loader_manager.h"

#include "engine/input/input.h"
#include "foundations/communicator.h"
#include "foundations/database.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/helper.h"
#include "foundations/load_save_manager.h"
#include "foundations/team_loader.h"
#include "frontend/view_main_menu.h"
#include "match/in_game_state.h"
#include "startup/options_manager.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {

namespace {

// Gives the players and the stadium time to start, so that they hear of the ball.
constexpr int kBallNoticeMilliseconds = 100;

bool IsFreeTraining() {
    return Communicator::match.typeSubCompetition == TypeSubCompetition::FREEGAME;
}

// Free training skips the choice of sides.
void GiveHomeSideToPlayer() {
    using Type = SideController::TypeController;
    const bool hasPad = std::ranges::any_of(Input::Devices(), [](const InputDevice* device) {
        return !device->IsKeyboard() && device->Class() == DeviceClass::Controller;
    });
    const SideController device{.side = SideController::Side::LEFT,
                                .type = hasPad ? Type::GAMEPAD : Type::KEYBOARD};
    // Only the first of the two places for humans is filled. Together with isLocalCPU this must be
    // set before LoadSides, which tells the team loader who controls the side.
    Communicator::match.indexInputDeviceLocal = {std::make_shared<SideController>(device), nullptr};
    Communicator::match.isLocalCPU = false;
}

std::string ClubKey(const std::string& competition, const std::string& club,
                    const std::string& defaultFolder, TeamsEnum defaultClub) {
    // With no club chosen, the default folder is used as it stands and the competition is ignored.
    if (club.empty()) return defaultFolder + "/" + Helper::ConvertStringToTeam(defaultClub);
    return Helper::CheckCompetitionExceptions(competition) + "/" + club;
}

}  // namespace

void LoaderManager::OnEnable() { Scenes::loaded.Subscribe(this, &LoaderManager::OnLoadScene); }

void LoaderManager::OnDisable() { Scenes::loaded.Unsubscribe(this); }

void LoaderManager::OnLoadScene(const LoadedScene&, LoadMode) {
    if (VIEW_MainMenu::comesFromMainScene) forceLoadTeams = false;
}

void LoaderManager::LoadGame(const std::string& stadiumScene) {
    StartTask(LoadMatch(IsFreeTraining() ? kTrainingStadium : stadiumScene));
}

// Takes the name by value, since the task lives on after LoadGame's reference may have gone.
Routine LoaderManager::LoadMatch(std::string stadiumScene) {
    const Handle<Sphere> ball = &Instantiate(LoadTemplate("Ball")).Require<Sphere>();

    OptionsManager::Instance().LoadOrDefault();
    InformationMatch& match = Communicator::match;
    if (match.typeSubCompetition == TypeSubCompetition::FRIENDLY) match.extraTimeAllow = true;
    if (IsFreeTraining()) GiveHomeSideToPlayer();
    LoadSides();
    InGameState_Script::no_match_intro = IsFreeTraining();

    const std::shared_ptr<SceneLoad> stadium = Scenes::Load(stadiumScene, LoadMode::Additive);
    co_await RealMilliseconds(kBallNoticeMilliseconds);
    EventManagerInGame::InvokeLoadedBall(ball);

    // Whoever waits for the stadium counts on knowing the ball by then.
    while (!stadium->isDone) co_await NextFrame();
    // On failure the task ends here, with the teams and the ball already announced but no stadium.
    if (!stadium->succeeded) co_return;
    Scenes::SetActive(stadium->scene);
    EventManagerInGame::InvokeLoadedStadium();
    EventManagerInGame::InvokeAllLoadActionsFinish();
}

void LoaderManager::LoadSides() {
    const InformationMatch& match = Communicator::match;
    Team& home = teamLoader->LoadTeam(ClubKey(match.localTeamCompetition, match.localTeam,
                                              localCompetitionDefault, localTeamDefault),
                                      !match.isLocalCPU, match.localWearAlternative, true);
    if (!IsFreeTraining()) {
        Team& away = teamLoader->LoadTeam(ClubKey(match.visitTeamCompetition, match.visitTeam,
                                                  visitCompetitionDefault, visitTeamDefault),
                                          !match.isVisitCPU, match.visitWearAlternative, false);
        // Linked before the announcement below, so that listeners can reach either side from the
        // other.
        home.rivalTeam = &away;
        away.rivalTeam = &home;
    }
    EventManagerInGame::InvokeLoadedTeams(&home, home.rivalTeam);
}

std::optional<Tactic> LoaderManager::FindTacticByName(const std::string& nameTactic) const {
    // An unlisted name gives nothing, but a listed one whose file is missing makes Load throw
    // StorageError.
    if (std::ranges::find(tactics, nameTactic) == tactics.end()) return std::nullopt;
    return LoadSaveManager::Instance().Load<Tactic>(
        Database::kTacticKey, Database::TacticPath(nameTactic), Location::Shipped);
}

}  // namespace game
